// The catalogue choice and the solution's stored wardrobes whose catalogue is not installed: a
// catalogue that is not installed cannot be analysed, whichever object names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/foundation/ChooseCat2AnalyseLoad.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/ChooseCatTestSolution.h"

using analysis::CatalogueActivation;
using analysis::CatalogueChoiceActivation;
using analysis::CatalogueChoiceEntry;
using analysis::CatalogueListItem;
using analysis::CatalogueState;
using morvi::FitWidth;
using morvi::kNoCataloguesMessage;
using morvi::Trim;

namespace {

using namespace choosecat;
using State = CatalogueState;

constexpr std::int32_t kSolution = 6;

class CatalogueChoiceWardrobes : public ChooseCatSolutionTest {
protected:
    bool Load() { return LoadSolution(kSolution); }
};

TEST_F(CatalogueChoiceWardrobes, WardrobeOfACatalogueNotInstalledIsNotAnalysable) {
    ASSERT_TRUE(solution.AddRow(kSolution, kUidA, "Κατάλογος Α"));
    // Two wardrobes of a catalogue that is not installed here, and its stored analysis.
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Άγνωστος", kUidMissing));
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Άγνωστος", kUidMissing));
    const std::int32_t analysis = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidMissing), 40);
    ASSERT_TRUE(Load());

    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[0].State, State::Analysable);
    const CatalogueChoiceEntry& missing = list.Entries()[1];
    EXPECT_EQ(Trim(missing.Name), "Άγνωστος");
    EXPECT_EQ(missing.Uid, FitWidth(kUidMissing, 36));
    EXPECT_EQ(missing.State, State::NotAnalysable);
    EXPECT_FALSE(missing.Installed);
    EXPECT_EQ(list.List1Items(), (std::vector<CatalogueListItem>{{"Κατάλογος Α", 1}}));
    EXPECT_EQ(list.List2Items(), (std::vector<CatalogueListItem>{{"Άγνωστος", 2}}));
    // The one analysable catalogue is taken at once; the other is never answered.
    EXPECT_EQ(CatalogueChoiceActivation(list.List1Items().size()), CatalogueActivation::Analyse);
    // Its stored analysis stays (the catalogue is in use); the fault is reported once.
    EXPECT_TRUE(ChooseCatTestSolution::Holds(analysis));
    EXPECT_EQ(solution.Messages(),
              std::vector<std::string>{std::string(kNoCataloguesMessage) + "\r"});
}

TEST_F(CatalogueChoiceWardrobes, WardrobesOfInstalledCataloguesAreAnalysableWithoutAMessage) {
    // Catalogue Β has no structure links: a wardrobe's catalogue is not counted.
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Κατάλογος Β", kUidB));
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.000")); // older: the default
    ASSERT_TRUE(Load());
    ASSERT_EQ(list.Entries().size(), 2u);
    for (const CatalogueChoiceEntry& entry : list.Entries()) {
        SCOPED_TRACE(entry.Name);
        EXPECT_EQ(entry.State, State::Analysable);
        EXPECT_TRUE(entry.Installed);
    }
    EXPECT_EQ(Trim(list.Entries()[1].Name), "Παλιός 7.2");
    EXPECT_TRUE(solution.Messages().empty());
}

} // namespace
