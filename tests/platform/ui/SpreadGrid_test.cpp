/*
 * Exercises SpreadGrid through its one-based (col, row) calls and checks the results against the
 * Qt table items underneath, which item() indexes from zero as (row, col). Each test builds a
 * grid, sets counts, cell types, lists and texts, and reads them back. Some show the grid and
 * drive real clicks and key presses. Others run the grid inside an event loop with a modal form
 * worked by ModalDriver. The two helpers map a grid cell to its Qt item and gather one column's
 * texts top to bottom, so whole columns can be compared with expected vectors.
 */
#include "platform/ui/qt/SpreadGrid.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SpreadGridView.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using morvi::SpreadGrid;

namespace {

using CellType = SpreadGrid::CellType;

// The arguments are swapped and shifted: grid cell (col 1, row 2) is item(1, 0). The centre is in
// viewport coordinates, which is where QTest mouse clicks are aimed.
QPoint CellCentre(SpreadGrid& grid, int col, int row) {
    return grid.visualItemRect(grid.item(row - 1, col - 1)).center();
}

// Reads through GetText from row 1 to MaxRows. Rows emptied or refilled by deletion come back as
// empty strings, so they compare equal to "".
std::vector<QString> Column(const SpreadGrid& grid, int col) {
    std::vector<QString> texts;
    for (int row = 1; row <= grid.MaxRows(); ++row)
        texts.push_back(grid.GetText(col, row));
    return texts;
}

} // namespace

TEST(SpreadGrid, CountsHeadersAndCellsCountFromOne) {
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(2);
    EXPECT_EQ(grid.MaxCols(), 3);
    EXPECT_EQ(grid.MaxRows(), 2);
    // Default column headers are letters counted from one (1 is A, 3 is C), and row headers are
    // the row number. Text set on a header replaces the default.
    EXPECT_EQ(grid.ColHeaderText(1), QString("A"));
    EXPECT_EQ(grid.ColHeaderText(3), QString("C"));
    EXPECT_EQ(grid.RowHeaderText(2), QString("2"));
    grid.SetColHeaderText(2, "Αρχ.Τιμή");
    grid.SetRowHeaderText(1, "Π");
    EXPECT_EQ(grid.ColHeaderText(2), QString("Αρχ.Τιμή"));
    EXPECT_EQ(grid.RowHeaderText(1), QString("Π"));

    grid.SetText(1, 1, "ΥΨΟΣ");
    // SetRow and SetCol choose a current cell, and the one-argument SetText and Text act on it.
    // Row 2, column 3 lands in item(1, 2).
    grid.SetRow(2);
    grid.SetCol(3);
    grid.SetText("12,5");
    EXPECT_EQ(grid.item(1, 2)->text(), QString("12,5"));
    EXPECT_EQ(grid.GetText(1, 1), QString("ΥΨΟΣ"));
    grid.SetRow(1);
    grid.SetCol(1);
    EXPECT_EQ(grid.Text(), QString("ΥΨΟΣ"));

    // Outside the grid: nothing is read or written.
    grid.SetText(4, 1, "x");
    // Row 3 is past MaxRows of 2, and (0, 0) is below the first index. Reads at such places give
    // an empty QString.
    grid.SetText(1, 3, "x");
    grid.SetText(0, 0, "x");
    EXPECT_EQ(grid.GetText(4, 1), QString());
    EXPECT_EQ(grid.GetText(1, 0), QString());

    // Lowering the count drops the rows; raising it again brings empty ones.
    grid.SetMaxRows(1);
    // After shrinking to one row and growing back, row 2 is new and empty, while row 1 keeps its
    // text.
    grid.SetMaxRows(2);
    EXPECT_EQ(grid.GetText(3, 2), QString());
    EXPECT_EQ(grid.GetText(1, 1), QString("ΥΨΟΣ"));
}

