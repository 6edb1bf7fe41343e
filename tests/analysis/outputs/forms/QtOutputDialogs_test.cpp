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
#include "tests/support/ModalDriver.h"
#include "tests/support/TempDir.h"

using analysis::OutputFolderChooser;
using analysis::QtOutputDialogs;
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
        form->List1->setCurrentRow(1);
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
