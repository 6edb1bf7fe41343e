/*
 * Reads a wardrobe's head to learn its catalogue uid. When the reader reports the head unreadable,
 * it tells the user once per run and remembers each wardrobe it has told of in the analysis state.
 * TellLeftOutWardrobesAgain clears that memory, so the next run tells again.
 */
#include "analysis/foundation/ListedWardrobeHead.h"

#include <algorithm>
#include <vector>

#include "analysis/foundation/AnalysisState.h"
#include "common/CatalogueLookups.h"
#include "common/NamedWardrobe.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::HostObjRecord;

namespace {

// What is said of the analysis that leaves the wardrobe out.
const char* LeftOut(WardrobeHeadReader reader) {
    return reader == WardrobeHeadReader::ToolOpening
               ? " δεν μπορεί να διαβαστεί και δεν θα περιληφθεί σε νέα ανάλυση."
               : " δεν περιλαμβάνεται σε αυτή την ανάλυση.";
}

} // namespace

std::string ReadListedWardrobeHead(const HostObjRecord& wardrobe, morvi::CatalogueInfo& record,
                                   WardrobeHeadReader reader) {
    std::string unreadable;
    const std::string uid =
        morvi::ReadWardrobeBufferHeader(wardrobe.BufHandle(), record, unreadable);
    std::vector<HostObjRecord>& told = Analysis().WardrobesToldLeftOut;
    // The uid is returned either way; no message is shown when the head read cleanly or this
    // wardrobe, compared by HostObjRecord equality, is already in the list.
    if (unreadable.empty() || std::find(told.begin(), told.end(), wardrobe) != told.end())
        return uid;
    // Remembered before the box is shown, so no later read in this run tells of the same wardrobe
    // again.
    told.push_back(wardrobe);
    morvi::Ui().MsgBox(unreadable + "\r" + morvi::NamedWardrobe(wardrobe) + LeftOut(reader),
                       morvi::MsgButtons::Ok, "", morvi::MsgIcon::None);
    return uid;
}

void TellLeftOutWardrobesAgain() {
    Analysis().WardrobesToldLeftOut.clear();
}

} // namespace analysis
