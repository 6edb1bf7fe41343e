// KADExecuteTool against the fake host: the refusal, and the analysis of the demo solution
// stored in its place among the solution's objects.
#include "analysis/plugin/AnalysisToolFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/engine/EngineState.h"
#include "analysis/plugin/DLLClass.h"
#include "analysis/window/AnalysisWindowDialog.h"
#include "analysis/window/ScriptedAnalysisWindow.h"
#include "platform/numbers/NumberText.h"
#include "platform/session/ScriptedSession.h"
#include "platform/session/WindowHandles.h"
#include "tests/analysis/foundation/ChooseCatTestSolution.h"
#include "tests/analysis/foundation/DemoHostFolder.h"
#include "tests/analysis/plugin/AnalysisPluginTest.h"
#include "tests/support/FakeHostSession.h"

using analysis::DLLClass;
using host::FakeHost;
using host::FakeHostObject;
using morvi::HostObjRecord;
using morvi::MsgResult;
using morvi::Session;

namespace {

constexpr const char* kUid1 = "6F1C2A10-7B3D-4E55-9A21-3C0D5E7F9A01";
constexpr const char* kUid2 = "0B7E4D22-19C6-4A0F-8E3B-2D4F6A8C0E12";

// A window that counts how often it was disabled.
class CountingWindow : public morvi::WindowTarget {
public:
    explicit CountingWindow(int& disabled) : disabled_(disabled) {}
    bool Alive() const override { return true; }
    void SetEnabled(bool enable) override {
        if (!enable)
            ++disabled_;
        enabled_ = enable;
    }
    bool Enabled() const override { return enabled_; }
    void Focus() override {}
    const void* Native() const override { return this; }

private:
    int& disabled_;
    bool enabled_ = true;
};

class ToolFlow : public AnalysisPluginTest {
protected:
    FakeHostSession session;
    static FakeHost& Host() { return FakeHostSession::Host(); }
};

TEST_F(ToolFlow, AHostThatRefusesTheRecordGetsOneBoxAndAnswerOne) {
    int disabled = 0;
    Host().SetMainWindow(morvi::RegisterWindowTarget(std::make_unique<CountingWindow>(disabled)));
    Host().SetAccept(false);
    Session().AnswerMsg(MsgResult::Ok);

    EXPECT_EQ(DLLClass().KADExecuteTool(), 1);

    EXPECT_EQ(Host().CommandNumbers(), (std::vector<std::int32_t>{4, 6, 1, 2}));
    ASSERT_EQ(Session().Record().size(), 1U);
    EXPECT_EQ(Session().Record()[0].text, "Wrong Plug In Version");
    EXPECT_EQ(disabled, 0);
    EXPECT_TRUE(Session().Failures().empty());
}

// The demo solution with a stored analysis of its catalogue, and a wardrobe and an analysis of
// the second catalogue, which the solution therefore still uses.
class DemoToolFlow : public ToolFlow {
protected:
    void SetUp() override {
        ToolFlow::SetUp();
        ASSERT_TRUE(demo.LayOut());
        Host().SetSolutionDb((demo.Host() / "solutions" / "demo.mdb").string());
        Host().SetSolutionNo(1);
        Host().SetMainWindow(
            morvi::RegisterWindowTarget(std::make_unique<CountingWindow>(disabled)));
        HostObjRecord record;
        record.SetRecSize(static_cast<std::int32_t>(HostObjRecord::kSize));
        record.SetObjKind(HostObjRecord::kKindAnalysis);
        record.SetObjTitle("older");
        oldId = Host().AddObject(record, choosecat::AnalysisHead(kUid1));
        record.SetObjTitle("other catalogue");
        otherId = Host().AddObject(record, choosecat::AnalysisHead(kUid2));
        record.SetObjKind(HostObjRecord::kKindWardrobe);
        record.SetObjTitle("wardrobe");
        Host().AddObject(record, choosecat::WardrobeHead("BRMV1.00.005", "ZOR 7.2", kUid2));
        analysis::SetWindowDialog(&window); // in place of the root's, to read what it showed
    }
    void TearDown() override {
        analysis::SetWindowDialog(nullptr);
        ToolFlow::TearDown();
    }

