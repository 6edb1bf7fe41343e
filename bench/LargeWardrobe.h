#pragma once
// The long wardrobe the 3D and editor benchmarks work on: 50 sections of 600 mm, each an
// upright, a bottom, a back, a door leaf of the type given with its knob, and a shelf with its
// four connector fittings in the section's area: 300 parts with nodes and 50 hardware lines
// without, the doors shown.
#include <cstdint>
#include <string>

#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/plugin/WardrobePlugin.h"

// The parts of the long wardrobe that have a 3D node.
inline constexpr int kLargeWardrobeNodeParts = 300;

inline void BuildLargeWardrobe(std::int16_t doorType) {
    using namespace wardrobe;
    WardrobePlugin::Root().Reset();
    InitDesignerData();
    for (int s = 0; s < 50; ++s) {
        float x = 625.0F * s;
        AddEndUpright(x - 25, 0, 0, 25, 597, 2369, 0);
        AddBottomPanel(x, 0, 96, 626, 597, 25, 0);
        AddBackPanel(x, 0, 121, 613, 8, 2248, 0);
        std::string door =
            AddDoor(x, 600, 96, 597, 18, 2270, doorType, true, 1, std::int16_t{1}, 1, 0, 4, 4, 0);
        AddHandle(x + 530, 618, 1000, 20, 30, 0, door);
        std::string shelf = AddShelf(x, 0, 1200, 626, 500, 25, 0);
        AddFyrami(4, shelf);
        DesignAreas().Add(x, 121, 600, 2248, std::to_string(s + 1));
        DesignObjects().Item(shelf).AreaKey = static_cast<std::int16_t>(s + 1);
    }
    DesignParams().LengthMm = 31250;
    ShowDoorsFlag() = std::int16_t{1};
    EditorState().ShowDoorsFL = true;
}
