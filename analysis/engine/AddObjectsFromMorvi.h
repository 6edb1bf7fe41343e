#pragma once
// The solution source of the analysis window: the customer's solution read from the host's
// solution database (read-only), the stored analysis offered when the solution has one, the
// wardrobes' parts brought in through the print database, then every design object of the
// solution's objects of the current catalogue, and the analysis run over them.
//
// Command text: "DB=" + the solution database's path + "S=" + the solution number, optionally
// followed by "HAS_PREVIOUS". The path ends at the last "S=", so a path that holds "S=" itself is
// read whole.
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/foundation/AnalyshClass.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace analysis {

inline constexpr const char* kHasPrevious = "HAS_PREVIOUS";

struct SolutionCommand {
    std::string path;          // the solution database (Windows-style)
    std::int16_t solution = 0; // the solution number
    bool hasPrevious = false;  // the solution holds an analysis of the catalogue
};

// The parts of a command text; none when it holds no "DB=" or no "S=" after it.
std::optional<SolutionCommand> ParseSolutionCommand(const std::string& command);

// The window's caption for a customer and a solution:
// "Ανάλυση (Πελάτης:" surname " " first name ", Λύση:" solution ") Κατάλογος:" catalogue name.
std::string SolutionCaption(const std::string& surname, const std::string& firstName,
                            const std::string& solutionName);

// Appends the design object of one TimObj row (sizes from millimetres to centimetres, the real
// sizes as texts with ".").
std::shared_ptr<AnalyshClass> AppendSolutionObject(const morvi::Recordset& row);

// Appends the design objects of the solution's objects of the current catalogue (TimObj rows
// whose TimData names its TIM_UID), in the table's order, each after its change check: an object
// whose CL_Changes rows show a change that may change its price gets Md minus its position and
// CT and cl -1, so that its specification is asked again. A changed material category of those
// categories asks once per call "Βρέθηκαν αλλαγές ..." (Yes marks, No leaves every such object as
// stored); labels 17, 18 and 26 change nothing; any other label marks without asking. Every
// object is checked (whatever its modifier flags). False, after a message, when the objects
// cannot be read.
bool AppendSolutionObjects(morvi::Database& db, std::int16_t solution);

// Runs the source: answers kAnalStop when the run was stopped, else 0. Sets the header values of
// the reports and `caption`; a completed run leaves AnalysisTotal (the material lines' costs,
// without profit), AnalysisCompleted -1, and the command without "HAS_PREVIOUS". Showing the
// stored analysis instead ("DOLAST") runs nothing and leaves AnalysisCompleted clear; once it is
// shown, the next run names again every wardrobe it leaves out (ListedWardrobeHead.h). A
// solution database that cannot be read gives one message and an empty work list.
std::int16_t AddObjectsFromMorvi(std::string& command, std::string& caption);

} // namespace analysis
