#pragma once
// The wardrobe's windows on the Qt side: each shown modally over the active window.
#include "wardrobe/plugin/WardrobeDialogs.h"

namespace wardrobe {

class QtWardrobeDialogs : public WardrobeDialogs {
public:
    std::string DoorTypeDialog() override;
    void ReloadNodes(const std::string& caption, std::int32_t partCount) override;
};

} // namespace wardrobe
