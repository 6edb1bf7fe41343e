// The stand-in host's window on a demo host folder with the real plug-ins: wardrobes made
// through the plug-in's tool (its dialogs answered by the scripted session) show in the 3D
// view, in solution order, and go with their deletion; without OpenGL the view says why once
// and the window goes on listing.
#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/StandInHost.h"
#include "host/forms/HostWindow.h"
#include "host/forms/SolutionView.h"
#include "platform/bridge/Node3D.h"
#include "platform/scene/Scene.h"
#include "platform/session/ScriptedSession.h"
#include "tests/host/RefusingSolution.h"
#include "tests/support/SceneImages.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestUi.h"

namespace {

const char* const kNoGlChild = "MORVI_HOST_WINDOW_NO_GL";

class HostWindowTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string command = (SourceFolder() / "scripts" / "make-demo-folder").string() +
                                    " '" + Folder().string() + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        unsetenv("MORVI_REGISTRY"); // the host points it at the folder's registry file
        morvi::Session().SetScripted(true);
        host::HostSettings settings;
        settings.mainFolder = Folder().string();
        settings.plugInFolder = MORVI_PLUGIN_DIR;
        std::string error;
        ASSERT_TRUE(host_.Open(settings, error)) << error;
        host_.ReloadWardrobes();
    }
    void TearDown() override { unsetenv("MORVI_REGISTRY"); }

    std::filesystem::path Folder() const { return dir_ / "demo-host"; }

    // Runs the wardrobe tool from the window's menu, its dialogs answered: one opening of
    // type 1, 60 cm wide, 280 cm high, the editor left with OK.
    static void CreateWardrobe(host::HostWindow& window) {
        morvi::Session().AnswerDialog(
            {"Brimo_ChooseDoorType", "OK", {{"Rows", "1 60"}, {"Height", "280"}}});
        morvi::Session().AnswerDialog({"BrimoMainFrm", "OK", {{"ShowDoorsFL", "1"}}});
        Action(window, "ZOR - Brimo 25mm")->trigger();
    }

    static QAction* Action(host::HostWindow& window, const QString& text) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        static QAction none;
        return &none;
    }

    static std::size_t ObjectCount() { return host::FakeHost::Instance().Objects().size(); }

    TempDir dir_;
    TestUi ui_;
    host::StandInHost host_;
};

// How many pixels of the image differ from its top left corner (the background).
int DrawnPixels(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    int drawn = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, row) != background ? 1 : 0;
    }
    return drawn;
}

// Where the view shows an object: the middle of its pick region, in the view's own points.
QPoint ShownAt(const host::SolutionView& view, std::size_t position) {
    const scenetest::Region region =
        scenetest::RegionOf(morvi::PickSceneImage(), std::int32_t(position));
    if (region.count == 0)
        return {-1, -1};
    return {view.width() - 1 - int(region.CentreX()), int(region.CentreRow())};
}

