/*
 * Holds the output chooser's decisions as plain functions: the frame table, the edition filter
 * over it, the stacking of the frames that remain, the registry entries of the data source, and
 * the dispatch from a button name to its report or export. VisibleFrames feeds StackFrames; the
 * others stand alone.
 */
#include "analysis/outputs/OutputChooser.h"

#include "analysis/foundation/EditionName.h"
#include "analysis/outputs/CutRiteExport.h"
#include "analysis/outputs/OmgaExport.h"
#include "analysis/outputs/OrderItemExport.h"
#include "analysis/outputs/StockKeepingExport.h"
#include "analysis/outputs/VordReports.h"
#include "common/DataFolders.h"
#include "platform/registry/Registry.h"

#include <algorithm>

namespace analysis {

using morvi::RegHive;
using morvi::RegKey;

namespace {

constexpr const char* kDataSourceKey = "Software\\ODBC\\ODBC.INI\\MorviPrnDB";
constexpr const char* kDataSourcesKey = "Software\\ODBC\\ODBC.INI\\ODBC Data Sources";

// Every value is tried even after one fails, since RegSetString is called before the earlier
// result is combined; the key is closed either way and the answer is false if any write failed.
bool WriteValues(std::string_view subkey,
                 const std::vector<std::pair<std::string, std::string>>& values) {
    RegKey key{};
    if (!morvi::RegCreateKey(RegHive::CurrentUser, subkey, key))
        return false;
    bool written = true;
    for (const auto& [name, value] : values)
        written = morvi::RegSetString(key, name, value) && written;
    morvi::RegCloseKey(key);
    return written;
}

} // namespace

const std::array<ChooserFrame, 8>& ChooserFrames() {
    static const std::array<ChooserFrame, 8> frames{{
        {1, "Περιγραφή, Μοντέλο/Τύπος, Ποσότητα, Διαστάσεις, Τιμή", "Command6", false},
        {2, "Περιγραφή, Μοντέλο/Τύπος, Ποσότητα, Διαστάσεις", "Command7", true},
        {3, "Μοντέλο/Τύπος, Περιγραφή, Διαστάσεις, Ποσότητα", "Command8", true},
        {4, "Αρχείο CutRite (Αριθμός παραγγελίας, Περιγραφή, Διαστάσεις(x10), Ποσότητα)",
         "Command5", false},
        {5, "Δελτία Παραγωγής Αντικειμένων", "Command2", false},
        {6, "Αρχεία παραγωγής OMGA", "Command10", false},
        {7, "ZOR - Έξοδος αρχείου για ACCESS", "Command1", false},
        {8, "Αριθμός παραγγελίας, Κωδ.είδους, Περιγραφή, Διαστάσεις, Ποσότητα", "Command9", false},
    }};
    return frames;
}

std::vector<int> VisibleFrames(std::string_view edition) {
    std::vector<int> shown;
    for (const ChooserFrame& frame : ChooserFrames()) {
        bool visible = true;
        // Frames 2 and 3 match no rule and show in every edition; an unknown edition shows what
        // "ZOR" does, as only 1 and 8 then pass besides them.
        if (frame.number == 7)
            visible = edition == kEditionZorFact;
        else if (frame.number == 5)
            visible = edition == kEditionVelda;
        else if (frame.number == 4 || frame.number == 6)
            visible = edition == kEditionMura;
        else if (frame.number == 1 || frame.number == 8)
            visible = edition != kEditionVelda;
        if (visible)
            shown.push_back(frame.number);
    }
    return shown;
}

ChooserLayout StackFrames(const std::vector<int>& visibleFrames) {
    ChooserLayout layout;
    int top = kFirstFrameTop;
    for (int frame : visibleFrames) {
        layout.frameTops.emplace_back(frame, top);
        top += kFrameHeight;
    }
    // Three visible frames sit at -60, 675 and 1410, leaving top at 2145; the button goes to 2265
    // and the height to 2145 + 315 + 540 = 3000.
    layout.returnTop = top + 120;
    layout.height = top + kReturnHeight + 480 + 60;
    return layout;
}

std::string MorviPrnDbAttributes(const std::string& dataFolder) {
    return std::string("Description=") + kMorviPrnDb + "\rDefaultDir=" + dataFolder +
           "\rSERVER=(local)\rDBQ=prndb.mdb\rOemToAnsi=No";
}

bool RegisterMorviPrnDb() {
    std::vector<std::pair<std::string, std::string>> values{{"Driver", kAccessDriver}};
    const std::string attributes = MorviPrnDbAttributes(morvi::DataFolders().Files);
    std::size_t start = 0;
    // Splits the attributes at each CR and each item at its first "=", so "DBQ=prndb.mdb" becomes
    // the value DBQ holding "prndb.mdb" and a folder containing "=" stays whole; the loop ends
    // once start passes the end.
    while (start <= attributes.size()) {
        const std::size_t end = std::min(attributes.find('\r', start), attributes.size());
        const std::string item = attributes.substr(start, end - start);
        const std::size_t equals = item.find('=');
        values.emplace_back(item.substr(0, equals), item.substr(equals + 1));
        start = end + 1;
    }
    // The data-source list is written only when the source's own key was.
    return WriteValues(kDataSourceKey, values) &&
           WriteValues(kDataSourcesKey, {{kMorviPrnDb, kAccessDriver}});
}

// Only Command7 and Command8, whose frames carry the page-break check box, receive newPage.
bool RunChooserButton(std::string_view button, bool newPage) {
    if (button == "Command6")
        VordReport01();
    else if (button == "Command7")
        VordReport02(newPage);
    else if (button == "Command8")
        VordReport03(newPage);
    else if (button == "Command2")
        VordReport04();
    else if (button == "Command5")
        CutRiteExport();
    else if (button == "Command10")
        OmgaExport();
    else if (button == "Command1")
        StockKeepingExport();
    else if (button == "Command9")
        OrderItemExport();
    else
        return false;
    return true;
}

} // namespace analysis
