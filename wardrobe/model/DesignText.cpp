/*
 * Renders the current design as readable text: the buffer catalogue's head, each part on five
 * lines, the areas, the section rows, the parameters, then the doors flag and product set. Parts
 * and areas are numbered from 1 in the order their collections are walked, section rows from 1 by
 * index, and every float goes through one formatter.
 */
#include "wardrobe/model/DesignText.h"

#include <sstream>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

using morvi::CatalogueInfo;
using morvi::SingleTextDot;
using morvi::TrimRight;

namespace {

// All floats in this text share SingleTextDot's formatting.
std::string Num(float value) {
    return SingleTextDot(value);
}

std::string Sizes(const Dimensions& size) {
    return Num(size.l) + " x " + Num(size.w) + " x " + Num(size.h) + " st " + Num(size.st);
}

// Four codes joined by slashes: a set of 1, 0, 1, 1 prints as "1/0/1/1".
std::string Codes(const Prodset& set) {
    return std::to_string(set.st) + "/" + std::to_string(set.Md) + "/" + std::to_string(set.CT) +
           "/" + std::to_string(set.cl);
}

void WritePart(std::ostringstream& out, std::int32_t position, const BRMOBJ& part) {
    // The position is the running number passed in, not a value read from the part, and ObjType is
    // shown both by name and as its number.
    out << "  " << position << ". key \"" << part.Key << "\" " << ObjTypeName(part.ObjType)
        << " (ObjType " << part.ObjType << ") Id " << part.Id.Display() << " ParentId "
        << part.ParentId.Display() << " NoofObjs " << Num(part.NoofObjs) << "\n";
    out << "     RealDim " << Sizes(part.RealDim) << ", GenDim " << Sizes(part.GenDim)
        << ", DrawDim " << Sizes(part.DrawDim) << "\n";
    out << "     Position (" << Num(part.Position.X) << ", " << Num(part.Position.Y) << ", "
        << Num(part.Position.z) << ") S32Offset " << Num(part.S32Offset) << " ProdInfo "
        << Codes(part.ProdInfo) << " D3d " << part.D3d << "\n";
    // int{} makes each byte flag print as a number rather than as a character.
    out << "     AllowLR " << int{part.AllowLR} << " LRSet " << int{part.LRSet} << " Autosize "
        << int{part.Autosize} << " System " << int{part.System} << " FollowS32 "
        << int{part.FollowS32} << " doortype " << part.doortype.Display() << " tmModel "
        << part.tmModel.Display() << " MovRotCurVal " << part.MovRotCurVal << "\n";
    out << "     MinL " << part.MinL << " MaxL " << part.MaxL << " AreaKey " << part.AreaKey;
    // LABEL, NotesSys and Tag are printed only when not empty; the fifth line ends either way.
    if (!part.LABEL.IsEmpty()) {
        out << " LABEL \"" << part.LABEL.Display() << "\"";
    }
    if (!part.NotesSys.empty()) {
        out << " NotesSys \"" << part.NotesSys << "\"";
    }
    if (!part.Tag.empty()) {
        out << " Tag \"" << part.Tag << "\"";
    }
    out << "\n";
}

void WriteSectionRow(std::ostringstream& out, std::size_t number, const SectionRow& row) {
    // The four door codes print slash-joined after "door", like Codes does for a product set.
    out << "  " << number << ". DoorTypeId " << row.DoorTypeId << " MaterialCode "
        << row.MaterialCode << " SectionLength " << row.SectionLength << " Side " << row.Side
        << " LeafPart " << row.LeafPart << " LeafLength " << row.LeafLength << " Rail " << row.Rail
        << " door " << row.DoorSt << "/" << row.DoorMd << "/" << row.DoorCT << "/" << row.DoorCl
        << "\n";
}

void WriteParameters(std::ostringstream& out) {
    const DesignParameters& p = DesignParams();
    out << "Parameters: CarcassType " << p.CarcassType.Display() << ", Param2 "
        << p.Param2.Display() << ", HeightMm " << p.HeightMm.Display() << ", LengthMm "
        << p.LengthMm.Display() << ", S32Height " << p.S32Height.Display() << ", CarcassHeight "
        << p.CarcassHeight.Display() << ", AccordionHeight " << p.AccordionHeight.Display()
        << ", UsableLength " << p.UsableLength.Display() << ", MaxDoorLength "
        << p.MaxDoorLength.Display() << ", SectionsTotal " << p.SectionsTotal.Display() << "\n";
}

} // namespace

std::string DesignText() {
    std::ostringstream out;
    const CatalogueInfo& catalogue = BufferCatalogue();
    // TrimRight drops the padding of the catalogue's fixed-width texts before quoting them.
    out << "Catalogue: \"" << TrimRight(catalogue.TIM_NAME) << "\" version \""
        << TrimRight(catalogue.TIM_VER) << "\" id \"" << TrimRight(catalogue.TIM_UID)
        << "\" currency " << catalogue.TIM_CURRENCY << "\n";
    out << "Parts: " << DesignObjects().Count() << "\n";
    std::int32_t position = 0;
    for (const BRMOBJ& part : DesignObjects()) {
        WritePart(out, ++position, part);
    }
    out << "Areas: " << DesignAreas().Count() << "\n";
    // The position counter restarts so areas are numbered from 1.
    position = 0;
    for (const AREA_DATA& area : DesignAreas()) {
        out << "  " << ++position << ". X " << Num(area.X) << " Y " << Num(area.Y) << " l "
            << Num(area.l) << " w " << Num(area.w) << "\n";
    }
    out << "Section rows: " << SectionRows().size() << "\n";
    for (std::size_t row = 0; row < SectionRows().size(); ++row) {
        // Rows are printed from 1 though indexed from 0.
        WriteSectionRow(out, row + 1, SectionRows()[row]);
    }
    WriteParameters(out);
    out << "ShowDoorsFlag " << ShowDoorsFlag().Display() << ", CurrentProductSet "
        << Codes(CurrentProductSet()) << "\n";
    return out.str();
}

} // namespace wardrobe
