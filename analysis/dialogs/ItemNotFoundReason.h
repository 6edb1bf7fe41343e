#pragma once
// What the recipe choice VordItemNotFound shows and answers, without the form: the heading of
// its candidate list and the text of each line by the reason the matching gives, the caption
// of the design object, and the answer texts of its Tag.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

class AnalyshClass;

// Why the design object has not exactly one register object.
enum ItemNotFoundReason : std::int16_t {
    kSeveralExactMatches = 0,
    kLengthDiffers = 1,
    kWidthDiffers = 2,
    kHeightDiffers = 3,
    kFourthSizeDiffers = 4, // no caller passes it
    kAllSizesDiffer = 5,
    kNothingMatches = 99, // any code outside 0 to 5 reads as this one
};

// Reasons 0 to 5 list their candidate rows; any other lists nothing.
bool ReasonListsCandidates(int reason);

// The heading of the candidate list (Label4).
std::string CandidateListHeading(int reason);

// The line of the current row of the candidates, by the reason ("" for a reason that lists
// nothing). Sizes are the number texts of the system, without leading blank.
std::string CandidateLine(int reason, const morvi::Recordset& row);

// One line per candidate row, in the recordset's order, from its first row (empty for a reason
// that lists nothing); the recordset is left after its last row.
std::vector<std::string> CandidateLines(int reason, morvi::Recordset& candidates);

// The caption of the design object (Label2): the captions of its six class codes joined by
// ", ", then " (" l "x" w "x" h ") (" st ")", l, w and h with a point, st with the system's
// decimal separator.
std::string DesignObjectCaption(const AnalyshClass& item);

// The initial note of a special construction, and the most characters a note can hold.
inline constexpr const char* kSpecialNoteInitialText = "Σημείωση :";
inline constexpr int kSpecialNoteMaxChars = 30;

// The three answers; the caller compares the first 7 characters and reads the rest as a
// number.
inline constexpr const char* kSelectedCandidateAnswer = "SELECID";
inline constexpr const char* kSpecialConstructionAnswer = "SPECIAL";
inline constexpr const char* kRegisterObjectAnswer = "TIMOKID";

// "SELECID" and the 0-based position of the ticked line.
std::string SelectedCandidateAnswer(int line);
// "TIMOKID" and the id held by Label3's tag, without leading blanks; "" when that is empty
// (no register object was picked).
std::string RegisterObjectAnswer(std::string_view label3Tag);

// The messages when "Συνέχεια" finds nothing chosen.
inline constexpr const char* kNoCandidateTickedMessage = "Δεν έχει επιλεγεί κάποιο αντικείμενο";
inline constexpr const char* kNoRegisterObjectMessage =
    "Δεν έχει επιλεγεί κάποιο αντικείμενο από το μητρώο ειδών";

} // namespace analysis
