/*
 * Checks the setup window against fake probes and a recording starter: its name, title, geometry
 * and painted gradient, then a full run from showing it until it closes. The message answers are
 * queued on the test UI before the run starts. The run's result and the copied files are read only
 * after the window has hidden itself.
 */
#include "installer/forms/SetupWindow.h"
#include "tests/installer/InstallerFakes.h"
#include "tests/support/SetupFixture.h"
#include "tests/support/TestUi.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using morvi::MsgResult;

namespace {

class SetupWindowTest : public ::testing::Test {
protected:
    SetupFixture fixture_;
    TestUi ui_;
    FakeProbes probes_;
    RecordingStarter starter_;
    // Members are built in declaration order, so the window must stay after the fixture, probes
    // and starter it is given.
    installer::SetupWindow window_{fixture_.SourceFolder(), {probes_, starter_}};
};

} // namespace

TEST_F(SetupWindowTest, PaintsAGradientFromBlueToBlack) {
    EXPECT_EQ(window_.objectName(), "TX#010");
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Εγκατάσταση Εργαλείων"));
    EXPECT_EQ(window_.geometry(), QRect(5, 5, 800, 600));
    const QImage image = window_.grab().toImage();
    ASSERT_EQ(image.height(), 600);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    // Row 300 is half of 600, so blue is about half of 255, whatever the column.
    EXPECT_EQ(image.pixel(799, 300), qRgb(0, 0, 127));
    EXPECT_EQ(image.pixel(400, 599), qRgb(0, 0, 0));
}

TEST_F(SetupWindowTest, RunsTheInstallationOnceShownMaximisedAndThenCloses) {
    // One answer is queued for each of the two messages the run shows.
    ui_.AnswerMsg(MsgResult::Ok);
    ui_.AnswerMsg(MsgResult::Ok);
    window_.ShowAndStart();
    EXPECT_TRUE(window_.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(ui_.Record().empty()); // the installation waits for the posted command
    // The run goes on in the event loop, so the test waits up to 10000 ms for the window to hide
    // itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_.isVisible(); }, 10000));
    EXPECT_TRUE(window_.Result().done);
    EXPECT_EQ(ui_.Texts(), (std::vector<std::string>{"Πιέστε Ok για να ξεκινήσει η εγκατάσταση",
                                                     "Η εγκατάσταση ολοκληρώθηκε"}));
    EXPECT_TRUE(std::filesystem::exists(fixture_.TargetFolder() / "dao350.dll"));
}
