/*
 * Lists the host's wardrobe objects and keeps those whose head reads a uid equal to the trimmed
 * uid of the current catalogue. Each kept wardrobe is handed to the wardrobe plug-in's export
 * function, which is loaded only when the first matching wardrobe is found. After that,
 * ExportXObjs2PrnDB repeats the notice about left-out wardrobes and reads the exported parts only
 * if something was exported.
 */
#include "analysis/engine/ExportXObjs2PrnDB.h"

#include "analysis/engine/AddObjectsFromPrnDB.h"
#include "analysis/engine/WardrobeExportLibrary.h"
#include "analysis/foundation/ListedWardrobeHead.h"
#include "common/CatalogueLookups.h"
#include "common/HostCommands.h"
#include "common/HostObjRecord.h"
#include "common/NamedWardrobe.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

#include <string>
#include <vector>

namespace analysis {

using morvi::CapitalizeFirst;
using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;
using morvi::HostObjRecord;
using morvi::ListHostObjects;
using morvi::MsgButtons;
using morvi::NamedWardrobe;
using morvi::Trim;
using morvi::Ui;
namespace {

constexpr std::int32_t kWardrobeKind = 1;

// Exports the wardrobes of the current catalogue; whether at least one was exported.
bool ExportCatalogueWardrobes() {
    HostObjRecord enumRecord;
    const std::vector<HostObjRecord> wardrobes = ListHostObjects(enumRecord, kWardrobeKind);
    const std::string catalogue = Trim(CurrentCatalogue().TIM_UID);
    WardrobeExportFn exportFn = nullptr;
    bool exported = false;
    for (const HostObjRecord& listed : wardrobes) {
        CatalogueInfo head;
        const std::string uid =
            ReadListedWardrobeHead(listed, head, WardrobeHeadReader::AnalysisRun);
        // An empty uid means the head could not be read, and that wardrobe is skipped.
        if (uid.empty() || Trim(uid) != catalogue)
            continue;
        if (!exportFn) {
            std::string error;
            exportFn = WardrobeExport(error);
            // A failed load ends the whole export with false. Nothing has been exported by then,
            // because the function is loaded at the first match.
            if (!exportFn) {
                Ui().MsgBox("Το πρόσθετο των ντουλαπών δεν φορτώθηκε. Η ανάλυση συνεχίζει "
                            "χωρίς τις ντουλάπες.\r" +
                                CapitalizeFirst(error),
                            MsgButtons::Ok, "");
                return false;
            }
        }
        // A copy is exported, so `listed` stays unchanged for the name in any later message. The
        // copy's data pointer is passed as an integer.
        HostObjRecord record = listed;
        // The flag is -1 until one export succeeds and 0 after that. A failed export leaves it at
        // -1, so the next wardrobe is again treated as the first.
        if (exportFn(reinterpret_cast<std::intptr_t>(record.Data()), exported ? 0 : -1) ==
            kWardrobeNotExported) {
            Ui().MsgBox(NamedWardrobe(listed) + " δεν εξήχθη. Η ανάλυση συνεχίζει χωρίς αυτήν.",
                        MsgButtons::Ok, "");
            continue;
        }
        exported = true;
    }
    return exported;
}

} // namespace

bool ExportXObjs2PrnDB() {
    const bool exported = ExportCatalogueWardrobes();
    // This runs whether or not anything was exported.
    TellLeftOutWardrobesAgain();
    if (exported)
        AddObjectsFromPrnDB();
    return exported;
}

} // namespace analysis
