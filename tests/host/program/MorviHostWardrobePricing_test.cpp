// A wardrobe priced by the analysis through morvi-host's headless mode on the demo host folder:
// the wardrobe made through the door-openings dialog and the editor, then the analysis of the
// solution (the demo kitchen and the wardrobe), whose export writes the wardrobe's parts into the
// print database and whose run prices every one of them from the demo catalogue.
#include <numeric>

#include "platform/db/Database.h"
#include "tests/host/program/MorviHostTest.h"

namespace {

// One opening of type 1, 60 cm wide, 280 cm high; the editor left with OK, the doors shown.
const char* const kCreate = "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Height=280\n"
                            "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
                            "tool ZOR - Brimo 25mm\n";

// The stored analysis of the demo kitchen alone (the demo session's).
constexpr double kKitchenTotal = 748.586;

// The price of the stored analysis that the objects step printed.
double StoredAnalysisPrice(const std::string& output) {
    const std::string stored = "2. analysis \"ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ZOR 7.3 Κουζίνες-Ντουλάπες)\" price ";
    const std::size_t at = output.find(stored);
    return at == std::string::npos ? -1 : std::stod(output.substr(at + stored.size()));
}

class MorviHostWardrobePricing : public MorviHostTest {};

TEST_F(MorviHostWardrobePricing, TheAnalysisPricesEveryPartOfANewWardrobe) {
    const HostRun run =
        RunScript(std::string(kCreate) + AnalysisScript(1) + "parts\nprintlist\nobjects\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("all steps passed"), std::string::npos) << run.output;

    // The export: every part the catalogue links, with the plug-in's own product codes
    // (carcass 0,4,4 "ΟΞΥΑ", door front 1,7,0 "700" with a thin lath edging).
    EXPECT_EQ(Count(run.output, " spec "), 25U) << run.output;
    EXPECT_EQ(Count(run.output, "  1 x 2.4.4.4.1.2 60 x 2.5 x 268.9 x 2.5 real 294.5 x 59.7 x 2.5 "
                                "x 0 spec 0,4,4\n"),
              2U)
        << run.output;
    EXPECT_NE(
        run.output.find("  1 x 2.5.9.4.1.2 0 x 0 x 0 x 2.5 real 266 x 60 x 1.8 x 0 spec 1,7,0\n"),
        std::string::npos)
        << run.output;

    // No part asks where it belongs: the only product path asked is the kitchen's edge tape.
    EXPECT_EQ(Count(run.output, "dialog VordChooseNewProdPath"), 1U) << run.output;

    // The wardrobe's lines of the materials list, each computed from the catalogue: boards per
    // square metre of their area rounded to three decimals, the rest per piece. Lines of
    // hardware the kitchen uses too (hinges, knob) are merged with the kitchen's; their wardrobe
    // share is in the total below.
    const struct {
        const char* line;
        double cost;
    } lines[] = {
        // two end uprights 294.5 x 59.7: 1.758 m2 x 21.9 (carcass colour, category 2)
        {"ΜΕΛΑΜΙΝΗ 25mm | ΑΠΟΧΡΩΣΗ ΞΥΛΟΥ ΟΞΥΑ | 2 | 77", 2 * 1.758 * 21.9},
        // bottom and top 60 x 59.7: 0.358 m2 each
        {"ΜΕΛΑΜΙΝΗ 25mm | ΑΠΟΧΡΩΣΗ ΞΥΛΟΥ ΟΞΥΑ | 2 | 15.68", 2 * 0.358 * 21.9},
        // plinth strips 50 x 8.5 (twice) and 60 x 9.6; cross strips 48 x 2.5
        {"ΜΕΛΑΜΙΝΗ 25mm | ΑΠΟΧΡΩΣΗ ΞΥΛΟΥ ΟΞΥΑ | 2 | 1.884", 2 * 0.043 * 21.9},
        {"ΜΕΛΑΜΙΝΗ 25mm | ΑΠΟΧΡΩΣΗ ΞΥΛΟΥ ΟΞΥΑ | 1 | 1.27", 0.058 * 21.9},
        {"ΜΕΛΑΜΙΝΗ 25mm | ΑΠΟΧΡΩΣΗ ΞΥΛΟΥ ΟΞΥΑ | 2 | 0.526", 2 * 0.012 * 21.9},
        // the back 262 x 60 of 8 mm board, 6.2 per m2
        {"ΝΟΒΟΠΑΝ 8mm |  | 1 | 9.746", 1.572 * 6.2},
        // the door 266 x 60: 1.596 m2 x 31.0 (plain bakelite, category 2)
        {"ΦΥΛΛΟ ΠΟΡΤΑΣ ΝΤΟΥΛΑΠΑΣ 18mm | ΛΕΥΚΑ ΠΗΧΑΚΙ ΛΕΠΤΟ | 1 | 49.476", 1.596 * 31.0},
        {"ΑΠΟΣΒΕΣΤΗΡΑΣ ΠΟΡΤΑΣ |  | 2 | 9.8", 2 * 4.9},
        {"ΤΑΚΑΚΙ ΜΕΝΤΕΣΕ |  | 5 | 2", 5 * 0.4},
        {"ΡΕΓΟΥΛΑΤΟΡΟΣ ΒΑΣΗΣ |  | 4 | 2.4", 4 * 0.6},
        {"ΦΥΡΑΜΙ ΝΤΟΥΛΑΠΑΣ |  | 9 | 3.15", 9 * 0.35},
    };
    for (const auto& line : lines) {
        EXPECT_NE(run.output.find("  " + std::string(line.line) + "\n"), std::string::npos)
            << line.line << "\n"
            << run.output;
    }
    // Five hinges at 2.35 and the knob at 3.6, in the kitchen's lines; the screws are free.
    const double wardrobe =
        std::accumulate(std::begin(lines), std::end(lines), 5 * 2.35 + 3.6,
                        [](double sum, const auto& line) { return sum + line.cost; });
    EXPECT_NEAR(wardrobe, 188.282, 0.002);

    // The stored analysis: the kitchen's total and the wardrobe's.
    EXPECT_NEAR(StoredAnalysisPrice(run.output), kKitchenTotal + wardrobe, 0.002) << run.output;
}

// A wardrobe whose stored stream was damaged in one byte (the length of its catalogue's name,
// byte 14 of its data: 225 for 30) cannot be priced. The analysis names it, once in the tool's
// use, as not part of a new analysis, and prices the kitchen as without it.
TEST_F(MorviHostWardrobePricing, ADamagedWardrobeIsNamedOnceAndLeftOutOfThePrice) {
    const HostRun made = RunScript(kCreate);
    ASSERT_EQ(made.status, 0) << made.output;
    {
        morvi::Database db; // the data is kept as hex digits: byte 14 is digits 29 and 30
        ASSERT_TRUE(db.Open(Solution().string()));
        ASSERT_EQ(db.Execute("UPDATE HostObjects SET Data = substr(Data, 1, 28) || 'e1' || "
                             "substr(Data, 31) WHERE ObjOrder = 1"),
                  1);
    }
    // The reload as the host opens refuses it; the analysis tells of it as the tool opens.
    const HostRun run =
        RunScript("answer msg Ok\nanswer msg Ok\n" + AnalysisScript(0) + "objects\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("all steps passed"), std::string::npos) << run.output;
    // One box: the reader's reason, then the wardrobe on a line of its own.
    const std::string leftOut = "message \"Σφάλμα: Τα δεδομένα της περιοχής μεταφοράς είναι "
                                "κατεστραμμένα ή ελλιπή ⏎ Η ντουλάπα \"BRIMO 25mm 2753 x 625\" "
                                "δεν μπορεί να διαβαστεί και δεν θα περιληφθεί σε νέα ανάλυση.\"";
    EXPECT_EQ(Count(run.output, leftOut), 1U) << run.output;
    EXPECT_EQ(Count(run.output, "Τα δεδομένα της περιοχής μεταφοράς"), 1U) << run.output;
    EXPECT_NEAR(StoredAnalysisPrice(run.output), kKitchenTotal, 0.002) << run.output;
}

TEST_F(MorviHostWardrobePricing, AKelebekCarcassIsPricedWithoutAQuestion) {
    // The sixth carcass colour of the dialog's list, "ΚΕΛΕΜΠΕΚΙ" (codes 1, 0, 6, 6).
    const std::string create =
        "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Height=280 Combo1=5\n"
        "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
        "tool ZOR - Brimo 25mm\n";
    const HostRun run = RunScript(create + AnalysisScript(1) + "parts\nprintlist\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("all steps passed"), std::string::npos) << run.output;
    EXPECT_EQ(Count(run.output, "  1 x 2.4.4.4.1.2 60 x 2.5 x 268.9 x 2.5 real 294.5 x 59.7 x 2.5 "
                                "x 0 spec 0,6,6\n"),
              2U)
        << run.output;
    EXPECT_EQ(Count(run.output, "dialog VordChooseNewProdPath"), 1U) << run.output;
    // The two end uprights, 1.758 m2, under the colour's own caption.
    EXPECT_NE(run.output.find("  ΜΕΛΑΜΙΝΗ 25mm | ΑΠΟΧΡΩΣΗ ΞΥΛΟΥ ΚΕΛΕΜΠΕΚΙ | 2 | "),
              std::string::npos)
        << run.output;
}

} // namespace