TEST(SpreadGrid, CellTypesReadAndWriteTheirValues) {
    struct Case {
        CellType type;
        QString written;
        QString read;
        bool userEditable;
    };
    // Integer trims spaces and reads empty for text that is not a number (" -7 " gives "-7", "abc"
    // gives ""). CheckBox reads "1" for "1", "True" and "-1", and "0" for anything else.
    const Case cases[] = {
        {CellType::Edit, "Νέα τιμή", "Νέα τιμή", true}, {CellType::StaticText, "---", "---", false},
        {CellType::Integer, "42", "42", true},          {CellType::Integer, " -7 ", "-7", true},
        {CellType::Integer, "abc", "", true},           {CellType::CheckBox, "1", "1", false},
        {CellType::CheckBox, "True", "1", false},       {CellType::CheckBox, "-1", "1", false},
        {CellType::CheckBox, "0", "0", false},          {CellType::CheckBox, "x", "0", false},
    };
    SpreadGrid grid;
    grid.SetMaxCols(1);
    grid.SetMaxRows(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        // One cell serves every case, so each SetCellType switches away from the previous case's
        // type. The checks that follow also prove the flags are rebuilt on the change.
        grid.SetCellType(1, 1, c.type);
        EXPECT_EQ(grid.GetCellType(1, 1), c.type);
        grid.SetText(1, 1, c.written);
        EXPECT_EQ(grid.GetText(1, 1), c.read);
        // Only Edit and Integer are user-editable. A CheckBox cell carries a CheckStateRole value
        // but is never Qt-user-checkable, so a click does not flip its tick.
        EXPECT_EQ((grid.item(0, 0)->flags() & Qt::ItemIsEditable) != 0, c.userEditable);
        EXPECT_EQ((grid.item(0, 0)->flags() & Qt::ItemIsUserCheckable) != 0, false);
        EXPECT_EQ(grid.item(0, 0)->data(Qt::CheckStateRole).isValid(),
                  c.type == CellType::CheckBox);
    }
    // A tick set by the program reads back as the text "1".
    grid.SetCellType(1, 1, CellType::CheckBox);
    grid.SetChecked(1, 1, true);
    EXPECT_TRUE(grid.IsChecked(1, 1));
    EXPECT_EQ(grid.GetText(1, 1), QString("1"));

    grid.SetCellType(1, 1, CellType::Edit);
    // Locking clears Qt::ItemIsEditable on the item, and unlocking restores it.
    grid.SetLocked(1, 1, true);
    EXPECT_TRUE(grid.IsLocked(1, 1));
    EXPECT_EQ(grid.item(0, 0)->flags() & Qt::ItemIsEditable, Qt::ItemFlags());
    grid.SetLocked(1, 1, false);
    EXPECT_NE(grid.item(0, 0)->flags() & Qt::ItemIsEditable, Qt::ItemFlags());
}

// Column type and lock are kept per column, not only applied to the rows that exist. Rows added
// later by SetMaxRows(3) take them on, and a new CheckBox cell reads "0". After DeleteRow(1), the
// refilled row 3 still carries them.
TEST(SpreadGrid, ColumnSettingsHoldForRowsAddedLater) {
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(1);
    grid.SetColCellType(1, CellType::CheckBox);
    grid.SetColLocked(2, true);
    grid.SetColCellType(3, CellType::Integer);
    grid.SetMaxRows(3);
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.GetCellType(1, row), CellType::CheckBox);
        EXPECT_EQ(grid.GetText(1, row), QString("0"));
        EXPECT_TRUE(grid.IsLocked(2, row));
        EXPECT_FALSE(grid.IsLocked(1, row));
        EXPECT_EQ(grid.GetCellType(3, row), CellType::Integer);
    }
    grid.DeleteRow(1);
    EXPECT_EQ(grid.GetCellType(1, 3), CellType::CheckBox);
    EXPECT_TRUE(grid.IsLocked(2, 3));
}

// Clicks are reported through CellClicked as (col, row), and the grid never flips a tick itself. A
// header click arrives with row 0, which the handler below ignores. The expected list therefore
// holds three cell clicks and then the header of column 2.
TEST(SpreadGrid, AClickOnACheckBoxLeavesTheTickToTheForm) {
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(2);
    grid.SetColCellType(1, SpreadGrid::CellType::CheckBox);
    grid.resize(400, 200);
    grid.show();
    // The window must be exposed before clicking, so that cell rects and header sections have real
    // positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // The form's handler: a click on any cell of a data row turns the row's tick over.
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&grid, &SpreadGrid::CellClicked, [&](int col, int row) {
        clicks.emplace_back(col, row);
        if (row > 0)
            grid.SetChecked(1, row, !grid.IsChecked(1, row));
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 2));
    EXPECT_TRUE(grid.IsChecked(1, 2));
    EXPECT_FALSE(grid.IsChecked(1, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 2));
    EXPECT_FALSE(grid.IsChecked(1, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 1));
    EXPECT_TRUE(grid.IsChecked(1, 1));

    QHeaderView* header = grid.horizontalHeader();
    // Header sections count from zero, so section 1 is column 2. x is the middle of that section
    // in the header's viewport.
    int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 2}, {3, 2}, {3, 1}, {2, 0}}));
    EXPECT_TRUE(grid.IsChecked(1, 1));
    EXPECT_FALSE(grid.IsChecked(1, 2));
}

