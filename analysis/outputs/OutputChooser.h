#pragma once
// What the output chooser VordPrnFrm (forms/VordPrnFrm.h) shows and does, decided here for its
// Qt form and its scripted side alike: the eight frames with their labels and buttons, the
// frames each edition offers, the stacking of the visible frames, the registration of the print
// database as the data source "MorviPrnDB", and the output behind each button.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

inline constexpr const char* kOutputChooserCaption = "Επιλογή εκτύπωσης / αρχείου εξόδου";
inline constexpr const char* kOutputChooserReturn = "Επιστροφή";
inline constexpr const char* kNewPageCaption = "Αλλαγή σελίδας σε κάθε αλλαγή μοντέλου";
inline constexpr const char* kMorviPrnDb = "MorviPrnDB";
inline constexpr const char* kAccessDriver = "Microsoft Access Driver (*.mdb)";

// Sizes in twips, as the form was designed.
inline constexpr int kChooserWidth = 5805;
inline constexpr int kFrameWidth = 5775;
inline constexpr int kFrameHeight = 735;
inline constexpr int kFirstFrameTop = -60;
inline constexpr int kReturnLeft = 4140;
inline constexpr int kReturnWidth = 1455;
inline constexpr int kReturnHeight = 315;

struct ChooserFrame {
    int number;         // 1 to 8: Frame1 to Frame8, label Label1(number - 1)
    const char* label;  // what the button makes
    const char* button; // the button's control name
    bool newPageCheck;  // Frame2 and Frame3 hold a page-break check box
};

// The frames in order, Frame1 to Frame8.
const std::array<ChooserFrame, 8>& ChooserFrames();

// The numbers of the frames the edition shows, in order: "ZOR" and any other 1, 2, 3, 8;
// "ZOR_FACT" 1, 2, 3, 7, 8; "VELDA" 2, 3, 5; "MURA" 1, 2, 3, 4, 6, 8.
std::vector<int> VisibleFrames(std::string_view edition);

// Form_Resize: the visible frames stacked from -60 without gaps, "Επιστροφή" 120 below the
// last, the window's height 540 below that button's top plus its height.
struct ChooserLayout {
    std::vector<std::pair<int, int>> frameTops; // frame number and its top
    int returnTop = 0;
    int height = 0;
};
ChooserLayout StackFrames(const std::vector<int>& visibleFrames);

// The attribute text of the data source: "Description=MorviPrnDB", CR, "DefaultDir=" + the data
// folder, CR, "SERVER=(local)", CR, "DBQ=prndb.mdb", CR, "OemToAnsi=No".
std::string MorviPrnDbAttributes(const std::string& dataFolder);

// Registers (or updates) the data source "MorviPrnDB" of the Access driver for the print
// database of the data folder: its attributes as values of the key
// HKEY_CURRENT_USER\Software\ODBC\ODBC.INI\MorviPrnDB with its driver, and its name among the
// user's data sources. False when the registry could not be written; the reports do not depend
// on it, as they read the print database directly.
bool RegisterMorviPrnDb();

// Runs the output behind a button: the reports VordReport01 to VordReport04 (the page-break
// check box of its frame given as `newPage`), the CutRite file, the OMGA saw programs, the
// stock-keeping file and the order list. False when the button is none of the chooser's.
bool RunChooserButton(std::string_view button, bool newPage);

} // namespace analysis
