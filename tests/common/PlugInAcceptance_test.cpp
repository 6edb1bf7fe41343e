/*
 * Checks AcceptPlugIn, which offers a plugin of a given kind to the host and gathers the parent
 * window and, for analysis, the solution file and number. SetUp registers a window and hands its
 * handle and a solution to the fake host, and TearDown resets the window service after each test.
 * The UI recorder shows whether a message was shown, and the host's log shows which commands were
 * sent.
 */
#include "common/PlugInAcceptance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/session/WindowHandles.h"
#include "tests/support/FakeHostSession.h"
#include "tests/support/TestUi.h"

using host::FakeHost;
using host::FakeHostCommand;
using morvi::AcceptPlugIn;
using morvi::HostObjRecord;
using morvi::IsWindowEnabled;
using morvi::kToolRunRefused;
using morvi::MsgButtons;
using morvi::PlugInAcceptance;
using morvi::RegisterWindow;
using morvi::ResetWindowService;
using morvi::ScriptedBoxKind;
using morvi::WindowHandle;

namespace {

class PlugInAcceptanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = RegisterWindow();
        Host().SetMainWindow(window_);
        Host().SetSolutionDb("/λύσεις/Λύση 1.mdb");
        Host().SetSolutionNo(17);
    }
    void TearDown() override { ResetWindowService(); }
    static FakeHost& Host() { return FakeHostSession::Host(); }

    TestUi ui_;
    FakeHostSession host_;
    WindowHandle window_ = 0;
};

TEST_F(PlugInAcceptanceTest, EachPlugInAsksInItsOrderAndIsAcceptedWithoutAWord) {
    const struct {
        std::int32_t kind;
        std::vector<std::int32_t> commands;
    } cases[] = {{HostObjRecord::kKindAnalysis, {4, 6, 1, 2}},
                 {HostObjRecord::kKindWardrobe, {4, 6}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Cleared per case so that the exact command comparison sees only this call.
        Host().ClearLog();
        HostObjRecord record;
        record.SetObjPrice(99.0f); // left by the previous run: sent as it stands
        PlugInAcceptance acceptance = AcceptPlugIn(record, c.kind);

        EXPECT_TRUE(acceptance.accepted);
        EXPECT_EQ(Host().CommandNumbers(), c.commands);
        // Index 1 is command 6 in either order.
        const FakeHostCommand& offered = Host().Log()[1];
        EXPECT_EQ(offered.before->RecSize(), 244);
        EXPECT_EQ(offered.before->ObjKind(), c.kind);
        EXPECT_EQ(offered.before->HostAccept(), 0);
        EXPECT_EQ(offered.before->ObjPrice(), 99.0f);
        EXPECT_EQ(record, *offered.after); // the host filled the working record
        EXPECT_EQ(acceptance.ParentHWND, window_);
        bool analysis = c.kind == HostObjRecord::kKindAnalysis;
        // A wardrobe leaves the solution file empty and the number 0.
        EXPECT_EQ(acceptance.ParentClientFilename, analysis ? "/λύσεις/Λύση 1.mdb" : "");
        EXPECT_EQ(acceptance.ParentClientSolution, analysis ? 17 : 0);
        EXPECT_TRUE(ui_.Record().empty());
    }
}

TEST_F(PlugInAcceptanceTest, ARefusalShowsWrongPlugInVersionAndNothingElse) {
    Host().SetAccept(false);
    // Both kinds must refuse in the same way.
    for (std::int32_t kind : {HostObjRecord::kKindAnalysis, HostObjRecord::kKindWardrobe}) {
        SCOPED_TRACE(kind);
        ui_.Clear();
        Host().ClearLog();
        HostObjRecord record;
        EXPECT_FALSE(AcceptPlugIn(record, kind).accepted);

        ASSERT_EQ(ui_.Record().size(), 1U);
        EXPECT_EQ(ui_.Record()[0].kind, ScriptedBoxKind::Message);
        EXPECT_EQ(ui_.Record()[0].text, "Wrong Plug In Version");
        EXPECT_EQ(ui_.Record()[0].buttons, MsgButtons::Ok);
        // The parent window is still enabled after the refusal message.
        EXPECT_TRUE(IsWindowEnabled(window_));
        // Only the acceptance's own commands: nothing is added, listed or deleted.
        for (std::int32_t command : Host().CommandNumbers())
            EXPECT_TRUE(command == 1 || command == 2 || command == 4 || command == 6) << command;
    }
    // The refused result code is fixed at 1.
    EXPECT_EQ(kToolRunRefused, 1);
}

} // namespace