// SetComboList turns a cell into a ComboBox cell with tab-separated entries and no choice (-1). An
// index out of range, 2 or -1 below, clears the choice and the text rather than clamping. The
// cell's QComboBox shows the same index.
TEST(SpreadGrid, ListCellsHoldEntriesAndAChoice) {
    SpreadGrid grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(1);
    grid.SetComboList(1, 1, "Αριστερή\tΔεξιά");
    EXPECT_EQ(grid.GetCellType(1, 1), CellType::ComboBox);
    EXPECT_EQ(grid.ComboList(1, 1), (QStringList{"Αριστερή", "Δεξιά"}));
    EXPECT_EQ(grid.ComboIndex(1, 1), -1);

    struct Case {
        int index;
        int chosen;
        QString text;
    };
    for (const Case& c :
         {Case{1, 1, "Δεξιά"}, Case{0, 0, "Αριστερή"}, Case{2, -1, ""}, Case{-1, -1, ""}}) {
        SCOPED_TRACE(c.index);
        grid.SetComboIndex(1, 1, c.index);
        EXPECT_EQ(grid.ComboIndex(1, 1), c.chosen);
        EXPECT_EQ(grid.GetText(1, 1), c.text);
        ASSERT_NE(grid.CellComboBox(1, 1), nullptr);
        EXPECT_EQ(grid.CellComboBox(1, 1)->currentIndex(), c.chosen);
    }
    // Setting the text chooses the entry of that text.
    grid.SetText(1, 1, "Δεξιά");
    // Setting the text picks the entry of equal text. A text matching no entry ("125") leaves the
    // index at -1 but is still kept as the cell's text.
    EXPECT_EQ(grid.ComboIndex(1, 1), 1);
    grid.SetText(1, 1, "125");
    EXPECT_EQ(grid.ComboIndex(1, 1), -1);
    EXPECT_EQ(grid.GetText(1, 1), QString("125"));

    // Empty entries stay; an empty text is an empty list.
    grid.SetComboList(2, 1, "ΛΕΥΚΟ  \t\tΓΚΡΙ");
    // The empty field between the two tabs is kept as an entry, giving three entries.
    EXPECT_EQ(grid.ComboList(2, 1).size(), 3);
    grid.SetComboList(2, 1, "");
    EXPECT_TRUE(grid.ComboList(2, 1).isEmpty());

    // Locking a list cell disables its QComboBox. Turning the cell into StaticText removes the
    // combo altogether.
    grid.SetLocked(1, 1, true);
    EXPECT_FALSE(grid.CellComboBox(1, 1)->isEnabled());
    grid.SetCellType(1, 1, CellType::StaticText);
    EXPECT_EQ(grid.CellComboBox(1, 1), nullptr);
}

// A form fills its grid from inside the host's running event loop and then shows itself
// modally: list boxes replaced or dropped while it filled the grid are gone at once, so only the
// current list box of each list cell is seen, over its own cell.
TEST(SpreadGrid, ReplacedListBoxesAreGoneAtOnce) {
    // The work runs from a zero-delay timer inside a QEventLoop, so form.exec() below starts a
    // nested loop above that one.
    RunInsideEventLoop([] {
        QDialog form;
        auto* grid = new SpreadGrid(&form);
        (new QVBoxLayout(&form))->addWidget(grid);
        grid->SetMaxCols(3);
        grid->SetMaxRows(3);
        for (int row = 1; row <= 3; ++row) {
            grid->SetComboList(2, row, "Βακελίτης\tΜελαμίνη");
            grid->SetComboIndex(2, row, 1);
            grid->SetComboList(3, row, "140\t160");
            grid->SetText(3, row, "160");
        }
        // Trace: column 3 row 2 becomes text, then swaps with row 3, so row 2 gets row 3's list.
        // Shrinking to two rows drops row 3, and regrowing brings it back empty, list in column 2
        // included. That leaves combos only at (2,1), (2,2), (3,1) and (3,2).
        grid->SetCellType(3, 2, CellType::StaticText); // a list cell that becomes a text
        grid->SwapCells(3, 2, 3, 3);
        grid->SetMaxRows(2);
        grid->SetMaxRows(3);

        ModalDriver driver;
        // The callback runs while the form is shown modally, so visibility is judged on the
        // laid-out form. Accepting ends exec().
        driver.Next<QDialog>([grid](QDialog* shown) {
            EXPECT_EQ(VisibleCellWidgets(*grid),
                      (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {3, 1}, {3, 2}}));
            EXPECT_EQ(VisibleCellWidgets(*grid), ListCells(*grid));
            shown->accept();
        });
        form.exec();
        // Done confirms the callback actually ran and did not just pass by default.
        EXPECT_TRUE(driver.Done());
    });
}

