#pragma once
// The head of a wardrobe of the solution, as the analysis reads it to learn the wardrobe's
// catalogue: as the tool opens (the catalogue choice) and again in every analysis run (the
// wardrobe bridge). A wardrobe whose head cannot be read matches no catalogue, so no new
// analysis takes it up; the user is told so by name, once for each analysis run: the reader's
// message (kTransDamagedMessage, or "Error: Wrong version " + tag), then on a line of its own
//
//   as the tool opens:  "Η ντουλάπα \"<title>\" δεν μπορεί να διαβαστεί και δεν θα περιληφθεί σε
//                        νέα ανάλυση."
//   in a run:           "Η ντουλάπα \"<title>\" δεν περιλαμβάνεται σε αυτή την ανάλυση."
//
// As the tool opens no analysis has run yet: what the window then shows may be the stored
// analysis, made before the wardrobe was damaged, which may hold it; so the opening says it
// only of a new analysis. An analysis run is one "Ανάλυση" of the window that analyses anew;
// the tool's opening speaks for its first run: a wardrobe told of as the tool opens is not told
// of again by the run that follows directly, and every later run of the same window tells of it
// again, since its total leaves it out too. So does the first run after the window has shown
// the stored analysis instead of a run: that analysis may hold the wardrobe, and its lines do
// not say which wardrobe a part came from, so it is taken to hold every one.
#include <string>

#include "common/CatalogueInfo.h"
#include "common/HostObjRecord.h"

namespace analysis {

// Who reads the head, which decides what the telling says of the analysis.
enum class WardrobeHeadReader { ToolOpening, AnalysisRun };

// The catalogue's TIM_UID that the listed wardrobe's head names (ReadWardrobeBufferHeader),
// having filled `record` with it; an empty text when it names none. A head that cannot be read
// is told of as above, unless this run has told of the same wardrobe already.
std::string ReadListedWardrobeHead(const morvi::HostObjRecord& wardrobe,
                                   morvi::CatalogueInfo& record, WardrobeHeadReader reader);

// The next analysis run tells again of every wardrobe it leaves out: called as a run ends, and
// when the window shows the stored analysis in place of a run.
void TellLeftOutWardrobesAgain();

} // namespace analysis
