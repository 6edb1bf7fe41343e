#pragma once
// What the door-openings dialog (Brimo_ChooseDoorType, "Άνοιγμα πορτών") shows and decides: the
// overall sizes, the largest allowed sum of the openings and what is left of it, the list of
// door types with their locks, the grid of openings, the carcass colour and type, and Next,
// which builds the wardrobe and carries the user's inner items over. The form only mirrors this
// state and forwards the user's actions; everything here works without a window.
//
// The dialog works on the design of the plug-in (DesignerState): loading reads it, the size
// boxes and the carcass type change its parameters, Next replaces its parts, areas and section
// rows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wardrobe/generator/DoorGridRow.h"
#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

struct DoorTypeListItem {
    std::string Key;  // "N1" to "N8"
    std::string Text; // the type's name
    bool Locked = false;

    // The small picture of the item: "imglock" when locked (ghosted), else "imgnormal".
    std::string Picture() const { return Locked ? "imglock" : "imgnormal"; }
};

// Colours as red + 256 x green + 65536 x blue.
inline constexpr std::uint32_t kTotalFitsColour = 128 * 256; // green
inline constexpr std::uint32_t kTotalTooLongColour = 128;    // dark red
inline constexpr std::uint32_t kDesignedTextColour = 0;      // black

// The message when the openings of a stored design cannot be shown again.
inline constexpr const char* kRebuildFailedMessage =
    "Τα ανοίγματα της αποθηκευμένης ντουλάπας δεν μπορούν να εμφανιστούν ξανά. "
    "Ορίστε τα από την αρχή.";

class DoorDialogModel {
public:
    enum class NextResult {
        Hidden,  // an empty grid: the dialog hides without a tag
        Refused, // nothing changed: Next is not allowed now (see NextProblem)
        Built,   // the wardrobe is built; the tag is "OK"
    };

    // Loading: the size boxes from the design (280 and 300 cm when not set), the parameters,
    // the largest allowed sum, the door types (6 and 7 locked for good), the carcass colours
    // with the design's chosen, and the rows of a stored design.
    void Load();

    // The size boxes: Text1(0) length, Text1(1) depth (fixed), Text1(2) height.
    const std::string& LengthText() const { return lengthText_; }
    const std::string& HeightText() const { return heightText_; }
    static std::string DepthText() { return "60"; }
    void SetLengthText(std::string text) { lengthText_ = std::move(text); }
    void SetHeightText(std::string text) { heightText_ = std::move(text); }
    // A size box lost the focus: the parameters, the maximum, the totals and the locks anew.
    void SizeBoxLostFocus();
    // The design parameters from the size boxes.
    void CalculateParameters();

    // Label2, Label1, Label4: the largest allowed sum, the sum of the widths, what is left.
    const std::string& MaxLengthText() const { return maxLengthText_; }
    const std::string& TotalText() const { return totalText_; }
    const std::string& RestText() const { return restText_; }
    std::uint32_t TotalColour() const { return totalColour_; }
    std::int16_t TotalLength() const { return totalLength_; }

    // BrimoType and Command2: rows can be added (the sum fits).
    bool TypeListEnabled() const { return typeListEnabled_; }
    // Command1(0): Next can be pressed.
    bool NextEnabled() const { return nextEnabled_; }
    // Why Next is refused although the openings fit: the sizes; "" when they are good.
    const std::string& NextProblem() const { return nextProblem_; }

    const std::vector<DoorTypeListItem>& DoorTypes() const { return doorTypes_; }
    bool IsTypeLocked(std::int16_t typeId) const;

    const std::vector<DoorGridRow>& Rows() const { return rows_; }
    const DoorGridRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row - 1)); }
    int RowCount() const { return static_cast<int>(rows_.size()); }

    // Adds a row of the door type at the end; false (and nothing added) when the type is locked.
    bool AddRow(std::int16_t typeId);
    // Removes row 1 to RowCount; other numbers change nothing.
    void DeleteRow(int row);
    // Exchanges the row with the one above (direction -1) or below (+1); false at the ends.
    bool MoveRow(int row, int direction);
    // The user's choices in a row (rows count from 1).
    void ChooseModel(int row, int choice); // refills the finishes, the first one chosen
    void ChooseWidth(int row, const std::string& text);
    void ChooseSide(int row, int choice);
    void ChooseFinish(int row, int choice);

    // Combo1: the carcass colours (first texts as stored) and the chosen one, -1 for none.
    const std::vector<std::string>& CarcassColours() const { return carcassColours_; }
    int CarcassColourChoice() const { return carcassColourChoice_; }
    void ChooseCarcassColour(int choice) { carcassColourChoice_ = choice; }

    // Label10 and BrimoTypePic: the name and picture key of the design's carcass type, as the
    // picker last chose it in this showing or an earlier one.
    std::string CarcassTypeCaption() const;
    std::string CarcassTypePicture() const;
    // The carcass-type picker answered: a tag "1" to "4" takes that type; any other changes
    // nothing.
    void ApplyCarcassTypeTag(const std::string& tag);

    NextResult Next();
    void Cancel() { tag_ = "CANCEL"; }
    // "OK" after Next built a wardrobe, "CANCEL" after Cancel, "" otherwise.
    const std::string& Tag() const { return tag_; }

private:
    void UpdateLengthTotals();
    void UpdateTypeLocks();
    void LockDoorType(std::int16_t n);
    void UnlockDoorType(std::int16_t n);
    void RebuildRows();
    bool RebuildRow(const SectionRow& section);
    void ChooseStoredCarcassColour();
    DoorGridRow& MutableRow(int row);

    std::string lengthText_;
    std::string heightText_;
    std::string maxLengthText_;
    std::string totalText_ = "0";
    std::string restText_ = "0";
    std::uint32_t totalColour_ = kDesignedTextColour;
    std::int16_t totalLength_ = 0;
    bool typeListEnabled_ = true;
    bool nextEnabled_ = true;
    std::string nextProblem_;
    std::vector<DoorTypeListItem> doorTypes_;
    std::vector<DoorGridRow> rows_;
    std::vector<std::string> carcassColours_;
    int carcassColourChoice_ = -1;
    std::string tag_;
};

} // namespace wardrobe
