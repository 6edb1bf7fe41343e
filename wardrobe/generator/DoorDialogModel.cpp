/*
 * Holds the door-openings dialog's state and keeps its derived values in step with the grid. Every
 * change to rows or widths runs UpdateLengthTotals and then UpdateTypeLocks, in that order,
 * because the width locks read totalLength_. Load reads the size boxes and parameters, fills the
 * door types and carcass colours, and then rebuilds rows from the design's stored section rows.
 * Next checks the sizes and rows, sets the product set from the chosen carcass colour,
 * recalculates the parameters, has GenerateWardrobe build from the rows, and carries inner items
 * into the new areas.
 */
#include "wardrobe/generator/DoorDialogModel.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/numbers/NumberText.h"
#include "platform/ui/UiService.h"
#include "wardrobe/generator/CalculateParameters.h"
#include "wardrobe/generator/CarcassTypeChoice.h"
#include "wardrobe/generator/DesignCarryOver.h"
#include "wardrobe/generator/GenerateWardrobe.h"
#include "wardrobe/model/DoorTypeTable.h"
#include "wardrobe/model/ProductSets.h"

namespace wardrobe {

using morvi::DoubleText;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::ReadNumber;
using morvi::ToInteger16;
using morvi::Ui;

namespace {

// The text of a size parameter in centimetres, or the default when it reads as 0.
std::string SizeBoxText(const Variant& millimetres, const char* defaultText) {
    // The stored value is in millimetres and is shown in centimetres. Example: 2400 gives "240",
    // while 0 or unreadable text gives the default.
    const std::string text = DoubleText(millimetres.Number() / 10);
    return ReadNumber(text) == 0 ? std::string(defaultText) : text;
}

// The door types a row of this type locks.
std::vector<std::int16_t> LocksOf(std::int16_t type) {
    // Types 6 and 7 appear in every list except their own, and type 8 is never locked by a row.
    switch (type) {
    case 1:
    case 2:
        return {6, 7};
    case 3:
    case 4:
        return {5, 6, 7};
    case 5:
        return {3, 4, 6, 7};
    case 6:
    case 7:
        return {1, 2, 3, 4, 5};
    default:
        return {};
    }
}

// The position (0-based) of the first model of the type made of the material; -1 for none.
int ModelOfMaterial(std::int16_t type, std::int16_t material) {
    // Used by RebuildRow to find which model of the stored type has the stored material.
    const DoorTypeRec& rec = DoorTypeTable(type);
    for (int m = 0; m < rec.ModelCount; ++m) {
        if (rec.Models.at(static_cast<std::size_t>(m)).MaterialCode == material) {
            return m;
        }
    }
    return -1;
}

// The position (0-based) of the first finish of the material with these codes; 0 for none.
int FinishOfCodes(std::int16_t material, const Prodset& codes) {
    // Returning 0 makes an unknown stored finish fall back to the first finish, whereas
    // ModelOfMaterial returns -1.
    const ProdSetList& list = DoorColourTables(material);
    for (std::int16_t k = 1; k <= list.Count(); ++k) {
        if (list.Entry(k).Codes() == codes) {
            return k - 1;
        }
    }
    return 0;
}

} // namespace

void DoorDialogModel::Load() {
    const DesignParameters& params = DesignParams();
    heightText_ = SizeBoxText(params.HeightMm, "280");
    lengthText_ = SizeBoxText(params.LengthMm, "300");
    // Runs before MaxDoorLength is read, so the maximum follows the size boxes.
    CalculateParameters();
    // 25 is taken off before converting to centimetres. Example: 2985 gives (2985 - 25) / 10 =
    // 296.
    maxLengthText_ = DoubleText((DesignParams().MaxDoorLength.Number() - 25) / 10);
    doorTypes_.clear();
    for (std::int16_t id = 1; id <= DoorTypeCount; ++id) {
        doorTypes_.push_back(
            DoorTypeListItem{"N" + std::to_string(id), DoorTypeTable(id).TypeName});
    }
    // These two stay locked, because UpdateTypeLocks never unlocks 6 or 7.
    LockDoorType(6);
    LockDoorType(7);
    rows_.clear();
    carcassColours_.clear();
    // The list counts from 1 and carcassColours_ from 0, so entry k is choice k - 1.
    for (std::int16_t k = 1; k <= CarcassTypeList().Count(); ++k) {
        carcassColours_.push_back(CarcassTypeList().Entry(k).text1);
    }
    ChooseStoredCarcassColour();
    // Runs last because AddRow needs doorTypes_ filled and the locks set.
    RebuildRows();
}

void DoorDialogModel::ChooseStoredCarcassColour() {
    // -1 is kept when no entry has the design's current product set.
    carcassColourChoice_ = -1;
    for (std::int16_t k = 1; k <= CarcassTypeList().Count(); ++k) {
        if (CarcassTypeList().Entry(k).Codes() == CurrentProductSet()) {
            carcassColourChoice_ = k - 1;
            return;
        }
    }
}

void DoorDialogModel::CalculateParameters() {
    wardrobe::CalculateParameters(heightText_, lengthText_);
}

void DoorDialogModel::SizeBoxLostFocus() {
    CalculateParameters();
    maxLengthText_ = DoubleText((DesignParams().MaxDoorLength.Number() - 25) / 10);
    UpdateLengthTotals();
    UpdateTypeLocks();
}

void DoorDialogModel::UpdateLengthTotals() {
    // A width cell that does not read as a 16-bit number counts as 0. The int32 sum is clamped to
    // the int16 range, so three rows of 20000 give 32767.
    const std::int32_t total = std::accumulate(
        rows_.begin(), rows_.end(), std::int32_t{0}, [](std::int32_t sum, const DoorGridRow& row) {
            return sum + CellNumber(row.WidthText).value_or(0);
        });
    totalLength_ = ToInteger16(total).value_or(total < 0 ? INT16_MIN : INT16_MAX);
    totalText_ = DoubleText(totalLength_);
    const double max = ReadNumber(maxLengthText_);
    restText_ = DoubleText(max - totalLength_);
    // A sum over the maximum turns the total red and stops further rows being added.
    const bool fits = max >= totalLength_;
    totalColour_ = fits ? kTotalFitsColour : kTotalTooLongColour;
    typeListEnabled_ = fits;
    nextProblem_ = SizesProblem(heightText_, lengthText_).value_or("");
    // Next needs a non-negative rest, a non-zero total and no size problem.
    nextEnabled_ =
        ReadNumber(restText_) >= 0 && ReadNumber(totalText_) != 0 && nextProblem_.empty();
}

void DoorDialogModel::UpdateTypeLocks() {
    // Types 6 and 7 are left out, so the locks Load gave them hold.
    for (std::int16_t n : {1, 2, 3, 4, 5, 8}) {
        UnlockDoorType(n);
    }
    for (const DoorGridRow& row : rows_) {
        for (std::int16_t n : LocksOf(CellNumber(row.TypeIdText).value_or(0))) {
            LockDoorType(n);
        }
    }
    const double max = ReadNumber(maxLengthText_);
    // A type is also locked when its minimum total width no longer fits. Example: a max of 296, a
    // total of 250 and a minimum of 60 give 310 > 296, so it is locked.
    for (std::int16_t n = 1; n <= static_cast<std::int16_t>(doorTypes_.size()); ++n) {
        if (max < DoorTypeTable(n).MinTotalWidth + totalLength_) {
            LockDoorType(n);
        }
    }
}

void DoorDialogModel::LockDoorType(std::int16_t n) {
    // at throws std::out_of_range for a type outside the list.
    doorTypes_.at(static_cast<std::size_t>(n - 1)).Locked = true;
}

void DoorDialogModel::UnlockDoorType(std::int16_t n) {
    doorTypes_.at(static_cast<std::size_t>(n - 1)).Locked = false;
}

bool DoorDialogModel::IsTypeLocked(std::int16_t typeId) const {
    return doorTypes_.at(static_cast<std::size_t>(typeId - 1)).Locked;
}

bool DoorDialogModel::AddRow(std::int16_t typeId) {
    // The range is checked before IsTypeLocked, so at cannot throw here.
    if (typeId < 1 || typeId > static_cast<std::int16_t>(doorTypes_.size()) ||
        IsTypeLocked(typeId)) {
        return false;
    }
    rows_.push_back(NewDoorGridRow(typeId));
    UpdateLengthTotals();
    UpdateTypeLocks();
    return true;
}

// Rows count from 1. at throws for any other number.
DoorGridRow& DoorDialogModel::MutableRow(int row) {
    return rows_.at(static_cast<std::size_t>(row - 1));
}

void DoorDialogModel::DeleteRow(int row) {
    if (row < 1 || row > RowCount()) {
        return;
    }
    rows_.erase(rows_.begin() + (row - 1));
    UpdateLengthTotals();
    UpdateTypeLocks();
}

bool DoorDialogModel::MoveRow(int row, int direction) {
    const int other = row + direction;
    if (row < 1 || row > RowCount() || other < 1 || other > RowCount()) {
        return false;
    }
    // Order changes neither the sum nor the locks, so nothing is recalculated.
    std::swap(MutableRow(row), MutableRow(other));
    return true;
}

void DoorDialogModel::ChooseModel(int row, int choice) {
    DoorGridRow& gridRow = MutableRow(row);
    gridRow.ModelChoice = choice;
    // The finish list follows the material of the newly chosen model. With no finishes the choice
    // becomes -1.
    gridRow.Finishes =
        FinishEntries(ModelMaterial(CellNumber(gridRow.TypeIdText).value_or(0), choice));
    gridRow.FinishChoice = gridRow.Finishes.empty() ? -1 : 0;
}

void DoorDialogModel::ChooseWidth(int row, const std::string& text) {
    MutableRow(row).WidthText = text;
    UpdateLengthTotals();
    UpdateTypeLocks();
}

void DoorDialogModel::ChooseSide(int row, int choice) {
    // Side and finish do not affect totals or locks.
    MutableRow(row).SideChoice = choice;
}

void DoorDialogModel::ChooseFinish(int row, int choice) {
    MutableRow(row).FinishChoice = choice;
}

void DoorDialogModel::ApplyCarcassTypeTag(const std::string& tag) {
    // Only "1" to "4" pass, so ReadNumber of the tag equals the chosen type.
    const std::optional<int> type = CarcassTypeOfTag(tag);
    if (!type) {
        return;
    }
    DesignParams().CarcassType = ReadNumber(tag);
}

std::string DoorDialogModel::CarcassTypeCaption() const {
    // A stored type outside 1 to 4 shows as the first item.
    return CarcassTypeItemOf(DesignParams().CarcassType.Number()).Text;
}

std::string DoorDialogModel::CarcassTypePicture() const {
    return CarcassTypeItemOf(DesignParams().CarcassType.Number()).Picture;
}

void DoorDialogModel::RebuildRows() {
    // Without areas there is nothing to rebuild, and totals, locks and the colour choice are left
    // as they were.
    if (DesignAreas().Count() == 0) {
        return;
    }
    bool rebuilt = false;
    bool damaged = false;
    for (const SectionRow& section : SectionRows()) {
        // Only sections with LeafPart 0 or 1 make a row. Sections with any other leaf part add
        // none.
        if (section.LeafPart != 0 && section.LeafPart != 1) {
            continue;
        }
        // The first failure stops the rebuild. All rows are then dropped and the warning is shown,
        // and the same happens when no section made a row.
        if (!RebuildRow(section)) {
            damaged = true;
            break;
        }
        rebuilt = true;
    }
    if (damaged || !rebuilt) {
        rows_.clear();
        Ui().MsgBox(kRebuildFailedMessage, MsgButtons::Ok, "", MsgIcon::Warning);
    }
    UpdateLengthTotals();
    UpdateTypeLocks();
    ChooseStoredCarcassColour();
}

bool DoorDialogModel::RebuildRow(const SectionRow& section) {
    const std::int16_t type = section.DoorTypeId;
    // The type range is checked before any table lookup. AddRow can still refuse a type that an
    // earlier row locked: stored rows of types 1 and then 6 fail, because a type 1 row locks 6.
    if (type < 1 || type > DoorTypeCount || ModelOfMaterial(type, section.MaterialCode) < 0 ||
        !AddRow(type)) {
        return false;
    }
    const int row = RowCount();
    DoorGridRow& gridRow = MutableRow(row);
    // AddRow has already totalled the type's first standard width. The stored width replaces it
    // here, and RebuildRows recalculates totals and locks once all rows exist.
    gridRow.WidthText = std::to_string(section.SectionLength);
    if (gridRow.HasSide && section.Side >= 0) {
        gridRow.SideChoice = section.Side;
    }
    // ChooseModel resets the finish to the first one, so the stored finish is set after it.
    ChooseModel(row, ModelOfMaterial(type, section.MaterialCode));
    gridRow.FinishChoice =
        FinishOfCodes(section.MaterialCode,
                      Prodset{section.DoorSt, section.DoorMd, section.DoorCT, section.DoorCl});
    return true;
}

DoorDialogModel::NextResult DoorDialogModel::Next() {
    // An empty grid hides the dialog even when Next is disabled.
    if (rows_.empty()) {
        return NextResult::Hidden;
    }
    if (!nextEnabled_) {
        return NextResult::Refused;
    }
    // The sizes are checked again, because setting a size box's text does not update nextEnabled_.
    if (const std::optional<std::string> problem = SizesProblem(heightText_, lengthText_)) {
        nextProblem_ = *problem;
        nextEnabled_ = false;
        return NextResult::Refused;
    }
    // The first row with a problem is reported. nextEnabled_ is left unchanged.
    const auto badRow = std::find_if(rows_.begin(), rows_.end(), [](const DoorGridRow& row) {
        return GridRowProblem(row).has_value();
    });
    if (badRow != rows_.end()) {
        nextProblem_ = *GridRowProblem(*badRow);
        return NextResult::Refused;
    }
    std::optional<PutAsideDesign> old;
    // A design without parts has nothing to carry, so nothing is set aside.
    if (DesignObjects().Count() > 0) {
        old = PutDesignAside();
    }
    // The chosen colour picks its 1-based list entry. No valid choice gives an empty Prodset.
    CurrentProductSet() =
        carcassColourChoice_ >= 0 && carcassColourChoice_ < CarcassTypeList().Count()
            ? CarcassTypeList().Entry(static_cast<std::int16_t>(carcassColourChoice_ + 1)).Codes()
            : Prodset{};
    CalculateParameters();
    GenerateWardrobe(rows_);
    if (old) {
        // Areas are matched only after generation, against the new DesignAreas().
        CarryInnerItems(*old, MatchAreas(old->Areas, DesignAreas()));
    }
    tag_ = "OK";
    return NextResult::Built;
}

} // namespace wardrobe
