#pragma once
// The analysis window over the demo solution of the demo host folder, catalogue 1 current, the
// fake host as the host, every question of the run answered by the scripted dialogs from the
// test's queue (QueueRunAnswers gives the demo run's answers in its order).
#include "analysis/dialogs/ScriptedVordDialogs.h"
#include "analysis/dialogs/VordDialogs.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/engine/ResultTreeCaptions.h"
#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/foundation/ScriptedAnalysisDialogs.h"
#include "analysis/window/AnalysisWindowDialog.h"
#include "analysis/window/ScriptedAnalysisWindow.h"
#include "common/PrintDatabase.h"
#include "platform/numbers/NumberText.h"
#include "tests/analysis/foundation/DemoHostFolder.h"
#include "tests/support/FakeHostSession.h"

#include <gtest/gtest.h>

class DemoRunTest : public testing::Test {
protected:
    void SetUp() override {
        Reset();
        ASSERT_TRUE(demo.LayOut());
        morvi::CurrentCatalogue().TIM_ID = 1;
        ASSERT_EQ(morvi::LoadCatalogueInfo(morvi::CurrentCatalogue(), "*", "1"), "OK");
        analysis::SetVordDialogs(&vordDialogs);
        analysis::SetDialogs(&analysisDialogs);
        analysis::SetWindowDialog(&window);
        analysis::Engine().AnalyshCommand =
            "DB=" + (demo.Host() / "solutions" / "demo.mdb").string() + "S=1";
    }
    void TearDown() override {
        analysis::SetVordDialogs(nullptr);
        analysis::SetDialogs(nullptr);
        analysis::SetWindowDialog(nullptr);
        Reset();
    }
    static void Reset() {
        analysis::ResetEngineState();
        analysis::ResetPrintList();
        analysis::ResetAnalysisState();
        analysis::ResetReportHeader();
        analysis::ResetClientIndex();
    }

    // The answers of a run over solution 1: the double base cabinet's changed material category
    // asks nothing again; then the structure parameters, the edge tape's colour and the
    // sub-structure items (runners, lighting, handles).
    void QueueRunAnswers() {
        demo.Ui().AnswerMsg(morvi::MsgResult::No);
        demo.Ui().AnswerDialog({"DParamDefineFrm", "", {}});
        demo.Ui().AnswerDialog({"DParamDefineFrm", "", {}});
        demo.Ui().AnswerDialog({"VordChooseNewProdPath", "OK", {{"Tree1", "MD0CT0CL2IDX1"}}});
        demo.Ui().AnswerDialog({"VordSVORDSelection", "", {{"Spread1", "10"}}});
        demo.Ui().AnswerDialog({"VordSVORDSelection", "", {{"Spread1", "111"}}});
        demo.Ui().AnswerDialog({"VordSVORDSelection", "", {{"Spread1", "100"}}});
    }

    DemoHostFolder demo;
    FakeHostSession host;
    analysis::ScriptedVordDialogs vordDialogs;
    analysis::ScriptedAnalysisDialogs analysisDialogs;
    analysis::ScriptedAnalysisWindow window;
};
