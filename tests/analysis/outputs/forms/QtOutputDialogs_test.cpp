// With a window, the output windows are the real forms, answered here as a person would.
#include "analysis/outputs/forms/QtOutputDialogs.h"

#include <QFileSystemModel>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "analysis/outputs/forms/OutputFolderChooser.h"
#include "analysis/outputs/forms/StockValueChooser.h"
#include "analysis/outputs/forms/VordReportViewer.h"
#include "tests/analysis/outputs/OutputsFixture.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TempDir.h"

using analysis::ChooseOutputFolder;
using analysis::kOmgaPathValue;
using analysis::OutputFolderChooser;
using analysis::QtOutputDialogs;
using analysis::SetOutputDialogs;
using analysis::StockValueChooser;
using analysis::VordReportViewer;
using morvi::ReportAlign;
using morvi::ReportDocument;

namespace {

TEST(QtOutputDialogs, StockValueChooserGivesTheItemDataOfTheEntryChosen) {
    QtOutputDialogs dialogs;
    QStringList shown;
    QString caption, prompt;
    ModalDriver driver;
    driver.NextNamed("StockValueChooser", [&](QWidget* widget) {
        auto* form = qobject_cast<StockValueChooser*>(widget);
        caption = form->windowTitle();
        prompt = form->Label1->text();
        for (int i = 0; i < form->List1->count(); ++i)
            shown << form->List1->item(i)->text();
        QTest::keyClick(form->List1, Qt::Key_Down); // from the first entry to the second
        ModalDriver::Click(form, "Command1");
    });
    EXPECT_EQ(dialogs.StockValueChooser("Επιλογή μονάδας μέτρησης", "Το υλικό 1 - Χ έχει 2",
                                        {"Α1", "Β2"}),
              2);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(caption, "Επιλογή μονάδας μέτρησης");
    EXPECT_EQ(prompt, "Το υλικό 1 - Χ έχει 2");
    EXPECT_EQ(shown, (QStringList{"Α1", "Β2"}));

    driver.NextNamed("StockValueChooser",
                     [](QWidget* form) { ModalDriver::Click(form, "Command2"); });
    EXPECT_EQ(dialogs.StockValueChooser("c", "p", {"Α1", "Β2"}), std::nullopt);
    driver.NextNamed("StockValueChooser", [](QWidget* form) {
        auto* list = form->findChild<QListWidget*>("List1");
        emit list->itemDoubleClicked(list->item(0)); // a double-click on the first entry
    });
    EXPECT_EQ(dialogs.StockValueChooser("c", "p", {"Α1", "Β2"}), 1);
    EXPECT_TRUE(driver.Done());
}

TEST(QtOutputDialogs, OutputFolderChooserGivesTheFolderConfirmed) {
    TempDir dir;
    std::filesystem::create_directories(dir / "saw");
    const std::string start = (dir / "saw").string();
    QtOutputDialogs dialogs;
    QString opened;
    ModalDriver driver;
    driver.NextNamed("OutputFolderChooser", [&](QWidget* widget) {
        auto* form = qobject_cast<OutputFolderChooser*>(widget);
        opened = form->Label2->text();
        EXPECT_EQ(form->Dir1->currentIndex().data().toString(), "saw");
        form->Text1->selectAll(); // typed over the folder it shows
        QTest::keyClicks(form->Text1, QString::fromStdString(dir.Path().string()));
        ModalDriver::Click(form, "Command1");
    });
    EXPECT_EQ(dialogs.OutputFolderChooser(start), dir.Path().string());
    EXPECT_EQ(opened.toStdString(), start);

    driver.NextNamed("OutputFolderChooser",
                     [](QWidget* form) { ModalDriver::Click(form, "Command2"); });
    EXPECT_EQ(dialogs.OutputFolderChooser(start), std::nullopt);
    driver.NextNamed("OutputFolderChooser",
                     [](QWidget* form) { ModalDriver::Click(form, "Command1"); });
    EXPECT_EQ(dialogs.OutputFolderChooser(""), ""); // confirmed as it opened
    EXPECT_TRUE(driver.Done());
}

// The chooser opens on its folder where the user sees it: once the tree has read the folders
// around it (here many, so that it would lie out of view), it is the tree's current folder,
// shown in the tree's window, and its path stands in the text box.
TEST(QtOutputDialogs, OutputFolderChooserShowsAndSelectsTheFolderItOpensOn) {
    TempDir dir;
    for (int i = 0; i < 150; ++i)
        std::filesystem::create_directories(dir / ("folder " + std::to_string(100 + i)));
    const std::filesystem::path target = dir / "zz saw" / "programs";
    std::filesystem::create_directories(target);
    QtOutputDialogs dialogs;
    ModalDriver driver;
    driver.NextNamed("OutputFolderChooser", [&](QWidget* widget) {
        auto* form = qobject_cast<OutputFolderChooser*>(widget);
        const auto* folders = qobject_cast<const QFileSystemModel*>(form->Dir1->model());
        ASSERT_NE(folders, nullptr);
        const QModelIndex shown = folders->index(QString::fromStdString(target.string()));
        // The tree has loaded the folders beside it and the one it opened on.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return folders->rowCount(shown.parent().parent()) == 151; }, 5000));
        QTest::qWait(300); // the model sorts what it read a moment later
        EXPECT_EQ(form->Dir1->currentIndex(), shown);
        EXPECT_TRUE(form->Dir1->selectionModel()->isSelected(shown));
        EXPECT_TRUE(form->Dir1->viewport()->rect().intersects(form->Dir1->visualRect(shown)));
        EXPECT_EQ(form->Text1->text().toStdString(), target.string());
        ModalDriver::Click(form, "Command1");
    });
    EXPECT_EQ(dialogs.OutputFolderChooser(target.string()), target.string());
    EXPECT_TRUE(driver.Done());
}

// The folder the chooser confirms is the one current in its tree, however the user got there: a
// click, then the keys (arrows, Page Up/Down, a letter, Home, End) each put the folder they make
// current into the label and the text box. Typing in the text box takes over the choice and
// leaves no folder highlighted in the tree; the next move in the tree takes the choice back. OK
// confirms the folder current in the tree, and it is remembered; so does a folder typed and
// then selected again in the tree from the keyboard (Space, Ctrl+Space, Select).
class OutputFolderChooserKeysTest : public OutputsTest {
protected:
    OutputFolderChooserKeysTest() : parent_(Main() / "out") {
        for (int i = 0; i < 150; ++i) {
            const std::string number = std::to_string(i);
            std::filesystem::create_directories(
                parent_ / ("ordner" + std::string(3 - number.size(), '0') + number));
        }
        std::filesystem::create_directories(parent_ / "zeta");
        SetOutputDialogs(&dialogs_);
    }
    ~OutputFolderChooserKeysTest() override { SetOutputDialogs(nullptr); }

