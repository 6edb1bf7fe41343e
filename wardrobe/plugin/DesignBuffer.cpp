/*
 * Owns the transfer-buffer handle of one saved design; the handle is taken from the value stream
 * only when saving succeeds, and the destructor frees it.
 */
#include "wardrobe/plugin/DesignBuffer.h"

#include "common/TransValueStream.h"
#include "platform/bridge/TransferBuffer.h"
#include "wardrobe/model/DesignStream.h"

namespace wardrobe {

DesignBuffer::DesignBuffer() {
    if (SaveDesignToBuffer())
        handle_ = morvi::TransValueStream().TransBufferHandle;
}

DesignBuffer::~DesignBuffer() {
    if (handle_ != 0)
        FreeTransBuffer(handle_);
}

} // namespace wardrobe
