#pragma once
// The wardrobe plug-in's root: the one object that owns the plug-in's state and puts it in place
// for the code below it. Every export and every test starts from Reset().
#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

class WardrobePlugin {
public:
    // The library's one root, made on first use.
    static WardrobePlugin& Root();

    DesignerState& Designer() { return designer_; }

    // Everything as when the library was loaded: the designer's state, the value stream and the
    // catalogue of the plug-in's work.
    void Reset();

    WardrobePlugin(const WardrobePlugin&) = delete;
    WardrobePlugin& operator=(const WardrobePlugin&) = delete;

private:
    WardrobePlugin();
    ~WardrobePlugin();

    DesignerState designer_;
};

} // namespace wardrobe