    // The answers of one run over the demo solution, after the catalogue choice and the window.
    // A later run of the same window is not asked again for the lighting, which the catalogue
    // asks at the next set of orders.
    static void QueueRun(bool offeredTheStoredOne, bool laterRun = false) {
        if (offeredTheStoredOne)
            Session().AnswerDialog({"VordShowOlderAnalysh", "DOAGAIN", {}});
        Session().AnswerMsg(MsgResult::No);
        Session().AnswerDialog({"DParamDefineFrm", "", {}});
        Session().AnswerDialog({"DParamDefineFrm", "", {}});
        Session().AnswerDialog({"VordChooseNewProdPath", "OK", {{"Tree1", "MD0CT0CL2IDX1"}}});
        Session().AnswerDialog({"VordSVORDSelection", "", {{"Spread1", "10"}}});
        if (!laterRun)
            Session().AnswerDialog({"VordSVORDSelection", "", {{"Spread1", "111"}}});
        Session().AnswerDialog({"VordSVORDSelection", "", {{"Spread1", "100"}}});
    }
    static void QueueChoiceAndWindow(const std::string& tag) {
        Session().AnswerDialog({"ChooseCat2Analyse", "OK", {{"List1", kUid1}}});
        Session().AnswerDialog(
            {"Vord_ShowOneObjAnalysh", tag, {{"Toolbar1", "DoAnalyze"}, {"TreeView2", "ec52"}}});
    }

    // A wardrobe of the catalogue damaged after its analysis was stored: the length of its
    // catalogue's name is 31 for 30.
    static void AddDamagedWardrobe() {
        std::vector<std::uint8_t> damaged =
            choosecat::WardrobeHead("BRMV1.00.005", "ZOR 7.3 Κουζίνες-Ντουλάπες", kUid1);
        damaged[14] = 0x1f;
        HostObjRecord record;
        record.SetRecSize(static_cast<std::int32_t>(HostObjRecord::kSize));
        record.SetObjKind(HostObjRecord::kKindWardrobe);
        record.SetObjTitle(kDamaged);
        Host().AddObject(record, damaged);
    }
    // What the boxes shown said of the damaged wardrobe, in order.
    static std::vector<std::string> ToldOfTheDamagedWardrobe() {
        std::vector<std::string> told;
        for (const morvi::ScriptedBox& box : Session().Record())
            if (box.text.find(kDamaged) != std::string::npos)
                told.push_back(box.text.substr(box.text.find('\r') + 1));
        return told;
    }
    static constexpr const char* kDamaged = "BRIMO 25mm 2561 x 1525";

    DemoHostFolder demo;
    analysis::ScriptedAnalysisWindow window;
    int disabled = 0;
    std::int32_t oldId = 0;
    std::int32_t otherId = 0;
};

TEST_F(DemoToolFlow, TheRunIsStoredInPlaceOfTheCataloguesOlderAnalysis) {
    QueueChoiceAndWindow("OK");
    QueueRun(true);

    EXPECT_EQ(DLLClass().KADExecuteTool(), 0);

    EXPECT_TRUE(Session().Failures().empty()) << Session().Failures().front();
    EXPECT_EQ(Session().Pending(), 0U);
    EXPECT_TRUE(Host().Notes().empty()) << Host().Notes().front();
    EXPECT_EQ(disabled, 1);
    EXPECT_TRUE(Host().MainWindowEnabled());
    EXPECT_TRUE(Host().MainWindowFocused());
    EXPECT_EQ(Host().FindObject(oldId), nullptr);
    EXPECT_NE(Host().FindObject(otherId), nullptr);
    const std::vector<FakeHostObject> analyses = Host().ObjectsOfKind(HostObjRecord::kKindAnalysis);
    ASSERT_EQ(analyses.size(), 2U);
    const HostObjRecord& stored = analyses[1].record;
    EXPECT_EQ(stored.ObjTitle(), "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ZOR 7.3 Κουζίνες-Ντουλάπες)");
    EXPECT_EQ(stored.CatalogueId(), -2);
    EXPECT_EQ(stored.ObjAttr(), static_cast<std::int32_t>(0x80000008U));
    EXPECT_EQ(stored.CurrencyCode(), 978);
    EXPECT_EQ(stored.EditFunc(), "KADXObjEdit");
    EXPECT_EQ(stored.DelFunc(), "KADXObjDel");
    EXPECT_EQ(stored.LoadFunc(), "KADXObjLoad");
    EXPECT_GT(analyses[1].data.size(), 100U);
    // The total stored is the grand total the window showed for the materials list.
    ASSERT_EQ(window.Record().size(), 1U);
    const std::string tree = window.Record()[0].values.at("TreeView1");
    EXPECT_EQ(tree.substr(0, tree.find('\n')),
              "ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ(Γενικό Σύνολο: " + morvi::SingleText(stored.ObjPrice()) +
                  ")  [folder]");
    EXPECT_GT(stored.ObjPrice(), 0.0F);
}

TEST_F(DemoToolFlow, CancelLeavesTheSolutionAsItWas) {
    const std::vector<FakeHostObject> before = Host().Objects();
    QueueChoiceAndWindow("CANCEL");
    QueueRun(true);

    EXPECT_EQ(DLLClass().KADExecuteTool(), 1);

    EXPECT_TRUE(Session().Failures().empty()) << Session().Failures().front();
    ASSERT_EQ(Host().Objects().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Host().Objects()[i].record, before[i].record);
        EXPECT_EQ(Host().Objects()[i].data, before[i].data);
    }
    EXPECT_TRUE(Host().MainWindowEnabled());
}