    std::string Folder(const std::string& name) const { return (parent_ / name).string(); }

    QtOutputDialogs dialogs_;
    std::filesystem::path parent_;
};

// Clicks a folder of the tree with the mouse, as a person would once it is in view.
void ClickFolder(OutputFolderChooser* form, const std::string& folder) {
    const auto* folders = qobject_cast<const QFileSystemModel*>(form->Dir1->model());
    const QModelIndex index = folders->index(QString::fromStdString(folder));
    ASSERT_TRUE(index.isValid()) << folder;
    form->Dir1->scrollTo(index);
    QTest::mouseClick(form->Dir1->viewport(), Qt::LeftButton, Qt::NoModifier,
                      form->Dir1->visualRect(index).center());
}

TEST_F(OutputFolderChooserKeysTest, TheFolderCurrentInTheTreeIsTheOneShownAndConfirmed) {
    SetSetting(kOmgaPathValue, Folder("ordner000"));
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
        const char* folder; // the folder made current; nullptr: wherever the keys lead
    } moves[] = {{"Down twice", {Qt::Key_Down, Qt::Key_Down}, "ordner082"},
                 {"Up", {Qt::Key_Up}, "ordner081"},
                 {"Page Down", {Qt::Key_PageDown}, nullptr},
                 {"Page Up", {Qt::Key_PageUp}, nullptr},
                 {"a letter", {Qt::Key_Z}, "zeta"},
                 {"Home", {Qt::Key_Home}, nullptr},
                 {"End", {Qt::Key_End}, nullptr}};
    ModalDriver driver;
    driver.NextNamed("OutputFolderChooser", [&](QWidget* widget) {
        auto* form = qobject_cast<OutputFolderChooser*>(widget);
        const auto* folders = qobject_cast<const QFileSystemModel*>(form->Dir1->model());
        const QModelIndex parent = folders->index(QString::fromStdString(parent_.string()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return folders->rowCount(parent) == 151; }, 5000));
        QTest::qWait(300); // the model sorts what it read a moment later
        const auto current = [&] {
            return folders->filePath(form->Dir1->currentIndex()).toStdString();
        };

        ClickFolder(form, Folder("ordner080"));
        EXPECT_EQ(form->Label2->text().toStdString(), Folder("ordner080"));
        std::string before = current();
        for (const auto& move : moves) {
            SCOPED_TRACE(move.name);
            for (const Qt::Key key : move.keys)
                QTest::keyClick(form->Dir1, key);
            if (move.folder != nullptr) {
                EXPECT_EQ(current(), Folder(move.folder));
            }
            EXPECT_NE(current(), before); // the keys moved
            EXPECT_EQ(form->Label2->text().toStdString(), current());
            EXPECT_EQ(form->Text1->text().toStdString(), current());
            EXPECT_EQ(form->Dir1->selectionModel()->selectedRows(),
                      QModelIndexList{form->Dir1->currentIndex()});
            before = current();
        }

        form->Text1->selectAll();
        QTest::keyClicks(form->Text1, QStringLiteral("/typed"));
        EXPECT_EQ(form->Label2->text(), "/typed");
        EXPECT_TRUE(form->Dir1->selectionModel()->selectedRows().isEmpty());

        ClickFolder(form, Folder("ordner080"));
        QTest::keyClick(form->Dir1, Qt::Key_Down);
        QTest::keyClick(form->Dir1, Qt::Key_Down);
        EXPECT_EQ(form->Label2->text().toStdString(), Folder("ordner082"));
        EXPECT_EQ(form->Text1->text().toStdString(), Folder("ordner082"));

        // A folder typed, then the tree's current folder selected again from the keyboard: it
        // takes the choice back as a click on it would.
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } selects[] = {{"Select", Qt::Key_Select, Qt::NoModifier},
                       {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier},
                       {"Space", Qt::Key_Space, Qt::NoModifier}};
        // The keys are sent to the controls themselves, and the tree is given the focus as
        // Shift+Tab gives it: moving the focus by key needs the window to be active, which the
        // X server without a window manager may grant late or not at all.
        for (const auto& select : selects) {
            SCOPED_TRACE(select.name);
            form->Text1->selectAll();
            QTest::keyClicks(form->Text1, QStringLiteral("/typed"));
            ASSERT_EQ(form->Label2->text(), "/typed");
            form->Dir1->setFocus(Qt::BacktabFocusReason);
            QTest::keyClick(form->Dir1, select.key, select.modifiers);
            EXPECT_EQ(current(), Folder("ordner082"));
            EXPECT_EQ(form->Label2->text().toStdString(), Folder("ordner082"));
            EXPECT_EQ(form->Text1->text().toStdString(), Folder("ordner082"));
            EXPECT_EQ(form->Dir1->selectionModel()->selectedRows(),
                      QModelIndexList{form->Dir1->currentIndex()});
        }
        ModalDriver::Click(form, "Command1");
    });
    EXPECT_EQ(ChooseOutputFolder(kOmgaPathValue), Folder("ordner082"));
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Setting(kOmgaPathValue), Folder("ordner082"));
}

