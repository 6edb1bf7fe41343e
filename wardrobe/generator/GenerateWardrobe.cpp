/*
 * Turns the door-openings grid into a complete design. Every grid row is checked, then expanded
 * into section rows: a type 3 opening becomes two leaf rows and a type 4 opening becomes three.
 * After that the design's areas, section rows, SectionsTotal and parts are reset, and a Generator
 * walks the section rows from left to right. The Generator keeps the running start X_ along the
 * wardrobe. For each row it appends an upright, the bottom, an area, the top, the back, the
 * connectors, the laths and the doors, and it closes with the end upright. The whole grid is
 * validated before any shared state is touched.
 */
#include "wardrobe/generator/GenerateWardrobe.h"

#include <numeric>
#include <stdexcept>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "wardrobe/generator/DoorParts.h"
#include "wardrobe/generator/WardrobeBranding.h"
#include "wardrobe/model/DoorTypeTable.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/NewObjKey.h"
#include "wardrobe/model/ProductSets.h"

namespace wardrobe {

using morvi::DoubleText;
using morvi::RoundHalfEven;
using morvi::Trim;

namespace {

// A short name for the plinth height, in mm.
constexpr double P = kPlinthHeight;

// Types 3 and 4 are the sliding openings. Only they are split into leaf rows and only they get
// laths.
bool IsSliding(std::int16_t doorType) {
    return doorType == 3 || doorType == 4;
}

// The leaf width of a sliding opening: the opening divided by the leaves, halves to even.
std::int16_t LeafLengthOf(std::int16_t sectionLength, int leaves) {
    // The division is rounded half to even: a 121 cm opening with two leaves gives 60.5, which
    // becomes 60.
    return static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(sectionLength) / leaves));
}

// CellNumber is dereferenced without a check, so the row must already have passed GridRowProblem.
// The grid's finish choice is zero-based while the colour table is read from 1, hence the +1. The
// side is -1 when the side text is kNoSideText.
SectionRow SectionRowOf(const DoorGridRow& grid) {
    SectionRow row;
    row.DoorTypeId = *CellNumber(grid.TypeIdText);
    row.MaterialCode = ModelMaterial(row.DoorTypeId, grid.ModelChoice);
    const ProdSetRec& finish =
        DoorColourTables(row.MaterialCode).Entry(static_cast<std::int16_t>(grid.FinishChoice + 1));
    row.DoorSt = finish.st;
    row.DoorMd = finish.Md;
    row.DoorCT = finish.CT;
    row.DoorCl = finish.cl;
    row.SectionLength = *CellNumber(grid.WidthText);
    row.Side = Trim(grid.SideText()) == kNoSideText ? std::int16_t{-1}
                                                    : static_cast<std::int16_t>(grid.SideChoice);
    return row;
}

// Appends the grid row's section rows: the opening itself, or its leaves on their rails.
void AppendSectionRows(const DoorGridRow& grid, std::vector<SectionRow>& rows) {
    // Leaf rows copy every field of the opening and differ only in LeafPart and Rail. An opening
    // row keeps LeafPart 0.
    SectionRow row = SectionRowOf(grid);
    if (row.DoorTypeId == 3) {
        row.LeafLength = LeafLengthOf(row.SectionLength, 2);
        // With Side 1, leaf 1 runs on rail 1 and leaf 2 on rail 2. Any other side swaps the two
        // rails.
        const bool rightSide = row.Side == 1;
        row.LeafPart = 1;
        row.Rail = rightSide ? 1 : 2;
        rows.push_back(row);
        row.LeafPart = 2;
        row.Rail = rightSide ? 2 : 1;
        rows.push_back(row);
    } else if (row.DoorTypeId == 4) {
        row.LeafLength = LeafLengthOf(row.SectionLength, 3);
        for (std::int16_t leaf = 1; leaf <= 3; ++leaf) {
            row.LeafPart = leaf;
            // The middle leaf runs on rail 2 and the two outer leaves on rail 1.
            row.Rail = leaf == 2 ? 2 : 1;
            rows.push_back(row);
        }
    } else {
        rows.push_back(row);
    }
}

// The width of the laths of a sliding row; 0 when its material takes none.
double LathWidth(const SectionRow& row) {
    // Materials 3 and 4 count as MDF. Material 2 takes the narrower widths, and every other
    // material takes no lath. The wide lath goes only with the rail-2 leaf of a two-leaf opening;
    // for example, material 2 on rail 1 gives 35.
    const bool mdf = row.MaterialCode == 3 || row.MaterialCode == 4;
    if (row.MaterialCode != 2 && !mdf) {
        return 0;
    }
    if (row.DoorTypeId == 3 && row.Rail == 2) {
        return mdf ? 80 : 70;
    }
    return mdf ? 50 : 35;
}

