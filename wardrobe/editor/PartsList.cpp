/*
 * Builds the editor's parts list from the design's parts. Each part other than a label becomes a
 * row: RowOf fills name, count and list-order code, and FillSizes picks which real and generated
 * dimensions fill the finished and nominal columns by object type. FillPartsList folds rows with
 * equal merge keys into the first such row by adding their counts, then stably sorts by code, name
 * and finished size. A key vector is kept in step with the rows so that keys[i] always belongs to
 * rows[i].
 */
#include "wardrobe/editor/PartsList.h"

#include <algorithm>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {

using morvi::SingleText;
using morvi::Trim;

namespace {

// The two dimensions are joined by " x " in the order passed, so callers choose which axis comes
// first for each kind.
std::string Sizes(float a, float b) {
    return SingleText(a) + " x " + SingleText(b);
}

void Set(PartsListRow& row, std::string realSize, std::string note, std::string nominal) {
    row.realSize = std::move(realSize);
    row.note = std::move(note);
    row.nominal = std::move(nominal);
}

// Columns 3 to 6 by the kind of part.
void FillSizes(const BRMOBJ& p, PartsListRow& row) {
    using namespace ObjTypeCodes;
    // r is the real (finished) size and g the generated (nominal) size; which of l, w and h each
    // kind shows differs by case below.
    const Dimensions& r = p.RealDim;
    const Dimensions& g = p.GenDim;
    // This is the shared note text for board parts: strips, shelves, drawer-unit tops and drawer
    // units.
    const std::string board = "25mm Μελαμίνη";
    switch (p.ObjType) {
    case EndUpright:
    case MiddleUpright:
        // Uprights are the only kind that fills the hidden position column. Position is not part
        // of the merge key, so equal uprights merge and keep the first one's position.
        Set(row, Sizes(r.h, r.w), p.NotesSys, Sizes(g.h, g.w));
        row.position = SingleText(p.Position.X) + ", " + SingleText(p.Position.z);
        return;
    case BottomPanel:
        Set(row, Sizes(r.l, r.w), "", Sizes(g.l, g.w));
        return;
    case BackPanel:
        Set(row, Sizes(r.h, r.l), "8mm Μελαμίνη", Sizes(g.h, g.l));
        return;
    case Door:
        // The finished size of a door is 3 less on each axis than its real size; for example, real
        // 2000 x 600 shows as 1997 x 597, while the nominal size keeps the generated size
        // unchanged.
        Set(row, Sizes(r.h - 3, r.l - 3), "", Sizes(g.h, g.l));
        return;
    case FyramiScrew:
        Set(row, SingleText(g.l), "", SingleText(g.l));
        return;
    case SlidingLath:
        Set(row, Sizes(r.h, r.w), "", Sizes(g.h, g.w));
        return;
    case AccordionStrip:
    case BaseStrip:
        Set(row, Sizes(r.l, r.h), board, Sizes(g.l, g.h));
        return;
    case ThickBrush:
    case ThinBrush:
    case ThinBrushTape:
    case SlidingMechanism2:
    case SlidingMechanism3:
    case SlidingBaseProfile:
    case SlidingTopProfile:
    case AccordionMechanism4:
    case AccordionMechanism6:
    case AccordionBaseProfile:
    case AccordionTopProfile:
    case FoldingMechanism:
    case FoldingBaseProfile:
    case FoldingTopProfile:
    case WireBasket45:
    case WireBasket70:
    case WireBasket80:
    case WireBasket90:
    case WireBasket100:
        // These kinds are sold by length alone, so both size columns hold a single number.
        Set(row, SingleText(r.l), "", SingleText(g.l));
        return;
    case AluHandle:
        Set(row, Sizes(r.h, r.w), "", Sizes(g.h, r.w));
        return;
    case BaseCrossStrip:
        Set(row, Sizes(r.w, r.h), board, Sizes(g.w, g.h));
        return;
    case Tube:
        Set(row, SingleText(r.l), "Σωλήνας", SingleText(g.l));
        return;
    case Lift:
        Set(row, SingleText(r.l), "Ασανσέρ", SingleText(g.l));
        return;
    case Shelf:
    case ExtraShelf:
    case DrawerUnitTop:
        Set(row, Sizes(r.l, r.w), board, Sizes(g.l, g.w));
        return;
    case DrawerUnit3S45:
    case DrawerUnit4S45:
    case DrawerUnit3S70:
    case DrawerUnit4S70:
    case DrawerUnit3S80:
    case DrawerUnit4S80:
        Set(row, Sizes(r.h, r.w), board, Sizes(g.l, g.w));
        return;
    case Filler54:
    case Filler110:
        Set(row, Sizes(r.l, r.h), "", Sizes(g.l, g.h));
        return;
    default: // no size texts; among them the empty texts of 116 and 117
        return;
    }
}

PartsListRow RowOf(const BRMOBJ& p) {
    PartsListRow row;
    row.name = ObjTypeName(p.ObjType);
    row.count = SingleText(p.NoofObjs);
    // When the Id's number does not convert to a long, value_or makes the code 0, so such rows
    // sort first.
    row.id = morvi::ToLong(p.Id.Number()).value_or(0);
    FillSizes(p, row);
    return row;
}

// Rows order by list-order code ascending, then by name and finished size, both compared without
// case.
bool SortsBefore(const PartsListRow& a, const PartsListRow& b) {
    if (a.id != b.id)
        return a.id < b.id;
    if (int c = morvi::CompareNoCase(a.name, b.name); c != 0)
        return c < 0;
    return morvi::CompareNoCase(a.realSize, b.realSize) < 0;
}

} // namespace

const std::vector<PartsListColumn>& PartsListColumns() {
    static const std::vector<PartsListColumn> columns = {
        {"Περιγραφή", 20, false}, {"Αριθ.", 6, false}, {"Διαστ.Α", 10, true}, {"-", 20, false},
        {"Διαστ.Β", 10, false},   {"", 10, true},      {"", 10, true},
    };
    return columns;
}

std::string PartsListKey(const PartsListRow& row) {
    // Count, position and code are left out, so rows differing only in those merge.
    return Trim(row.name) + Trim(row.realSize) + Trim(row.note) + Trim(row.nominal);
}

std::vector<PartsListRow> FillPartsList() {
    std::vector<PartsListRow> rows;
    std::vector<std::string> keys;
    for (const BRMOBJ& part : DesignObjects()) {
        // Labels never appear in the list.
        if (part.ObjType == ObjTypeCodes::Label)
            continue;
        PartsListRow row = RowOf(part);
        std::string key = PartsListKey(row);
        // This is a linear search over the keys kept so far, so merging grows quadratically with
        // the number of distinct rows.
        auto same = std::find(keys.begin(), keys.end(), key);
        if (same == keys.end()) {
            rows.push_back(std::move(row));
            keys.push_back(std::move(key));
            continue;
        }
        // The key's index is the row's index because rows and keys are always pushed together.
        PartsListRow& first = rows[static_cast<std::size_t>(same - keys.begin())];
        // Counts are held as text, so they are read back and summed; for example, "2" and "3"
        // become 5, written back with DoubleText.
        double sum = morvi::ReadNumber(first.count) + morvi::ReadNumber(row.count);
        first.count = morvi::DoubleText(sum);
    }
    // The sort is stable, so rows with equal code, name and finished size keep the order in which
    // they were first met.
    std::stable_sort(rows.begin(), rows.end(), SortsBefore);
    return rows;
}

} // namespace wardrobe
