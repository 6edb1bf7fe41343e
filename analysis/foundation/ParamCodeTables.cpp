/*
 * Fills the shared tables of parameter kind codes, kind captions and ask-type captions, which
 * readers index by ParamKind and by ask type. Before InitParamTables runs, and after
 * ResetParamTables, every entry is an empty string.
 */
#include "analysis/foundation/ParamCodeTables.h"

#include "analysis/foundation/FoundationState.h"

namespace analysis {

namespace {

ParamCodeTablesData& Tables() {
    return Foundation().paramCodeTables;
}

} // namespace

const ParamCodeTablesData& ParamCodeTables() {
    return Tables();
}

void InitParamTables() {
    ParamCodeTablesData& t = Tables();
    // The order must follow ParamKind: index 0 is CA and 17 is EK. LoadParamList passes
    // codes[kind] as TPAR_TYPE.
    t.codes = {"CA", "SC", "GR", "SG", "AS", "SA", "MD", "CT", "CL",
               "PC", "ST", "TK", "YT", "AP", "EA", "OT", "KP", "EK"};
    t.captions = {"Κατηγορία",
                  "Υποκατηγορία",
                  "Ομάδα Α",
                  "Ομάδα Β",
                  "Ομάδα Γ",
                  "Ομάδα Δ",
                  "Μοντέλο",
                  "Τύπος",
                  "Χρώμα",
                  "Κατηγορία κοστολόγησης",
                  "Σετ παραγωγής",
                  "Τρόπος κοστολόγησης",
                  "Ύψος τοποθέτησης",
                  "Άνοιγμα πόρτας",
                  "Επιλεγμένο ανοιγμα πόρτας",
                  "Τύπος ομαδοποίησης",
                  "Τρόπος κοστ. υλικού",
                  "Λίστες Εκτυπώσεων"};
    // Indexed by ask type: entry 0 stays empty, and entries 1 to 4 caption kAskWhileEmpty to
    // kAskOnceStored.
    t.askTypeCaptions = {"", "Απλό Ημιέτοιμο", "Ερώτηση σε κάθε εμφάνιση", "Ερώτηση σε κάθε μελέτη",
                         "Ερώτηση για το σύνολο των μελετών"};
}

void ResetParamTables() {
    Tables() = ParamCodeTablesData{};
}

} // namespace analysis
