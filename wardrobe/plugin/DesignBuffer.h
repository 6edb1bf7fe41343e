#pragma once
// The design stream's buffer of a create or an edit: written from the current design, and freed
// again when the guard ends (the host keeps a copy of what it was given).
#include <cstdint>

namespace wardrobe {

class DesignBuffer {
public:
    // SaveDesignToBuffer; Saved() tells whether the design could be written (the writer showed
    // why not).
    DesignBuffer();
    ~DesignBuffer();
    DesignBuffer(const DesignBuffer&) = delete;
    DesignBuffer& operator=(const DesignBuffer&) = delete;

    bool Saved() const { return handle_ != 0; }

private:
    std::int32_t handle_ = 0;
};

} // namespace wardrobe
