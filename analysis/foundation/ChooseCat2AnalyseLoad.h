#pragma once
// The load of the catalogue choice, without a window: collects the catalogues that the solution
// uses and deletes the stored analyses whose catalogue it no longer uses, when it knows them all.
//
//  1. Table TimData of the solution database: every catalogue of the solution's rows, in the
//     order found; a row with a blank id belongs to no catalogue and adds nothing. A catalogue met
//     again is not looked up again (its first row fixed its state, and a catalogue not installed is
//     reported once). A catalogue found in TIM_INFO is analysable when it has structure links
//     (TIMVORD rows), else not; one that is not installed is not analysable.
//  2. The stored wardrobes (host objects of kind 1): the catalogue of each one's design-stream
//     head, taken as analysable without counting its structure links, unless it is not
//     installed (reported once, not analysable). A wardrobe whose catalogue cannot be read adds
//     nothing; one whose head cannot be read is named as not part of a new analysis
//     (ListedWardrobeHead.h).
//  3. The stored analyses (kind 0): each one whose head names a catalogue of the list marks it
//     as analysed with the record's price; each whose head names another catalogue is deleted
//     (host command 9, after the listing). An analysis whose head cannot be read, or whose
//     price is infinite or not a number (no analysis is stored so), is left alone.
//     While a wardrobe names no catalogue (its head cannot be read, or an older stream finds no
//     single default catalogue), the list may miss that wardrobe's catalogue, so no analysis is
//     deleted for naming a catalogue not listed: it keeps its record and its bytes, and its
//     catalogue is listed as in step 2, then marked, so that the user can still see it.
//
// The solution number and the catalogue ids go into the queries as bound parameters.
#include <cstdint>
#include <string>

#include "analysis/foundation/CatalogueChoiceList.h"
#include "common/HostObjRecord.h"

namespace analysis {

// The workspace in which the load opens both databases.
inline constexpr const char* kChooseCatWorkspace = "ChooseCat2AnalyseFormLoad";

// Fills the list from the solution database at `solutionDb` (ParentClientFilename), solution
// `solutionNo` (ParentClientSolution), and the host's listings through `enumRecord`
// (EnumObjRecord), then deletes the stale analyses. True when done. False when a database
// cannot be opened or a query fails: the fault has been shown, the list is left empty and no
// object is deleted, so the choice answers "NOT_FOUND".
bool LoadCatalogueChoice(const std::string& solutionDb, std::int32_t solutionNo,
                         morvi::HostObjRecord& enumRecord, CatalogueChoiceList& list);

} // namespace analysis
