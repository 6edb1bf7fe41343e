/*
 * Adds generated parts to the design through MakePart and MakeCountedPart and returns each new
 * part's key. Each kind sets its own real size, stock (GenDim) size, position offset, 3D node
 * code, LR values and product info. Boards take the current product set. Handles and hardware take
 * an empty set, and doors take the set passed in. The file also holds the rules for hinge count,
 * profile stock length and the framed door's tag.
 */
#include "wardrobe/model/GeneratedParts.h"

#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"
#include "wardrobe/model/PartFactory.h"

namespace wardrobe {

namespace {

constexpr std::int16_t kBoardNode = 10;
constexpr std::int16_t kLathNode = 1254;
constexpr std::int16_t kStripNode = 1257;

// A board of the carcass colour.
std::string AddBoard(std::int16_t objType, std::int16_t id, Dimensions real, Dimensions gen,
                     double X, double Y, double z, std::int16_t node, std::uint8_t lrSet,
                     const Variant& parent) {
    NewPart made = MakePart(objType, id, parent);
    BRMOBJ& part = made.part;
    part.RealDim = real;
    part.GenDim = gen;
    part.Position = At(X, Y, z);
    part.Autosize = 0;
    part.D3d = node;
    part.FollowS32 = 255;
    part.AllowLR = 0;
    part.LRSet = lrSet;
    // Boards copy whatever set is current, so CurrentProductSet must be chosen before the carcass
    // is added.
    part.ProdInfo = CurrentProductSet();
    return made.key;
}

// The stock height of an upright: 2689 up to that height, else 2945.
double UprightStockHeight(double h) {
    // h = 2689 stays 2689, and 2700 gives 2945.
    return h <= 2689 ? 2689 : 2945;
}

std::string AddHandleOf(std::int16_t objType, std::int16_t id, Dimensions size, double X, double Y,
                        double z, const Variant& parent) {
    NewPart made = MakePart(objType, id, parent);
    BRMOBJ& part = made.part;
    part.RealDim = size;
    part.GenDim = size;
    part.Position = At(X, Y, z);
    part.D3d = kBoardNode;
    part.AllowLR = 0;
    part.ProdInfo = Prodset{};
    return made.key;
}

const char* LathNote(double lathPosition) {
    if (lathPosition == 1) {
        return "Κινησιά Α για πηχάκι";
    }
    if (lathPosition == 2) {
        return "Κινησιά Δ για πηχάκι";
    }
    if (lathPosition == 3) {
        return "Κινησιά Μ για πηχάκι";
    }
    return nullptr;
}

} // namespace

std::string AddEndUpright(double X, double Y, double z, double l, double w, double h,
                          const Variant& parent) {
    // RealDim keeps the typed height, while GenDim takes the stock height.
    return AddBoard(ObjTypeCodes::EndUpright, 1, Size(l, w, h), Size(l, w, UprightStockHeight(h)),
                    X, Y, z, kBoardNode, 2, parent);
}

std::string AddMiddleUpright(double X, double Y, double z, double l, double w, double h,
                             const Variant& parent) {
    // A middle upright is placed 25 mm lower in X than asked.
    return AddBoard(ObjTypeCodes::MiddleUpright, 2, Size(l, w, h),
                    Size(l, w, UprightStockHeight(h)), X - 25, Y, z, kBoardNode, 2, parent);
}

std::string AddBottomPanel(double X, double Y, double z, double l, double w, double h,
                           const Variant& parent) {
    // The bottom panel is 26 shorter than given and shifted 0.5; l = 1000 gives a real length of
    // 974, while GenDim keeps 1000.
    return AddBoard(ObjTypeCodes::BottomPanel, 3, Size(l - 26, w, h), Size(l, w, h), X + 0.5, Y, z,
                    kBoardNode, 2, parent);
}

std::string AddBackPanel(double X, double Y, double z, double l, double w, double h,
                         const Variant& parent) {
    // The back panel's real length is 13 shorter than its generated one.
    return AddBoard(ObjTypeCodes::BackPanel, 4, Size(l - 13, w, h), Size(l, w, h), X, Y, z,
                    kBoardNode, 2, parent);
}

std::string AddBaseStrip(double X, double Y, double l, double h, const Variant& parent) {
    // Base strips always stand at z = 0 and are 25 deep.
    return AddBoard(ObjTypeCodes::BaseStrip, 9, Size(l, 25, h), Size(l, 25, h), X, Y, 0, kStripNode,
                    2, parent);
}

std::string AddBaseCrossStrip(double X, double w, double h, const Variant& parent) {
    // The cross strip sits 25 lower in X, at Y = 30 and z = 0.
    return AddBoard(ObjTypeCodes::BaseCrossStrip, 9, Size(25, w, h), Size(25, w, h), X - 25, 30, 0,
                    kStripNode, 2, parent);
}

std::string AddAccordionStrip(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent) {
    return AddBoard(ObjTypeCodes::AccordionStrip, 9, Size(l, w, h), Size(l, w, h), X, Y, z,
                    kStripNode, 2, parent);
}

std::string AddSlidingLath(double X, double Y, double z, double l, double w, double h,
                           double lathPosition, const Variant& parent) {
    // The upright is looked up first: a parent that names no part adds nothing.
    const char* note = LathNote(lathPosition);
    BRMOBJ* upright = nullptr;
    if (note != nullptr && parent.Number() > 0) {
        upright = parent.IsText()
                      ? &DesignObjects().Item(parent.Text())
                      : &DesignObjects().Item(static_cast<std::int32_t>(parent.Number()));
    }
    std::string key = AddBoard(ObjTypeCodes::SlidingLath, 5, Size(l, w, h), Size(l, w, h), X, Y, z,
                               kLathNode, 0, parent);
    if (upright != nullptr) {
        // The note is written on the upright, not the lath. lathPosition other than 1, 2 or 3
        // leaves the upright's notes as they were.
        upright->NotesSys = note;
    }
    return key;
}

std::string AddDoor(double X, double Y, double z, double l, double w, double h,
                    const Variant& tmModel, bool allowLR, std::uint8_t lrSet,
                    const Variant& doortype, std::int16_t st, std::int16_t Md, std::int16_t CT,
                    std::int16_t cl, const Variant& parent) {
    NewPart made = MakePart(ObjTypeCodes::Door, 11, parent);
    BRMOBJ& part = made.part;
    part.doortype = doortype;
    part.tmModel = tmModel;
    // The leaf is 3 mm larger in length and height; l = 500 and h = 2000 give 503 by 2003, placed
    // at X + 11.
    part.RealDim = Size(l + 3, w, h + 3);
    part.GenDim = part.RealDim;
    part.Position = At(X + 25.0 / 2 - 1.5, Y, z);
    part.Autosize = 0;
    part.D3d = kBoardNode;
    part.FollowS32 = 255;
    // allowLR is stored as 255 or 0.
    part.AllowLR = allowLR ? 255 : 0;
    part.LRSet = lrSet;
    part.ProdInfo = Prodset{st, Md, CT, cl};
    // Only door material 3 carries the tag that describes its panels.
    if (tmModel.Number() == 3) {
        part.Tag = FramedDoorTag();
    }
    return made.key;
}

std::string AddHandle(double X, double Y, double z, double l, double w, double /*h*/,
                      const Variant& parent) {
    // A knob always gets height 450, whatever h is.
    return AddHandleOf(ObjTypeCodes::Knob, 22, Size(l, w, 450), X, Y, z, parent);
}

std::string AddAluHandle(double X, double Y, double z, double l, double w, double h,
                         const Variant& parent) {
    // Both aluminium handles shift 12.5 in X; AddAluHandle2 differs only by id 13.
    return AddHandleOf(ObjTypeCodes::AluHandle, 12, Size(l, w, h), X + 12.5, Y, z, parent);
}

std::string AddAluHandle2(double X, double Y, double z, double l, double w, double h,
                          const Variant& parent) {
    return AddHandleOf(ObjTypeCodes::AluHandle, 13, Size(l, w, h), X + 12.5, Y, z, parent);
}

std::string AddMechanismProfile(std::int16_t objType, double X, double Y, double z, double l,
                                double stockLength, double w, double h, const Variant& parent) {
    NewPart made = MakePart(objType, 23, parent);
    BRMOBJ& part = made.part;
    part.RealDim = Size(l, w, h);
    // GenDim holds only the stock length, such as a value from ProfileStockLength.
    part.GenDim = Size(stockLength, 0, 0);
    part.Position = At(X, Y, z);
    part.Autosize = 0;
    part.D3d = 0;
    part.FollowS32 = 0;
    part.AllowLR = 0;
    part.LRSet = 0;
    part.ProdInfo = Prodset{};
    return made.key;
}

std::string AddFyrami(double count, const Variant& parent) {
    // Only Fyrami passes true as MakeCountedPart's last argument.
    return MakeCountedPart(ObjTypeCodes::Fyrami, 23, count, parent, true).key;
}

std::string AddFyramiScrews(double count, double length, const Variant& parent) {
    NewPart made = MakeCountedPart(ObjTypeCodes::FyramiScrew, 23, count, parent, false);
    made.part.GenDim.l = static_cast<float>(length);
    return made.key;
}

std::string AddBaseLevellers(double count, const Variant& parent) {
    return MakeCountedPart(ObjTypeCodes::BaseLeveller, 23, count, parent, false).key;
}

std::string AddBrushStrip(std::int16_t objType, double count, double length,
                          const Variant& parent) {
    NewPart made = MakeCountedPart(objType, 12, count, parent, false);
    made.part.RealDim.l = static_cast<float>(length);
    made.part.GenDim.l = static_cast<float>(length);
    return made.key;
}

std::string AddHinges(double count, std::int16_t objType, const Variant& parent) {
    return MakeCountedPart(objType, 21, count, parent, false).key;
}

std::string AddThreadedRods(double count, const Variant& parent) {
    // The count is doubled, so 3 gives 6 rods.
    return MakeCountedPart(ObjTypeCodes::Rod, 14, 2 * count, parent, false).key;
}

std::string AddHingeBlocks(double count, std::int16_t objType, const Variant& parent) {
    return MakeCountedPart(objType, 24, count, parent, false).key;
}

std::string AddLabel(double X, double Y, double z, const std::string& text, const Variant& parent) {
    NewPart made = MakePart(ObjTypeCodes::Label, 1, parent);
    made.part.D3d = 0;
    made.part.Position = At(X, Y, z);
    made.part.LABEL = text;
    return made.key;
}

// 1280 gives 2 hinges, 1281 gives 3, 2400 gives 4, and 2401 or more gives 5.
std::int16_t HingeCountForHeight(double heightMm) {
    if (heightMm <= 1280) {
        return 2;
    }
    if (heightMm <= 1800) {
        return 3;
    }
    if (heightMm <= 2400) {
        return 4;
    }
    return 5;
}

// 2001 gives 2500, and anything above 3000 gives 5000.
float ProfileStockLength(double lengthMm) {
    if (lengthMm <= 2000) {
        return 2000;
    }
    if (lengthMm <= 2500) {
        return 2500;
    }
    if (lengthMm <= 3000) {
        return 3000;
    }
    return 5000;
}

// Reads the code at index 1 of GrooveModelTable(). The tag is "MODEL_KAITIA=" that code, then
// "TABLAS1=2;" through "TABLAS6=2;", then "TABLAS7=4;TABLAS8=4;".
std::string FramedDoorTag() {
    std::string tag = "MODEL_KAITIA=" + std::to_string(GrooveModelTable()[1].code) + ";";
    for (int panel = 1; panel <= 8; ++panel) {
        tag += "TABLAS" + std::to_string(panel) + "=" + (panel <= 6 ? "2" : "4") + ";";
    }
    return tag;
}

} // namespace wardrobe
