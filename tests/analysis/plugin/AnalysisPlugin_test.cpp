/*
 * Checks the analysis plug-in's root and its one state record. The free accessors must return
 * fields inside Root().State(), and Reset must clear a tool call's state while keeping values that
 * last for the library's life. Reset also picks the service side from the session's scripted flag:
 * scripted dialogs when the flag is on, Qt forms when it is off. The fixture tests run with
 * scripting on around Reset. The last test uses no fixture, so it starts unscripted and switches
 * the flag itself.
 */
#include "analysis/plugin/AnalysisPlugin.h"

#include <gtest/gtest.h>

#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/RegistrySettings.h"
#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "common/TransValueStream.h"
#include "platform/session/ScriptedSession.h"
#include "platform/ui/UiService.h"
#include "tests/analysis/plugin/AnalysisPluginTest.h"

using analysis::Analysis;
using analysis::AnalysisPlugin;
using analysis::ChooseObjectDialogs;
using analysis::Dialogs;
using analysis::Engine;
using analysis::FunSetVar;
using analysis::FunVarStore;
using analysis::InitParamTables;
using analysis::LastSpecIds;
using analysis::ParamCodeTables;
using analysis::Settings;
using analysis::VordDialogService;
using morvi::CurrentCatalogue;
using morvi::DataFolders;
using morvi::MsgButtons;
using morvi::MsgResult;
using morvi::Session;
using morvi::TransValueStream;
using morvi::Ui;

namespace {

using PluginState = AnalysisPluginTest;

// Comparing addresses shows that each free accessor returns the field inside Root().State()
// itself, not a separate object.
TEST_F(PluginState, TheAccessorsReachTheRootsOneStateRecord) {
    AnalysisPlugin& root = AnalysisPlugin::Root();
    EXPECT_EQ(&Analysis(), &root.State().foundation.analysis);
    EXPECT_EQ(&Settings(), &root.State().foundation.settings);
    EXPECT_EQ(&Engine(), &root.State().engine);
    EXPECT_EQ(&LastSpecIds(), &root.State().lastSpecIds);
    EXPECT_EQ(&TransValueStream(), &root.State().common.transValueStream);
    EXPECT_EQ(&DataFolders(), &root.State().common.dataFolders);
}

// Sets values of both kinds, resets, then checks each one. The work list, engine progress, the
// ΠΑΧΟΣ variable and the buffer position return to empty or zero. The total, profit, catalogue,
// folders, last ids and code tables keep what was set.
TEST_F(PluginState, ResetMakesTheToolCallsStateNewAndKeepsTheLibrarysLife) {
    // One tool call's state.
    Analysis().AnalyshWorkList.Add();
    Engine().AnalysisCompleted = -1;
    Engine().AnalCurrentIndex = 3;
    FunSetVar("ΠΑΧΟΣ", "1.8", 0, "ΠΑΧΟΣ");
    TransValueStream().TransBufferPos = 40;
    // The library's life: the total as last set is what the calculation answers.
    Analysis().AnalysisTotal = 125.5F;
    Settings().ProfitPercent = 12.5F;
    CurrentCatalogue().TIM_ID = 7;
    DataFolders().Files = "c:\\morvi\\files\\";
    LastSpecIds().LastModelId = 4;
    InitParamTables();

    AnalysisPlugin::Root().Reset();

    EXPECT_EQ(Analysis().AnalyshWorkList.Count(), 0);
    EXPECT_EQ(Engine().AnalysisCompleted, 0);
    EXPECT_EQ(Engine().AnalCurrentIndex, 0);
    EXPECT_FALSE(FunVarStore().Item("ΠΑΧΟΣ"));
    EXPECT_EQ(TransValueStream().TransBufferPos, 0);

    EXPECT_EQ(Analysis().AnalysisTotal, 125.5F);
    EXPECT_EQ(Settings().ProfitPercent, 12.5F);
    EXPECT_EQ(CurrentCatalogue().TIM_ID, 7);
    EXPECT_EQ(DataFolders().Files, "c:\\morvi\\files\\");
    EXPECT_EQ(LastSpecIds().LastModelId, 4);
    EXPECT_EQ(ParamCodeTables().codes[0], "CA");

    // Reset in TearDown keeps these library-life values, so they are cleared by hand here before
    // the next test can see them.
    Analysis().AnalysisTotal = 0;
    Settings().ProfitPercent = 0;
    CurrentCatalogue() = {};
    DataFolders() = {};
    LastSpecIds() = {};
}

// The fixture turned scripting on before Reset, so every dialog service has the scripted type. The
// queued Yes comes back from MsgBox, and the question text lands in the session's record.
TEST_F(PluginState, AScriptedSessionGetsTheScriptedSideAndItsQuestionsAreRecorded) {
    EXPECT_EQ(AnalysisPlugin::Services(), AnalysisPlugin::Side::Scripted);
    EXPECT_NE(dynamic_cast<analysis::ScriptedAnalysisDialogs*>(&Dialogs()), nullptr);
    EXPECT_NE(dynamic_cast<analysis::ScriptedVordDialogs*>(&VordDialogService()), nullptr);
    EXPECT_NE(dynamic_cast<analysis::ScriptedChooseObjectDialog*>(&ChooseObjectDialogs()), nullptr);
    Session().AnswerMsg(MsgResult::Yes);
    EXPECT_EQ(Ui().MsgBox("Συνέχεια;", MsgButtons::YesNo, ""), MsgResult::Yes);
    ASSERT_EQ(Session().Record().size(), 1u);
    EXPECT_EQ(Session().Record()[0].text, "Συνέχεια;");
}

// This is a plain TEST, so no fixture has turned scripting on, and the test must restore the flag
// itself. A second Reset after turning scripting on swaps Ui to the scripted one, showing that the
// side is chosen anew at each Reset.
TEST(PluginServices, WithAWindowAndNoScriptTheRootInstallsTheForms) {
    // The choice of the Qt side is the root's alone, made with every Reset().
    ASSERT_FALSE(Session().Scripted());
    AnalysisPlugin::Root().Reset();
    EXPECT_EQ(AnalysisPlugin::Services(), AnalysisPlugin::Side::Qt);
    EXPECT_NE(dynamic_cast<morvi::QtUi*>(&Ui()), nullptr);
    EXPECT_NE(dynamic_cast<analysis::QtAnalysisDialogs*>(&Dialogs()), nullptr);
    EXPECT_NE(dynamic_cast<analysis::QtVordDialogs*>(&VordDialogService()), nullptr);
    EXPECT_NE(dynamic_cast<analysis::QtChooseObjectDialog*>(&ChooseObjectDialogs()), nullptr);
    Session().SetScripted(true);
    AnalysisPlugin::Root().Reset();
    EXPECT_NE(dynamic_cast<morvi::ScriptedUi*>(&Ui()), nullptr);
    Session().SetScripted(false);
}

} // namespace
