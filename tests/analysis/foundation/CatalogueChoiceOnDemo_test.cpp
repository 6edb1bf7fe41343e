// The catalogue choice on the demo host folder: the demo solution database and both demo
// catalogues, with wardrobes and stored analyses held by the fake host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/foundation/ChooseCat2AnalyseLoad.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/ChooseCatTestSolution.h"
#include "tests/analysis/foundation/DemoHostFolder.h"
#include "tests/support/FakeHostSession.h"

using analysis::AnalyseCatalogueAnswer;
using analysis::CatalogueActivation;
using analysis::CatalogueChoiceActivation;
using analysis::CatalogueChoiceAnswer;
using analysis::CatalogueChoiceList;
using analysis::CatalogueListItem;
using analysis::CatalogueState;
using analysis::LoadCatalogueChoice;
using morvi::Database;
using morvi::FitWidth;
using morvi::HostObjRecord;
using morvi::LeftChars;
using morvi::ResetNumberSettings;
using morvi::Trim;

namespace {

using namespace choosecat;
using State = CatalogueState;

const std::string kUid73 = "6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01";
const std::string kUid72 = "0B7E4D22-19C6-4A0F-8E3B-2D4F6A8C0E12"; // marked Prev72Def
const std::string kName73 = "ZOR 7.3 Κουζίνες-Ντουλάπες";
const std::string kName72 = "ZOR 7.2 Κουζίνες";

class CatalogueChoiceOnDemo : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo_.LayOut());
        ResetNumberSettings(); // the demo registry's decimal separator ","
    }
    void TearDown() override { ResetNumberSettings(); }

    bool Load(std::int32_t solution) {
        const std::string path = (demo_.Host() / "solutions" / "demo.mdb").string();
        return LoadCatalogueChoice(path, solution, enumRecord_, list_);
    }

    std::vector<std::string> Messages() { return demo_.Ui().Texts(); }

    DemoHostFolder demo_;
    FakeHostSession host_;
    HostObjRecord enumRecord_;
    CatalogueChoiceList list_;
};

TEST_F(CatalogueChoiceOnDemo, SolutionDatabaseHoldsTheHostsTables) {
    Database solution;
    ASSERT_TRUE(solution.Open((demo_.Host() / "solutions" / "demo.mdb").string(), true));
    for (const char* table : {"CustomerData", "SolutionData", "TimObj", "TimData", "CL_Changes"}) {
        EXPECT_TRUE(solution.TableExists(table)) << table;
    }
    Database print;
    ASSERT_TRUE(print.Open((demo_.Host() / "files" / "prndb.mdb").string(), true));
    for (const char* table : {"prn1", "TimObjs"}) {
        EXPECT_TRUE(print.TableExists(table)) << table;
    }
}

// Each demo solution uses one catalogue, which has structure links: it is taken at once.
TEST_F(CatalogueChoiceOnDemo, EachSolutionsSingleCatalogueIsTakenAtOnce) {
    const struct {
        std::int32_t solution;
        std::string name;
        std::string uid;
    } cases[] = {{1, kName73, kUid73}, {2, kName72, kUid72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solution);
        ASSERT_TRUE(Load(c.solution));
        ASSERT_EQ(list_.Entries().size(), 1u);
        EXPECT_EQ(Trim(list_.Entries()[0].Name), c.name);
        EXPECT_EQ(list_.Entries()[0].State, State::Analysable);
        EXPECT_EQ(CatalogueChoiceActivation(list_.List1Items().size()),
                  CatalogueActivation::Analyse);
        EXPECT_EQ(AnalyseCatalogueAnswer(list_, list_.List1Items()[0].Position),
                  (CatalogueChoiceAnswer{"OK", FitWidth(c.uid, 36)}));
    }
    EXPECT_TRUE(Messages().empty());
}

// The kitchen of solution 1 beside an older wardrobe (catalogue of older data), with stored
// analyses of both catalogues, one of the older version, and one of a catalogue no longer used.
TEST_F(CatalogueChoiceOnDemo, WardrobesAndStoredAnalysesOfBothCatalogues) {
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", kName73, kUid73));
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.001"));
    const std::int32_t of73 = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUid73), 1250.5f);
    const std::int32_t older =
        ChooseCatTestSolution::AddAnalysis(AnalysisHead("", "VORD_ZORV1.00.000"), 830);
    const std::int32_t stale =
        ChooseCatTestSolution::AddAnalysis(AnalysisHead("11111111-2222-3333-4444-555555555555"), 9);

    ASSERT_TRUE(Load(1));
    ASSERT_EQ(list_.Entries().size(), 2u);
    // The name with its price is cut to the 30 characters of a name.
    EXPECT_EQ(list_.Entries()[0].Name, LeftChars(kName73 + " (1250,5)", 30));
    EXPECT_EQ(list_.Entries()[0].State, State::Analysed);
    EXPECT_EQ(Trim(list_.Entries()[1].Name), kName72 + " (830)");
    EXPECT_EQ(list_.Entries()[1].Uid, FitWidth(kUid72, 36));
    EXPECT_EQ(list_.Entries()[1].State, State::Analysed);
    EXPECT_EQ(list_.List1Items(),
              (std::vector<CatalogueListItem>{{kName72 + " (830)", 2},
                                              {LeftChars(kName73 + " (1250,5)", 30), 1}}));
    EXPECT_EQ(CatalogueChoiceActivation(list_.List1Items().size()), CatalogueActivation::Wait);

    EXPECT_TRUE(ChooseCatTestSolution::Holds(of73));
    EXPECT_TRUE(ChooseCatTestSolution::Holds(older));
    EXPECT_FALSE(ChooseCatTestSolution::Holds(stale));
    EXPECT_TRUE(Messages().empty());
}

} // namespace