// The generation of one design: the running position and what the rows share.
class Generator {
public:
    // rows_ is held by reference, so the rows must outlive the Generator. hasSliding_ becomes true
    // as soon as any row is type 3 or 4.
    Generator(const std::vector<SectionRow>& rows, double H, std::int32_t sectionsTotal)
        : rows_(rows), H_(H), total_(sectionsTotal) {
        for (const SectionRow& row : rows_) {
            hasSliding_ = hasSliding_ || IsSliding(row.DoorTypeId);
        }
    }

    // total_ is in cm. For a 240 cm wardrobe the first two strips get 2300 and the third gets
    // 2400. The compartments are appended between the strips and the closing parts, in row order.
    void Run() {
        AddLabels();
        AddBaseStrip(50, 30, total_ * 10.0 - 100, 85, 0);
        AddBaseStrip(50, 510, total_ * 10.0 - 100, 85, 0);
        AddBaseStrip(0, 552, total_ * 10.0, P, 0);
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            AddCompartment(i);
        }
        AddClosing();
    }

private:
    void AddLabels() const {
        // The labels are centred on half the wardrobe's length in mm. The title shows S32Height
        // divided by 10 together with the total.
        const double X = total_ * 10.0 / 2;
        const DesignParameters& params = DesignParams();
        AddLabel(X, 1100, 0,
                 "ΝΕΑ BRIMO " + DoubleText(params.S32Height.Number() / 10) + " x " +
                     DoubleText(total_),
                 0);
        AddLabel(X, 1400, 0, kBrandingLines[0], 0);
        AddLabel(X, 1500, 0, kBrandingLines[1], 0);
        AddLabel(X, 1600, 0, kBrandingLines[2], 0);
    }

    // R is the row's width in mm: the whole section for an opening row, or one leaf for a leaf
    // row, so each leaf gets its own compartment. Only the first row gets an end upright from the
    // floor; the others get a middle upright standing on the plinth. The area lies between the 25
    // mm bottom and top. With H 2400 and P 96 it is 2254 high. X_ advances only after the doors,
    // which use the row's start.
    void AddCompartment(std::size_t i) {
        const SectionRow& row = rows_[i];
        const double R = (row.LeafPart == 0 ? row.SectionLength : row.LeafLength) * 10.0;
        std::string uprightKey;
        if (i == 0) {
            uprightKey = AddEndUpright(-25, 0, 0, 25, 597, H_, 0);
        } else {
            uprightKey = AddMiddleUpright(X_, 0, P, 25, 597, H_ - P, 0);
        }
        AddBaseCrossStrip(X_, 480, P, 0);
        AddBaseLevellers(2, 0);
        AddLaths(i, uprightKey);
        AddBottomPanel(X_ + 0.1, 0, P, R, 597, 25, 0);
        DesignAreas().Add(static_cast<float>(X_), static_cast<float>(P + 25),
                          static_cast<float>(R - 25), static_cast<float>(H_ - P - 25 - 25),
                          KeyText(DesignAreas().Count() + 1));
        AddConnectors(i);
        AddBottomPanel(X_ + 0.1, 0, H_ - 25, R, 597, 25, 0);
        AddConnectors(i);
        AddBackPanel(X_ - 6.5, 5, P + 25 - 6.5, R, 8, H_ - P - 50 + 13, 0);
        AddDoorParts(row, X_, P, H_, hasSliding_);
        X_ += R;
    }

    // Four connectors of a bottom or a top, and their screws: 15 long at the wardrobe's ends,
    // 12 long beside a middle upright.
    void AddConnectors(std::size_t i) const {
        AddFyrami(4, 0);
        const bool first = i == 0;
        const bool last = i + 1 == rows_.size();
        if (first || last) {
            AddFyramiScrews(2, first ? 15 : 12, 0);
            AddFyramiScrews(2, last ? 15 : 12, 0);
        } else {
            AddFyramiScrews(4, 12, 0);
        }
    }

    // Only sliding rows whose material takes a lath get laths. The first row always gets a
    // full-height end lath tied to its upright. Any other two-leaf row gets a full-height closing
    // lath when it is last. Otherwise, only a rail-2 leaf gets a lath, standing on the plinth, and
    // only when the row beyond it is not sliding. A three-leaf row gets a lath only as the last
    // row's third leaf.
    void AddLaths(std::size_t i, const std::string& uprightKey) {
        const SectionRow& row = rows_[i];
        const double W = IsSliding(row.DoorTypeId) ? LathWidth(row) : 0;
        if (W == 0) {
            return;
        }
        const bool last = i + 1 == rows_.size();
        const double LL = row.LeafLength * 10.0;
        if (i == 0) {
            AddSlidingLath(-25, 597, 0, 12.5, W, H_, 1, uprightKey);
        } else if (row.DoorTypeId == 3) {
            // For a 60 cm leaf, the second leaf's offset is 600 + 12.5 = 612.5.
            const double off = row.LeafPart == 1 ? 0 : LL + 12.5;
            if (last) {
                AddSlidingLath(X_ - 25 + off, 597, 0, 12.5, W, H_, 0, 0);
                closingLath_ = true;
            } else if (row.Rail == 2) {
                // Here i > 0 and the row is not last, so both rows_[i - 1] and rows_[i + 1] exist.
                if (row.LeafPart == 1 && !IsSliding(rows_[i - 1].DoorTypeId)) {
                    AddSlidingLath(X_ - 25 + 6.25, 597, P, 12.5, W, H_ - P, 3, uprightKey);
                } else if (row.LeafPart != 1 && !IsSliding(rows_[i + 1].DoorTypeId)) {
                    // Material 2 moves the lath 6.25 to the left, and MDF moves it 6.25 to the
                    // right.
                    const double shift = row.MaterialCode == 2 ? -6.25 : 6.25;
                    AddSlidingLath(X_ - 25 + off + shift, 597, P, 12.5, W, H_ - P, 3, uprightKey);
                }
            }
        } else if (last && row.LeafPart == 3) {
            AddSlidingLath(X_ - 25 + LL + 12.5, 597, 0, 12.5, W, H_, 0, 0);
            closingLath_ = true;
        }
    }

    // The note goes on whichever part was appended last, so it must directly follow AddEndUpright.
    void AddClosing() const {
        AddEndUpright(total_ * 10.0 - 25, 0, 0, 25, 597, H_, 0);
        if (closingLath_) {
            DesignObjects().Item(DesignObjects().Count()).NotesSys = "Κινησιά Δ για πηχάκι";
        }
        // By now X_ is the sum of every compartment's width.
        AddBaseCrossStrip(X_, 480, P, 0);
        AddBaseLevellers(2, 0);
        AddFyrami(1, 0);
        AddFyramiScrews(1, 15, 0);
        AddFyramiScrews(1, 12, 0);
    }

    const std::vector<SectionRow>& rows_;
    double H_;
    std::int32_t total_;
    bool hasSliding_ = false;
    bool closingLath_ = false;
    double X_ = 0;
};

} // namespace

