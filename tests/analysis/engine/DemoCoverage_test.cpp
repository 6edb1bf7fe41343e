// The demo's design objects (the kitchen of solution 1 and the parts of the demo wardrobe in the
// print database) analysed over the demo catalogue reach every kind of work item, every
// redirection of links and sub-structure items, every question type of sub-structures, every
// grouping type and every costing method, so that the demo shows the whole engine at work.
#include <set>
#include <utility>

#include "analysis/engine/AddObjectsFromMorvi.h"
#include "analysis/engine/AddObjectsFromPrnDB.h"
#include "analysis/engine/AnalRunLoop.h"
#include "analysis/foundation/RegistrySettings.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"
#include "tests/analysis/foundation/DemoHostFolder.h"

using analysis::AnalyshClass;
using analysis::AnalyshWorkList;
using analysis::Engine;
using analysis::kItemMaterialLine;
using analysis::kItemStructureLink;
using analysis::kItemSubStructure;
using analysis::kItemSubStructureItem;

namespace {

class DemoCoverage : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(demo.LayOut());
        ASSERT_TRUE(demo.OpenCatalogue(1));
        // Every item the run processes, as the dispatcher takes it up.
        analysis::SetStatusTextHandler([this](std::string_view) {
            const std::shared_ptr<AnalyshClass> item =
                AnalyshWorkList().Item(Engine().AnalCurrentIndex);
            if (!item)
                return;
            kinds.insert(item->ctype);
            if (item->ctype == kItemStructureLink)
                linkRedirections.insert(item->TypeRedir);
            if (item->ctype == kItemSubStructureItem)
                itemRedirections.insert(item->TypeRedir);
            if (item->ctype == kItemSubStructure)
                questionTypes.insert(item->qtype);
        });
    }

    // The grouping type and costing method of every material line left by the run.
    void TakeMaterialLines() {
        for (const auto& item : AnalyshWorkList()) {
            if (item->ctype != kItemMaterialLine)
                continue;
            groupings.insert(item->yl_omad_type);
            costings.insert(item->yl_trop_kostol);
        }
    }

    DemoHostFolder demo;
    std::set<int> kinds, linkRedirections, itemRedirections, questionTypes, groupings, costings;
};

TEST_F(DemoCoverage, TheDemoObjectsUseEveryPartOfTheEngine) {
    // The kitchen: the changed specification is not asked again, the two parameters of the
    // structure keep their values, the edge tape's colour, then the three sub-structures whose
    // items are chosen (the handles with the handle profile, packed into stock lengths).
    User().AnswerMsg(morvi::MsgResult::No);
    Answer("DParamDefineFrm", "");
    Answer("DParamDefineFrm", "");
    Answer("VordChooseNewProdPath", "OK", {{"Tree1", "MD0CT0CL2IDX1"}});
    Answer("VordSVORDSelection", "", {{"Spread1", "10"}});
    Answer("VordSVORDSelection", "", {{"Spread1", "111"}});
    Answer("VordSVORDSelection", "", {{"Spread1", "101"}});
    std::string command = "DB=" + (demo.Host() / "solutions" / "demo.mdb").string() + "S=1";
    std::string caption;
    ASSERT_EQ(analysis::AddObjectsFromMorvi(command, caption), 0)
        << testing::PrintToString(Shown());
    EXPECT_EQ(Engine().AnalysisCompleted, -1);
    TakeMaterialLines();
    EXPECT_EQ(User().Pending(), 0U);

    // The wardrobe's parts: the accessories of its door, asked every time: the mirror.
    User().Clear();
    Engine().AnalCurrentIndex = 0;
    AnalyshWorkList() = analysis::AnalyshCollection();
    Answer("VordSVORDSelection", "", {{"Spread1", "01"}});
    analysis::AddObjectsFromPrnDB();
    analysis::FunResetVars();
    analysis::FunOpenCatalogue();
    EXPECT_EQ(analysis::AnalRunLoop(), 0) << testing::PrintToString(Shown());
    TakeMaterialLines();
    EXPECT_EQ(Shown(), std::vector<std::string>{"[VordSVORDSelection]"});
    EXPECT_TRUE(vordDialogs.Failures().empty());

    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 7, 8}));
    EXPECT_EQ(linkRedirections, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(itemRedirections, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(questionTypes, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(groupings, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(costings, (std::set<int>{-2, -1, 0, 1, 2}));
}

} // namespace