// Column widths in characters are the least a column takes: a column is as wide as its widest
// text, and a list cell leaves its arrow beside its widest entry, whatever entry is chosen.
TEST(SpreadGrid, ACellIsAsWideAsItsWidestTextAndItsArrow) {
    SpreadGrid grid;
    grid.resize(800, 300);
    grid.SetMaxCols(4);
    grid.SetMaxRows(2);
    const double widths[] = {8, 6, 8, 20};
    for (int col = 1; col <= 4; ++col)
        grid.SetColWidth(col, widths[col - 1]);
    grid.SetColCellType(1, CellType::StaticText);
    // Column 4 at 20 characters already fits its entries, so its pixel width before filling must
    // still hold after the grid is shown.
    const int roomy = grid.columnWidth(4);

    grid.SetText(1, 1, "Ανοιγ.Μονόφυλλη");
    grid.SetText(1, 2, "Συρόμενη Τρίφυλλη");
    grid.SetComboList(2, 1, "140\t160\t210");
    grid.SetComboIndex(2, 1, 0);
    grid.SetComboList(2, 2, "60\t1200");
    grid.SetText(2, 2, "60");
    grid.SetComboList(3, 1, "Αριστερή\tΔεξιά");
    grid.SetComboIndex(3, 1, 1);
    grid.SetComboList(4, 1, "Βακελίτης\tΜελαμίνη\tMDF με καΐτια");
    grid.SetComboIndex(4, 1, 0);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // Every text CellTexts gives for a cell, for the chosen entry or not, must show whole at the
    // column's final width.
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 4; ++col) {
            for (const QString& text : CellTexts(grid, col, row))
                EXPECT_TRUE(ShowsWhole(grid, col, row, text)) << text.toStdString();
        }
    }
    // A column whose texts fit keeps its width; widths in characters still hold.
    EXPECT_EQ(grid.columnWidth(4), roomy);
    // ColWidth still reports the 8 characters that were set, even if column 1 grew in pixels to
    // fit its longer texts.
    EXPECT_EQ(grid.ColWidth(1), 8);
}

TEST(SpreadGrid, OnlyTheUsersChangesAreReported) {
    SpreadGrid grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(2);
    grid.SetComboList(2, 2, "Βακελίτης\tΜελαμίνη\tMDF");
    grid.SetComboIndex(2, 2, 0);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // The spy starts after setup, so the list created above is not counted.
    QSignalSpy changed(&grid, &SpreadGrid::CellChanged);

    // The program's own writes raise nothing.
    grid.SetText(1, 1, "120");
    grid.SetComboIndex(2, 2, 1);
    grid.SetBackColor(1, 2, Qt::white);
    grid.SetLocked(1, 2, true);
    grid.SetLocked(1, 2, false);
    grid.SwapCells(1, 1, 1, 2);
    grid.SortRows(1, 2, {{1}});
    grid.DeleteRow(2);
    // None of these program calls emit CellChanged, not even the swap, the sort or the row
    // deletion.
    EXPECT_EQ(changed.count(), 0);

    // The user chooses an entry of a list.
    grid.SetComboList(2, 1, "Βακελίτης\tΜελαμίνη\tMDF");
    // A fresh list cell has no choice, so one Down key picks entry 0. That reports (2, 1) once.
    QComboBox* combo = grid.CellComboBox(2, 1);
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0), (QVariantList{2, 1}));
    EXPECT_EQ(grid.ComboIndex(2, 1), 0);
    EXPECT_EQ(grid.GetText(2, 1), QString("Βακελίτης"));

    // The user types into a text cell.
    grid.SetActiveCell(1, 2);
    // F2 opens the table's line editor on the active cell, inside the viewport. Return commits it,
    // which reports (1, 2).
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "150");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1), (QVariantList{1, 2}));
    EXPECT_EQ(grid.GetText(1, 2), QString("150"));
}

