#pragma once
// The designer's state: the one design the plug-in works on (parts, areas, parameters, section
// rows, carcass finish, doors flag), the editor's state, the selected group and the product-set
// tables. It is one object, owned by the plug-in's root (WardrobePlugin), which installs it; the
// accessors below keep the names the rest of the plug-in knows them by and forward into it.
//
// Only InitDesignerData resets part of it between tool calls; everything else keeps what the
// previous call left until something overwrites it.
#include <cstdint>
#include <vector>

#include "common/CatalogueInfo.h"
#include "common/HostObjRecord.h"
#include "wardrobe/model/AREAS.h"
#include "wardrobe/model/BRMOBJECTS.h"
#include "wardrobe/model/Prodset.h"
#include "wardrobe/model/ProductSets.h"
#include "wardrobe/model/Variant.h"

namespace wardrobe {

// The ten design parameters, in the order the design stream stores them (the first four as
// Integers, the last six as Singles).
struct DesignParameters {
    Variant CarcassType;     // carcass type 1 to 4
    Variant Param2;          // carried along; nothing reads it
    Variant HeightMm;        // overall height typed, mm
    Variant LengthMm;        // overall length typed, mm
    Variant S32Height;       // carcass height on the 32-mm grid, mm
    Variant CarcassHeight;   // height of uprights, laths and doors, mm
    Variant AccordionHeight; // carcass height of accordion openings, mm
    Variant UsableLength;    // inner length left for the openings, mm
    Variant MaxDoorLength;   // largest total length of the openings, mm
    Variant SectionsTotal;   // sum of the opening lengths, cm

    bool operator==(const DesignParameters&) const = default;
};

// One door opening of the design (or one leaf of a split sliding opening); lengths in cm.
struct SectionRow {
    std::int16_t DoorTypeId = 0;
    std::int16_t MaterialCode = 0;
    std::int16_t SectionLength = 0;
    std::int16_t Side = 0;
    std::int16_t LeafPart = 0;
    std::int16_t LeafLength = 0;
    std::int16_t Rail = 0;
    std::int16_t DoorSt = 0;
    std::int16_t DoorMd = 0;
    std::int16_t DoorCT = 0;
    std::int16_t DoorCl = 0;

    bool operator==(const SectionRow&) const = default;
};

struct EditorStatus {
    std::int32_t CurObj = 0;       // position of the selected part, 0 for none
    Variant InsertPending;         // 1 while a new item follows the mouse
    Variant LastNewObj;            // key (or position) of the item being inserted
    Variant InsertObjType;         // object type picked in the item list
    std::int16_t ProgressFlag = 0; // -1 while the progress window builds the nodes
    bool ShowDoorsFL = false;      // the editor's toolbar button "ShowDoorsFL" is pressed
};

// The selected part's group: the positions of its members, the root first. Slots count from 1.
class SelectionGroup {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(members_.size()); }
    // The member in slot 1 to Count; throws std::out_of_range otherwise.
    std::int32_t Slot(std::int32_t slot) const;
    void Add(std::int32_t position) { members_.push_back(position); }
    void Clear() { members_.clear(); }

private:
    std::vector<std::int32_t> members_;
};

struct DesignerState {
    BRMOBJECTS Objects;
    AREAS Areas;
    DesignParameters DesignParams;
    std::vector<SectionRow> SectionRows; // rows 1 to n at index 0 to n - 1
    Prodset CurrentProductSet;
    Variant ShowDoorsFlag; // 0 hides door leaves and their handles
    EditorStatus EditorState;
    SelectionGroup GroupList;
    Variant DoorNodeCode; // host 3D code of a door leaf
    ProductSetTables ProductSets;
    morvi::CatalogueInfo BufferCatalogue;  // head of the design stream last read
    morvi::HostObjRecord CurrentObjRecord; // the plug-in's working host object record
    float WardrobePrice = 0; // the price a stored wardrobe carries; the export sets it to 0
};

// The state the root installed; throws std::logic_error when none is.
DesignerState& Designer();
// Puts the root's state in place (nullptr takes it away).
void InstallDesigner(DesignerState* state);

inline BRMOBJECTS& DesignObjects() {
    return Designer().Objects;
}
inline AREAS& DesignAreas() {
    return Designer().Areas;
}
inline DesignParameters& DesignParams() {
    return Designer().DesignParams;
}
inline std::vector<SectionRow>& SectionRows() {
    return Designer().SectionRows;
}
inline Prodset& CurrentProductSet() {
    return Designer().CurrentProductSet;
}
inline Variant& ShowDoorsFlag() {
    return Designer().ShowDoorsFlag;
}
inline EditorStatus& EditorState() {
    return Designer().EditorState;
}
inline SelectionGroup& GroupList() {
    return Designer().GroupList;
}
inline Variant& DoorNodeCode() {
    return Designer().DoorNodeCode;
}
inline morvi::CatalogueInfo& BufferCatalogue() {
    return Designer().BufferCatalogue;
}
inline morvi::HostObjRecord& CurrentObjRecord() {
    return Designer().CurrentObjRecord;
}
inline float& WardrobePrice() {
    return Designer().WardrobePrice;
}

// Resets the designer at the start of a tool call that works on a design: CarcassType and
// Param2 1, DoorNodeCode 165, new empty parts and areas, the product-set tables built anew and
// CurrentProductSet (1, 0, 4, 4). The other parameters, the section rows, the doors flag, the
// editor state, the group and the buffer catalogue keep what they held.
void InitDesignerData();

} // namespace wardrobe