// The checks run in order and only the first problem is reported. The material is looked up only
// for a valid type, and a material of 0 means the type has no such model. The finish is checked
// against that material's colour table.
std::optional<std::string> GridRowProblem(const DoorGridRow& row) {
    const std::optional<std::int16_t> type = CellNumber(row.TypeIdText);
    if (!type || *type < 1 || *type > DoorTypeCount) {
        return "Ο τύπος πόρτας «" + row.TypeIdText + "» δεν είναι από 1 έως 8.";
    }
    const std::int16_t material = ModelMaterial(*type, row.ModelChoice);
    if (material == 0) {
        return "Ο τύπος πόρτας " + std::to_string(*type) + " δεν έχει μοντέλο " +
               std::to_string(row.ModelChoice + 1) + ".";
    }
    if (row.FinishChoice < 0 || row.FinishChoice >= DoorColourTables(material).Count()) {
        return "Το υλικό πόρτας " + std::to_string(material) + " δεν έχει φινίρισμα " +
               std::to_string(row.FinishChoice + 1) + ".";
    }
    if (!CellNumber(row.WidthText)) {
        return "Το πλάτος «" + row.WidthText + "» είναι πολύ μεγάλο.";
    }
    return std::nullopt;
}

// The first bad row throws with its one-based number, and the rows built so far are dropped.
std::vector<SectionRow> ReadSectionRows(const std::vector<DoorGridRow>& grid) {
    std::vector<SectionRow> rows;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (const std::optional<std::string> problem = GridRowProblem(grid[i])) {
            throw std::invalid_argument("Γραμμή " + std::to_string(i + 1) +
                                        " του πίνακα ανοιγμάτων: " + *problem);
        }
        AppendSectionRows(grid[i], rows);
    }
    return rows;
}

// Reading the rows first means a refused grid throws before the design changes. total adds the
// grid rows' widths rather than the section rows', so a sliding opening counts once: 100 and 120
// give 220. The Generator reads its rows from SectionRows() after the move.
void GenerateWardrobe(const std::vector<DoorGridRow>& grid) {
    std::vector<SectionRow> rows = ReadSectionRows(grid);
    const std::int32_t total = std::accumulate(
        grid.begin(), grid.end(), std::int32_t{0},
        [](std::int32_t sum, const DoorGridRow& row) { return sum + *CellNumber(row.WidthText); });
    DesignAreas() = AREAS();
    SectionRows() = std::move(rows);
    DesignParams().SectionsTotal = Variant(static_cast<int>(total));
    DesignObjects() = BRMOBJECTS();
    Generator(SectionRows(), DesignParams().CarcassHeight.Number(), total).Run();
}

} // namespace wardrobe