TEST(SpreadGrid, DeletingARowMovesTheRowsBelowUpAndKeepsTheCount) {
    SpreadGrid grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(3);
    for (int row = 1; row <= 3; ++row)
        grid.SetText(1, row, QString::number(row));
    grid.SetComboList(2, 3, "3\t4");
    grid.SetComboIndex(2, 3, 1);
    // Rows below move up and an empty row is added at the end, so MaxRows stays 3. The list cell
    // moves with its combo, leaving none at row 3. Rows 0 and 4 lie outside 1..3 and change
    // nothing.
    grid.DeleteRow(2);
    EXPECT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(Column(grid, 1), (std::vector<QString>{"1", "3", ""}));
    EXPECT_EQ(grid.ComboIndex(2, 2), 1);
    EXPECT_NE(grid.CellComboBox(2, 2), nullptr);
    EXPECT_EQ(grid.CellComboBox(2, 3), nullptr);
    grid.DeleteRow(0);
    grid.DeleteRow(4);
    EXPECT_EQ(Column(grid, 1), (std::vector<QString>{"1", "3", ""}));
}

TEST(SpreadGrid, ExchangedCellsTakeEverythingWithThem) {
    SpreadGrid grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(2);
    grid.SetText(1, 1, "Ανοιγ.Μονόφυλλη");
    grid.SetComboList(2, 1, "Μελαμίνη\tMDF");
    grid.SetComboIndex(2, 1, 1);
    grid.SetLocked(2, 1, true);
    grid.SetBackColor(2, 1, Qt::gray);
    grid.SetCellType(2, 2, CellType::StaticText);
    grid.SetText(2, 2, "---");
    grid.SetText(1, 2, "Συρόμενη");

    for (int col = 1; col <= 2; ++col)
        grid.SwapCells(col, 1, col, 2);

    EXPECT_EQ(grid.GetText(1, 1), QString("Συρόμενη"));
    EXPECT_EQ(grid.GetText(1, 2), QString("Ανοιγ.Μονόφυλλη"));
    EXPECT_EQ(grid.GetCellType(2, 1), CellType::StaticText);
    EXPECT_EQ(grid.GetText(2, 1), QString("---"));
    EXPECT_EQ(grid.CellComboBox(2, 1), nullptr);
    EXPECT_EQ(grid.GetCellType(2, 2), CellType::ComboBox);
    EXPECT_EQ(grid.ComboList(2, 2), (QStringList{"Μελαμίνη", "MDF"}));
    EXPECT_EQ(grid.ComboIndex(2, 2), 1);
    EXPECT_TRUE(grid.IsLocked(2, 2));
    EXPECT_EQ(grid.BackColor(2, 2), QColor(Qt::gray));
    EXPECT_FALSE(grid.BackColor(2, 1).isValid());
    ASSERT_NE(grid.CellComboBox(2, 2), nullptr);
    EXPECT_EQ(grid.CellComboBox(2, 2)->currentIndex(), 1);
    EXPECT_FALSE(grid.CellComboBox(2, 2)->isEnabled());
}

