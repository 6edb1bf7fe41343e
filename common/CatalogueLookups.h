#pragma once
// The host's main folder and the lookups of price catalogues in table TIM_INFO of the catalogue
// database (HostMainFolder + "Files\QuellDB2.mdb"). Each lookup opens the database read-only in
// a workspace of its own, reads TIM_INFO and closes it again, so it runs whether or not the
// analysis has the catalogue open.
//
// Patterns are patterns of the original engine ("*" any run, "?" one character, see
// JetPatternToLike of platform/db), given without SQL quotes: "ZOR 7.3*", uid + "*", "*". They go
// into the query as bound parameters.
//
// Every message box shows its text and a carriage return, with an OK button. A catalogue
// database that cannot be opened or read is reported in a message naming it, and the lookup
// gives its not-found result.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/CatalogueInfo.h"
#include "common/RegistryHelpers.h"

namespace morvi {

inline constexpr const char* kDefaultHostMainFolder = "c:\\Program Files\\Quellmar\\Morvi7\\";
inline constexpr const char* kCatalogueDbFile = "Files\\QuellDB2.mdb";

inline constexpr const char* kNoCataloguesMessage =
    "Δεν βρέθηκαν εγκατεστημένοι οι απαραίτητοι κατάλογοι.";
inline constexpr const char* kManyCataloguesMessage =
    "Βρέθηκαν εγκατεστημένοι περισσότεροι από ένας κατάλογοι.";
inline constexpr const char* kNoPrev72CatalogueMessage =
    "Δεν βρέθηκαν εγκατεστημένοι οι απαραίτητοι κατάλογοι έκδοσης 7.2.";
inline constexpr const char* kManyPrev72CataloguesMessage =
    "Βρέθηκαν εγκατεστημένοι περισσότεροι από ένας κατάλογοι έκδοσης 7.2.";

// Module state: one per plug-in, kept for the library's life.
struct CatalogueLookupsState {
    CatalogueInfo CurrentCatalogue; // the catalogue of the plug-in's work
};
CatalogueLookupsState& CatalogueLookups();
void ResetCatalogueLookups();
inline CatalogueInfo& CurrentCatalogue() {
    return CatalogueLookups().CurrentCatalogue;
}

// The host's main folder: the registry value "Main" of kDirectoriesKey under HKEY_CLASSES_ROOT,
// with a backslash appended when it does not end in one (an empty value gives a single
// backslash); kDefaultHostMainFolder when the key or the value is missing or longer than 499
// characters.
std::string GetHostMainFolder();

// HostMainFolder + "Files\QuellDB2.mdb", a Windows-style path.
std::string CatalogueDbPath();

// The catalogue id that FindCatalogueId gives: 1 with Found false when no catalogue matched or
// the database could not be read; with several matches the first one's id, Found true.
struct CatalogueIdLookup {
    std::int16_t TIM_ID = 1;
    bool Found = false;
};

// The catalogue whose TIM_UID and TIM_NAME match both patterns. One row: its TIM_ID. None:
// message kNoCataloguesMessage, 1, not found. Several: message kManyCataloguesMessage, the
// first row's TIM_ID.
CatalogueIdLookup FindCatalogueId(std::string_view uidPattern, std::string_view namePattern);

// Fills the record with the default catalogue of older data (the TIM_INFO row with Prev72Def 1)
// and answers "OK". No such row, or several: message kNoPrev72CatalogueMessage or
// kManyPrev72CataloguesMessage, the record unchanged, "CANCEL".
std::string LoadPrev72DefaultCatalogue(CatalogueInfo& record);

// Fills the record with the one catalogue whose TIM_UID matches the (trimmed) pattern and,
// unless `number` is "*", whose TIM_ID is that number; answers "OK". No such row, or several:
// message kNoCataloguesMessage, the record unchanged, "NOT_FOUND".
std::string LoadCatalogueInfo(CatalogueInfo& record, std::string_view uidPattern,
                              std::string_view number);

// Reads the head of a wardrobe's design stream from a buffer that belongs to the host (made the
// current buffer of the value stream, read from position 0) and answers the wardrobe's
// catalogue's TIM_UID (36 characters), having filled the record with it:
//   "BRMV1.00.005": name, version and unique id as texts and the currency as a Long follow the
//                   tag; they fill the record (TIM_ID untouched).
//   "BRMV1.00.000" to "BRMV1.00.004": the default catalogue of older data
//                   (LoadPrev72DefaultCatalogue).
// An empty text, and the record unchanged, when the wardrobe matches no catalogue: a head that
// cannot be read, which is not shown but described in `unreadable` for the caller to show with
// the wardrobe named ("Error: Wrong version " + tag for an unknown tag, kTransDamagedMessage for
// a head cut short or damaged), or no single default catalogue for an older stream (that
// lookup's message, shown). `unreadable` is empty whenever the head was read. The stream is left
// behind the head.
std::string ReadWardrobeBufferHeader(std::int32_t handle, CatalogueInfo& record,
                                     std::string& unreadable);

} // namespace morvi