TEST_F(HostWindowTest, AWardrobeShowsInTheViewFromItsCreationUntilItsDeletion) {
    host::HostWindow window(host_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(morvi::SceneOpen(morvi::kViewScene)) << morvi::SceneFault();

    CreateWardrobe(window);
    const std::size_t position = ObjectCount();
    ASSERT_GE(position, 1U);
    const std::int32_t id = host::FakeHost::Instance().Objects().back().id;
    ASSERT_EQ(host_.ObjectNodes().count(id), 1U);
    const std::int32_t root = host_.ObjectNodes().at(id);
    ASSERT_FALSE(window.View3D->Shown().empty());
    const host::ShownObject& shown = window.View3D->Shown().back();
    EXPECT_EQ(shown.position, position);
    EXPECT_EQ(shown.root, root);
    EXPECT_FLOAT_EQ(shown.dimX, 625);
    EXPECT_FLOAT_EQ(shown.dimZ, 2753);

    // Drawn, shown, and named by a click.
    EXPECT_GT(DrawnPixels(window.View3D->grab().toImage()), 1000);
    const QPoint at = ShownAt(*window.View3D, position);
    ASSERT_NE(at, QPoint(-1, -1));
    EXPECT_EQ(window.View3D->ObjectAt(at), position);
    window.ObjectList->clearSelection();
    QTest::mouseClick(window.View3D, Qt::LeftButton, {}, at);
    EXPECT_EQ(window.ObjectList->currentRow(), int(position) - 1);

    // Deleted: the host destroys the tree and the view no longer draws it.
    morvi::Session().AnswerMsg(morvi::MsgResult::Ok);
    Action(window, QStringLiteral("Διαγραφή"))->trigger();
    EXPECT_EQ(ObjectCount(), position - 1);
    EXPECT_FALSE(morvi::NodeExists(root));
    for (const host::ShownObject& object : window.View3D->Shown())
        EXPECT_NE(object.root, root);
    EXPECT_EQ(scenetest::RegionOf(morvi::PickSceneImage(), std::int32_t(position)).count, 0);
    if (window.View3D->Shown().empty()) {
        EXPECT_EQ(DrawnPixels(morvi::ShownSceneImage()), 0);
    }
}

TEST_F(HostWindowTest, WardrobesStandFromLeftToRightInSolutionOrderAndStayAfterAReload) {
    host::HostWindow window(host_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(morvi::SceneOpen(morvi::kViewScene)) << morvi::SceneFault();
    CreateWardrobe(window);
    CreateWardrobe(window);
    const std::size_t second = ObjectCount();
    ASSERT_GE(second, 2U);
    const QPoint first = ShownAt(*window.View3D, second - 1);
    const QPoint last = ShownAt(*window.View3D, second);
    ASSERT_NE(first, QPoint(-1, -1));
    ASSERT_NE(last, QPoint(-1, -1));
    EXPECT_LT(first.x(), last.x());

    // A reload builds the tree anew: the new one is drawn where the old one stood.
    window.ObjectList->selectRow(int(second) - 1);
    const std::int32_t before = window.View3D->Shown().back().root;
    Action(window, QStringLiteral("Επαναφόρτωση"))->trigger();
    EXPECT_NE(window.View3D->Shown().back().root, before);
    EXPECT_FALSE(morvi::NodeExists(before));
    EXPECT_EQ(ShownAt(*window.View3D, second), last);
}

// A menu after which the host could not keep the objects says so in a box, with the reason.
TEST_F(HostWindowTest, ObjectsThatCouldNotBeKeptAreReportedInABox) {
    RefuseKeepingObjects(host_.Settings().solutionDb);
    host::HostWindow window(host_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CreateWardrobe(window);
    ASSERT_FALSE(ui_.Texts().empty());
    const std::string box = ui_.Texts().back();
    EXPECT_EQ(
        box.rfind(
            "Τα αντικείμενα της λύσης δεν αποθηκεύτηκαν: " + host_.Settings().solutionDb + ": ", 0),
        0U)
        << box;
    EXPECT_NE(box.find(kRefusedRow), std::string::npos) << box;
    EXPECT_EQ(ui_.Record().back().icon, morvi::MsgIcon::Critical);
}

// Every text of the list and its headings fits its column, and every column is in view.
void ExpectEveryTextWhole(const QTableWidget& list) {
    // the style's margin at each side of a cell's text
    const int spare = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (int column = 0; column < list.columnCount(); ++column) {
        SCOPED_TRACE(column);
        for (int row = 0; row < list.rowCount(); ++row) {
            const QString text = list.item(row, column)->text();
            EXPECT_GE(list.columnWidth(column),
                      list.fontMetrics().horizontalAdvance(text) + 2 * spare)
                << text.toStdString();
        }
        EXPECT_GE(list.columnWidth(column), list.horizontalHeader()->sectionSizeHint(column));
        EXPECT_LE(list.columnViewportPosition(column) + list.columnWidth(column),
                  list.viewport()->width());
    }
}

// The objects list names the kinds and shows each price in the system's number format (the demo
// folder's decimal comma), every column as wide as its widest text and the whole list in view.
TEST_F(HostWindowTest, TheObjectsListNamesTheKindsAndShowsEveryPriceWhole) {
    morvi::HostObjRecord record;
    record.SetRecSize(244);
    record.SetObjKind(morvi::HostObjRecord::kKindAnalysis);
    record.SetObjTitle("ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ZOR 7.3 Κουζίνες-Ντουλάπες)");
    record.SetObjPrice(12345.68F);
    host::FakeHost::Instance().AddObject(record, {});
    record.SetObjKind(morvi::HostObjRecord::kKindWardrobe);
    record.SetObjTitle("BRIMO 25mm 2561 x 1525");
    record.SetObjPrice(127.188F);
    host::FakeHost::Instance().AddObject(record, {});
    record.SetObjKind(7);
    record.SetObjPrice(0);
    host::FakeHost::Instance().AddObject(record, {});

    host::HostWindow window(host_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QTableWidget* list = window.ObjectList;
    ASSERT_EQ(list->rowCount(), int(ObjectCount()));
    const int last = list->rowCount() - 1;
    const std::vector<std::string> expected[] = {
        {"Ανάλυση υλικών", "12345,68"},
        {"Ντουλάπα", "127,188"},
        {"Είδος 7", "0"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int row = last - 2 + i;
        EXPECT_EQ(list->item(row, 0)->text().toStdString(), expected[i][0]);
        EXPECT_EQ(list->item(row, 2)->text().toStdString(), expected[i][1]);
    }
    ExpectEveryTextWhole(*list);

    // A longer title and price come in while the window shows.
    record.SetObjTitle("ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ZOR 7.3 Κουζίνες-Ντουλάπες, δεύτερη έκδοση)");
    record.SetObjPrice(9876543.0F);
    host::FakeHost::Instance().AddObject(record, {});
    window.ShowObjects();
    QTest::qWait(50);
    ExpectEveryTextWhole(*list);
}

// The calculation menu offers only the plug-ins that have a calculation: the analysis, not the
// wardrobes.
TEST_F(HostWindowTest, TheCalculationMenuListsOnlyPlugInsWithACalculation) {
    host::HostWindow window(host_);
    QMenu* calc = nullptr;
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->title() == QStringLiteral("Υπολογισμός"))
            calc = menu;
    }
    ASSERT_NE(calc, nullptr);
    std::vector<std::string> names;
    for (const QAction* action : calc->actions())
        names.push_back(action->text().toStdString());
    EXPECT_EQ(names, std::vector<std::string>{"Ανάλυση Υλικών"});
}

// Run in a process of its own (below) with OpenGL switched off for the display.
TEST_F(HostWindowTest, WithoutOpenGlTheViewSaysWhyOnceAndTheWindowGoesOn) {
    if (std::getenv(kNoGlChild) == nullptr)
        GTEST_SKIP() << "runs in a process of its own";
    host::HostWindow window(host_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (morvi::SceneOpen(morvi::kViewScene))
        GTEST_SKIP() << "OpenGL could not be switched off on this display";
    CreateWardrobe(window);
    CreateWardrobe(window);
    EXPECT_EQ(window.ObjectList->rowCount(), int(ObjectCount()));
    EXPECT_EQ(window.View3D->Shown().size(), host_.ObjectNodes().size());
    int messages = 0;
    for (const std::string& text : ui_.Texts())
        messages += text.find("Το OpenGL δεν είναι διαθέσιμο") != std::string::npos ? 1 : 0;
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(morvi::ShownSceneImage().isNull());
}

TEST(HostWindowWithoutOpenGl, TheWindowIsTriedInAProcessWithoutOpenGl) {
    const std::string command = std::string(kNoGlChild) + "=1 QT_XCB_GL_INTEGRATION=none " +
                                "QT_QPA_PLATFORM=xcb /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_filter=HostWindowTest.WithoutOpenGl* 2>&1";
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs an X display";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace
