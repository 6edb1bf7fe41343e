/*
 * Tests the parameter code tables. InitParamTables fills, for each kind index, the TPAR_TYPE code
 * and caption, plus the ask-type captions, and ResetParamTables empties them. kKinds pairs each
 * kind's index constant with its expected code and caption. The second test builds a catalogue
 * from that table to check that OpenCatalogueDb reads, for each kind, only the rows of its own
 * code in TPAR_CODE order.
 */
#include "analysis/foundation/ParamCodeTables.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamLists.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"

using analysis::CatalogueDbGlobals;
using analysis::GetParamText;
using analysis::InitParamTables;
using analysis::kParamAP;
using analysis::kParamAS;
using analysis::kParamAskTypeCount;
using analysis::kParamCA;
using analysis::kParamCL;
using analysis::kParamCT;
using analysis::kParamEA;
using analysis::kParamEK;
using analysis::kParamGR;
using analysis::kParamKindCount;
using analysis::kParamKP;
using analysis::kParamMD;
using analysis::kParamOT;
using analysis::kParamPC;
using analysis::kParamSA;
using analysis::kParamSC;
using analysis::kParamSG;
using analysis::kParamST;
using analysis::kParamTK;
using analysis::kParamYT;
using analysis::OpenCatalogueDb;
using analysis::ParamCodeTables;
using analysis::ResetParamTables;
using morvi::CurrentCatalogue;

namespace {

// The parameter kinds by index: the TPAR_TYPE code each one reads and its caption.
struct KindRow {
    // The kind's index constant, used to index the tables and the lists.
    int index;
    const char* code;
    const char* caption;
};
const KindRow kKinds[] = {
    {kParamCA, "CA", "Κατηγορία"},
    {kParamSC, "SC", "Υποκατηγορία"},
    {kParamGR, "GR", "Ομάδα Α"},
    {kParamSG, "SG", "Ομάδα Β"},
    {kParamAS, "AS", "Ομάδα Γ"},
    {kParamSA, "SA", "Ομάδα Δ"},
    {kParamMD, "MD", "Μοντέλο"},
    {kParamCT, "CT", "Τύπος"},
    {kParamCL, "CL", "Χρώμα"},
    {kParamPC, "PC", "Κατηγορία κοστολόγησης"},
    {kParamST, "ST", "Σετ παραγωγής"},
    {kParamTK, "TK", "Τρόπος κοστολόγησης"},
    {kParamYT, "YT", "Ύψος τοποθέτησης"},
    {kParamAP, "AP", "Άνοιγμα πόρτας"},
    {kParamEA, "EA", "Επιλεγμένο ανοιγμα πόρτας"},
    {kParamOT, "OT", "Τύπος ομαδοποίησης"},
    {kParamKP, "KP", "Τρόπος κοστ. υλικού"},
    {kParamEK, "EK", "Λίστες Εκτυπώσεων"},
};

TEST(ParamCodeTables, KindsCodesCaptionsAndAskTypes) {
    ResetParamTables();
    EXPECT_EQ(ParamCodeTables().codes[kParamMD], "");
    InitParamTables();
    // Ties kKinds to the number of kinds, so a kind added to the tables needs a row here.
    static_assert(std::size(kKinds) == kParamKindCount);
    for (const KindRow& kind : kKinds) {
        const auto i = static_cast<std::size_t>(kind.index);
        EXPECT_EQ(ParamCodeTables().codes[i], kind.code) << kind.index;
        EXPECT_EQ(ParamCodeTables().captions[i], kind.caption) << kind.index;
    }
    // Five ask-type captions; the one at index 0 is empty.
    const std::array<std::string, kParamAskTypeCount> askTypes = {
        "", "Απλό Ημιέτοιμο", "Ερώτηση σε κάθε εμφάνιση", "Ερώτηση σε κάθε μελέτη",
        "Ερώτηση για το σύνολο των μελετών"};
    EXPECT_EQ(ParamCodeTables().askTypeCaptions, askTypes);
    // Leaves the tables empty for later tests.
    ResetParamTables();
}

// Every kind's list holds the rows of its own code only: a catalogue with two rows of every
// code, each caption naming its code and position.
TEST(ParamCodeTables, EveryKindReadsTheRowsOfItsOwnCode) {
    // One catalogue row for TIM_ID 3, then a single multi-row TIMPARAM insert completed by the
    // loop below.
    std::string fixture =
        "INSERT INTO TIM_INFO VALUES (3, 'C3', 'Κατάλογος', '1', 978, 0);\n"
        "INSERT INTO TIMPARAM (TIM_ID, TPAR_TYPE, TPAR_LANG, TPAR_CODE, TPAR_DESR, TPAR_ST) "
        "VALUES ";
    for (const KindRow& kind : kKinds) {
        const std::string code = kind.code;
        // entered in reverse order of TPAR_CODE
        fixture += "(3, '" + code + "', 0, 2, '" + code + " 2', 1), ";
        fixture += "(3, '" + code + "', 0, 1, '" + code + " 1', 1)";
        // Ends the statement after the row of index kParamKindCount - 1, which relies on that kind
        // being the last row of kKinds.
        fixture += kind.index + 1 < kParamKindCount ? ", " : ";\n";
    }
    CatalogueTestFolder folder;
    ASSERT_TRUE(folder.MakeCatalogue(fixture));
    // The codes are filled before OpenCatalogueDb, which reads each kind's list by its code.
    InitParamTables();
    CurrentCatalogue().TIM_ID = 3;
    ASSERT_TRUE(OpenCatalogueDb());
    for (const KindRow& kind : kKinds) {
        SCOPED_TRACE(kind.code);
        EXPECT_EQ(
            CatalogueDbGlobals().ParamLists[static_cast<std::size_t>(kind.index)].RecordCount(), 2);
        EXPECT_EQ(GetParamText(kind.index, 1), std::string(kind.code) + " 1");
        EXPECT_EQ(GetParamText(kind.index, 2), std::string(kind.code) + " 2");
        // Code 3 lies beyond the two rows.
        EXPECT_EQ(GetParamText(kind.index, 3), "?????");
    }
    // No message was raised while opening.
    EXPECT_TRUE(folder.Ui().Record().empty());
}

} // namespace