// A wardrobe damaged after the catalogue's analysis was stored: the tool names it as it opens,
// before the user chooses in the window between the stored analysis ("DOLAST"), made before the
// damage and so perhaps holding the wardrobe, and a new one. What the box says of an analysis
// holds of either: the wardrobe cannot be read and no new analysis takes it up. The stored
// analysis is shown without a word more, and kept.
TEST_F(DemoToolFlow, ADamagedWardrobeIsNamedTrulyOfTheStoredAnalysisShown) {
    AddDamagedWardrobe();
    const FakeHostObject older = *Host().FindObject(oldId);
    Session().AnswerMsg(MsgResult::Ok);
    QueueChoiceAndWindow("OK");
    Session().AnswerDialog({"VordShowOlderAnalysh", "DOLAST", {}});

    EXPECT_EQ(DLLClass().KADExecuteTool(), 1); // no run: nothing stored

    EXPECT_TRUE(Session().Failures().empty()) << Session().Failures().front();
    EXPECT_EQ(Session().Pending(), 0U);
    EXPECT_EQ(ToldOfTheDamagedWardrobe(),
              std::vector<std::string>{"Η ντουλάπα \"BRIMO 25mm 2561 x 1525\" δεν μπορεί να "
                                       "διαβαστεί και δεν θα περιληφθεί σε νέα ανάλυση."});
    const FakeHostObject* kept = Host().FindObject(oldId);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->record, older.record);
    EXPECT_EQ(kept->data, older.data);
}

// The damaged wardrobe on the window's roads: the opening's box speaks for a first run that
// follows it; every later run names it once, and so does a run after the stored analysis was
// shown, which may hold it. The last run is stored with OK, and offered by the next road.
TEST_F(DemoToolFlow, ADamagedWardrobeIsNamedOnceInEachRunItsOpeningDoesNotSpeakFor) {
    const struct {
        const char* road;
        const char* offer;      // the answer to the offer of the stored analysis
        std::vector<bool> runs; // the window's runs, in order: whether each names the wardrobe
    } roads[] = {
        {"the stored analysis shown, then a run", "DOLAST", {true}},
        {"a first run", "DOAGAIN", {false}},
        {"a first run, then another", "DOAGAIN", {false, true}},
    };
    AddDamagedWardrobe();
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        ASSERT_TRUE(demo.LayOut()); // no answer remembered by an earlier road
        Session().Clear();
        Session().AnswerMsg(MsgResult::Ok); // the opening's box
        Session().AnswerDialog({"ChooseCat2Analyse", "OK", {{"List1", kUid1}}});
        // "Ανάλυση" once for each run, and once more when the first press shows the stored one.
        std::string presses = "DoAnalyze";
        const bool shown = std::string(road.offer) == "DOLAST";
        for (std::size_t press = 1; press < road.runs.size() + (shown ? 1 : 0); ++press)
            presses += ",DoAnalyze";
        Session().AnswerDialog(
            {"Vord_ShowOneObjAnalysh", "OK", {{"Toolbar1", presses}, {"TreeView2", "ec52"}}});
        Session().AnswerDialog({"VordShowOlderAnalysh", road.offer, {}});
        std::vector<std::string> told{"Η ντουλάπα \"BRIMO 25mm 2561 x 1525\" δεν μπορεί να "
                                      "διαβαστεί και δεν θα περιληφθεί σε νέα ανάλυση."};
        for (std::size_t run = 0; run < road.runs.size(); ++run) {
            if (road.runs[run]) {
                Session().AnswerMsg(MsgResult::Ok);
                told.push_back("Η ντουλάπα \"BRIMO 25mm 2561 x 1525\" δεν περιλαμβάνεται σε αυτή "
                               "την ανάλυση.");
            }
            QueueRun(false, run > 0);
        }

        EXPECT_EQ(DLLClass().KADExecuteTool(), 0); // the last run stored

        EXPECT_TRUE(Session().Failures().empty()) << Session().Failures().front();
        EXPECT_EQ(Session().Pending(), 0U);
        EXPECT_EQ(ToldOfTheDamagedWardrobe(), told);
    }
}

TEST_F(DemoToolFlow, AWindowLeftWithOkWithoutARunStoresNothing) {
    const std::size_t before = Host().Objects().size();
    Session().AnswerDialog({"ChooseCat2Analyse", "OK", {{"List1", kUid1}}});
    Session().AnswerDialog({"Vord_ShowOneObjAnalysh", "OK", {}});
    analysis::Engine().AnalysisCompleted = -1; // as an earlier call could have left it

    EXPECT_EQ(DLLClass().KADExecuteTool(), 1);
    EXPECT_EQ(Host().Objects().size(), before);
    EXPECT_TRUE(Session().Failures().empty()) << Session().Failures().front();
}

} // namespace