TEST(SpreadGrid, RowsSortByThreeKeysNumbersByValueAndEqualRowsKeepTheirOrder) {
    // Columns: name, size text, Id (integer); the fourth column tells the rows apart.
    struct Row {
        const char* name;
        const char* size;
        const char* id;
        const char* tag;
    };
    const Row rows[] = {
        {"ΡΑΦΙ", "899 x 500", "10", "a"}, {"ΠΟΡΤΑ", "2400 x 500", "9", "b"},
        {"ράφι", "700 x 500", "10", "c"}, {"ΡΑΦΙ", "899 x 500", "10", "d"},
        {"ΠΑΤΟΣ", "", "", "e"},           {"ΑΣΑΝΣΕΡ", "900", "100", "f"},
    };
    SpreadGrid grid;
    grid.SetMaxCols(4);
    grid.SetMaxRows(static_cast<int>(std::size(rows)));
    // Column 3 is Integer, so ids compare by value: 9 before 10 before 100, where text order would
    // put "100" before "9". Row e's empty id sorts first.
    grid.SetColCellType(3, CellType::Integer);
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const Row& r = rows[row - 1];
        grid.SetText(1, row, r.name);
        grid.SetText(2, row, r.size);
        grid.SetText(3, row, r.id);
        grid.SetText(4, row, r.tag);
    }
    // Ascending by id, then name, then size: e, b, then the ids of 10, then f. Among the 10s, c
    // (ράφι, 700 x 500) comes before a and d. a and d are equal on every key, so they keep their
    // order.
    grid.SortRows(1, grid.MaxRows(), {{3}, {1}, {2}});
    EXPECT_EQ(Column(grid, 4), (std::vector<QString>{"e", "b", "c", "a", "d", "f"}));

    // Descending on id alone: the three ids of 10 keep the order c, a, d from the previous sort,
    // which shows the sort is stable.
    grid.SortRows(1, grid.MaxRows(), {{3, false}});
    EXPECT_EQ(Column(grid, 4), (std::vector<QString>{"f", "c", "a", "d", "b", "e"}));

    // Only the rows of the range move.
    grid.SortRows(2, 4, {{4}});
    // Rows 2 to 4 hold c, a, d and are sorted by tag to a, c, d. Rows 1, 5 and 6 stay put.
    EXPECT_EQ(Column(grid, 4), (std::vector<QString>{"f", "a", "c", "d", "b", "e"}));
}

TEST(SpreadGrid, ColumnWidthsAreCharactersOfTheFont) {
    SpreadGrid grid;
    grid.SetMaxCols(6);
    const double widths[] = {8, 10, 6, 8, 0, 14};
    for (int col = 1; col <= 6; ++col)
        grid.SetColWidth(col, widths[col - 1]);
    grid.SetColHidden(5, true);
    EXPECT_EQ(grid.ColWidth(2), 10);
    EXPECT_TRUE(grid.IsColHidden(5));
    EXPECT_FALSE(grid.IsColHidden(4));
    // columnWidth counts from zero. columnWidth(5) is column 6 (14 characters), above column 2
    // (10), which is above column 3 (6). Columns 1 and 4 are both 8 characters, so their pixel
    // widths are equal.
    EXPECT_GT(grid.columnWidth(5), grid.columnWidth(1));
    EXPECT_GT(grid.columnWidth(1), grid.columnWidth(2));
    EXPECT_EQ(grid.columnWidth(0), grid.columnWidth(3));

    // A larger font widens the columns and keeps their character widths.
    int before = grid.columnWidth(5);
    QFont larger = grid.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    grid.setFont(larger);
    EXPECT_GT(grid.columnWidth(5), before);
    EXPECT_EQ(grid.ColWidth(6), 14);
}

TEST(SpreadGrid, PrintsTheVisibleColumns) {
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(1);
    grid.SetColHeaderText(1, "Περιγραφή");
    grid.SetColHeaderText(2, "Κρυφή");
    grid.SetColHeaderText(3, "Αριθ.");
    grid.SetColHidden(2, true);
    grid.SetText(1, 1, "ΠΟΡΤΑ <2>");
    grid.SetText(2, 1, "κρυφό");
    grid.SetText(3, 1, "4");
    // ToHtml leaves out hidden columns, header and data alike, and escapes cell text ("<2>"
    // becomes "&lt;2&gt;").
    QString html = grid.ToHtml();
    EXPECT_TRUE(html.contains("<th>Περιγραφή</th><th>Αριθ.</th>"));
    EXPECT_TRUE(html.contains("<td>ΠΟΡΤΑ &lt;2&gt;</td><td>4</td>"));
    EXPECT_FALSE(html.contains("Κρυφή"));
    EXPECT_FALSE(html.contains("κρυφό"));

    TempDir dir;
    QString path = QString::fromStdString((dir / "parts.pdf").string());
    {
        // The writer is scoped so its destructor finishes the PDF before the file is read back for
        // its "%PDF" signature.
        QPdfWriter writer(path);
        grid.PrintTo(&writer);
    }
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");

    ModalDriver driver;
    driver.Next<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    // Print opens a print dialog, and cancelling that dialog makes it return false.
    EXPECT_FALSE(grid.Print());
}
