/*
 * Keeps the one installed DesignerState behind a pointer, hands it out through Designer(),
 * bounds-checks group slots and resets part of the design at the start of a tool call.
 */
#include "wardrobe/model/DesignerState.h"

#include <stdexcept>
#include <string>

namespace wardrobe {

namespace {

// A function-local static starts as nullptr before any install, whatever order the files' statics
// are set up in.
DesignerState*& Installed() {
    static DesignerState* state = nullptr;
    return state;
}

} // namespace

std::int32_t SelectionGroup::Slot(std::int32_t slot) const {
    if (slot < 1 || slot > Count()) {
        throw std::out_of_range("no group slot " + std::to_string(slot));
    }
    // Slots count from 1, so slot 1 is members_[0], the group's root.
    return members_[static_cast<std::size_t>(slot - 1)];
}

DesignerState& Designer() {
    if (Installed() == nullptr) {
        throw std::logic_error(
            "the wardrobe designer has no state: the plug-in's root is not made");
    }
    return *Installed();
}

void InstallDesigner(DesignerState* state) {
    Installed() = state;
}

// Throws std::logic_error through Designer() when no state is installed, so the root must install
// first.
void InitDesignerData() {
    DesignParams().CarcassType = std::int16_t{1};
    DesignParams().Param2 = std::int16_t{1};
    DoorNodeCode() = std::int16_t{165};
    DesignObjects() = BRMOBJECTS();
    DesignAreas() = AREAS();
    InitProductSetTables();
}

} // namespace wardrobe