// Without a window manager nothing maximises the window: it takes the screen's free area
// itself, and opens at the first page, its top in view.
TEST(QtOutputDialogs, AReportIsShownMaximisedInItsViewerAtItsFirstPageUntilClosed) {
    ReportDocument report;
    report.title = "ΛΕΖΑΝΤΑ";
    report.columns = {{"Περιγραφή", 1, ReportAlign::Left}};
    for (int i = 0; i < 9; ++i)
        report.groups.push_back({{{{"ΓΡΑΜΜΗ " + std::to_string(i)}}}, i > 0, ""});
    QtOutputDialogs dialogs;
    int pages = 0;
    ModalDriver driver;
    driver.NextNamed("VordReport03", [&](QWidget* widget) {
        auto* viewer = qobject_cast<VordReportViewer*>(widget);
        QTest::qWait(200); // the preview laid out
        EXPECT_EQ(viewer->windowTitle(), "Περιγραφή, Τιμή");
        EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(viewer->size(), viewer->screen()->availableSize());
        EXPECT_EQ(viewer->CRViewer1->currentPage(), 1);
        const auto* view = viewer->CRViewer1->findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
        pages = viewer->CRViewer1->pageCount();
        EXPECT_EQ(viewer->Command1->text(), "Εκτύπωση");
        ModalDriver::Click(viewer, "Command2");
    });
    dialogs.ShowReport("VordReport03", "Περιγραφή, Τιμή", report);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(pages, 9); // a page per group that starts a new page
}

} // namespace
