/*
 * Checks the sub-structure selection form: its captions, the tick grid built from a
 * sub-structure's items, the picture chosen by the design object's notes, and the answer the
 * dialogs object returns. The grid Spread1 has a tick box in column 1 and the item's kind and
 * description in columns 2 and 3, with one row per item from row 1. AnswerText and the answer's
 * ticks hold one '1' or '0' per row, in row order. Open initializes a form from work-list items 2
 * and 1, while the modal tests go through SVordSelection with a remembered tick string and a
 * frequency, driven by ModalDriver.
 */
#include "analysis/dialogs/forms/VordSVORDSelection.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "analysis/dialogs/forms/QtVordDialogs.h"
#include "analysis/dialogs/forms/QuestionFrequencyFrame.h"
#include "tests/analysis/dialogs/DialogsTestCatalogue.h"
#include "tests/analysis/dialogs/FormControls.h"
#include "tests/support/ModalDriver.h"

using analysis::AnalyshCollection;
using analysis::Analysis;
using analysis::SVordGridRow;
using analysis::SVordSelectionAnswer;
using analysis::VordSVORDSelection;
using morvi::Recordset;
using morvi::SpreadGrid;

namespace {

// Reads column 1 from row 1 to MaxRows; row 0 is the header and is left out.
std::vector<bool> Ticks(const SpreadGrid* grid) {
    std::vector<bool> ticks;
    for (int row = 1; row <= grid->MaxRows(); ++row)
        ticks.push_back(grid->IsChecked(1, row));
    return ticks;
}

class SVordSelectionForm : public QuestionFormTest {
protected:
    // The form as the engine opens it for the sub-structure at 2 of the work list.
    void Open(VordSVORDSelection& form, int svord) {
        const AnalyshCollection& list = Analysis().AnalyshWorkList;
        Recordset items = DialogsTestCatalogue::SubStructureItems(svord);
        // Item 2 is passed by reference as the sub-structure and item 1 as a pointer; item 1's
        // notes decide the picture, as PictureOfTheDesignObjectByItsNotes shows.
        form.SVORDSelectInitSpread(*list.Item(2), list.Item(1).get(), items);
    }
};

TEST_F(SVordSelectionForm, CaptionsControlsAndGrid) {
    VordSVORDSelection form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Επιλογή αντικειμένων"));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    const struct {
        const char* name;
        const char* text;
    } labels[] = {
        {"Label1_1", "Aντικείμενo Μητρώου Ειδών"},
        {"Label1_2", "Ημιέτοιμο επιλογής"},
        {"Label1_0", "Επιλέξτε όσα από τα παρακάτω αντικείμενα ταιριάζουν"},
    };
    for (const auto& l : labels) {
        QLabel* label = Control<QLabel>(&form, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), l.text) << l.name;
        EXPECT_EQ(label->font().family(), QStringLiteral("Arial Greek"));
    }
    // the first letter and the last letter of the first word are Latin
    const QString caption = form.Label1_1->text();
    EXPECT_EQ(caption.at(0), QLatin1Char('A'));
    // "Aντικείμενo" is 11 characters long, so index 10 is its last letter.
    EXPECT_EQ(caption.at(10), QLatin1Char('o'));
    EXPECT_EQ(Control<QPushButton>(&form, "Command1")->text(), QStringLiteral("Συνέχεια"));
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_EQ(Control<QPushButton>(&form, "Command2")->text(), QStringLiteral("Διακοπή εργασίας"));
    // Only Continue is enabled; "Διακοπή εργασίας" starts disabled.
    EXPECT_FALSE(form.Command2->isEnabled());
    EXPECT_EQ(Control<QGroupBox>(&form, "Frame1")->title(), QStringLiteral("Συχνότητα ερώτησης"));
    EXPECT_TRUE(Control<QRadioButton>(&form, "Option1_2")->isChecked()); // as designed
    SpreadGrid* grid = Control<SpreadGrid>(&form, "Spread1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->MaxCols(), 3);
    grid->SetMaxRows(2); // rows added later get a tick box too
    EXPECT_EQ(grid->GetCellType(1, 2), SpreadGrid::CellType::CheckBox);
}

TEST_F(SVordSelectionForm, OneRowPerItemWithItsKindAndDescription) {
    // Written before Open so that the form has a picture file to show.
    catalogue_.WritePicture("005.bmp");
    VordSVORDSelection form;
    Open(form, 40);
    EXPECT_EQ(form.Label2->text().toStdString(), DialogsTestCatalogue::kRootCaption);
    EXPECT_EQ(form.Label3->text(), QStringLiteral("ΕΞΑΡΤΗΜΑΤΑ"));
    EXPECT_FALSE(form.Picture1->pixmap().isNull());
    EXPECT_EQ(form.Frequency(), 3); // the sub-structure's question type
    const std::vector<SVordGridRow> rows = DialogsTestCatalogue::SubStructure40Rows();
    ASSERT_EQ(form.Spread1->MaxRows(), 5);
    for (int row = 1; row <= 5; ++row) {
        const SVordGridRow& expected = rows[static_cast<std::size_t>(row) - 1];
        EXPECT_EQ(form.Spread1->GetText(2, row).toStdString(), expected.kind) << row;
        EXPECT_EQ(form.Spread1->GetText(3, row).toStdString(), expected.descr) << row;
        EXPECT_FALSE(form.Spread1->IsChecked(1, row)) << row;
    }
    // Five rows with none ticked give five zeros.
    EXPECT_EQ(form.AnswerText(), "00000");
}

TEST_F(SVordSelectionForm, PictureOfTheDesignObjectByItsNotes) {
    catalogue_.WritePicture("012.bmp");
    catalogue_.WritePicture("234.bmp");
    const struct {
        const char* notes;
        bool shown;
    } cases[] = {{"12", true}, {"0", false}, {"", false}, {"1234", false}};
    for (const auto& c : cases) {
        // Notes are set on work-list item 1 before each new form is opened, so every case starts
        // from its own notes.
        Analysis().AnalyshWorkList.Item(1)->notes = c.notes;
        VordSVORDSelection form;
        Open(form, 40);
        EXPECT_EQ(!form.Picture1->pixmap().isNull(), c.shown) << '"' << c.notes << '"';
    }
}

TEST_F(SVordSelectionForm, ClickOnAnyCellOfARowTurnsItsTickOver) {
    VordSVORDSelection form;
    Open(form, 40);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Clicks land in order on one form, and each entry is the tick state after its click, so every
    // case depends on the ones before it.
    const struct {
        int col;
        int row; // 0: the header row
        std::vector<bool> ticks;
    } clicks[] = {
        {3, 2, {false, true, false, false, false}},  // the description cell ticks
        {3, 2, {false, false, false, false, false}}, // again: the tick is gone
        {2, 1, {true, false, false, false, false}},
        {1, 4, {true, false, false, true, false}}, // the tick box itself: once
        {1, 0, {true, false, false, true, false}}, // the header changes nothing
        {3, 0, {true, false, false, true, false}},
        {1, 1, {false, false, false, true, false}},
    };
    for (const auto& c : clicks) {
        if (c.row == 0)
            ClickColumnHeader(form.Spread1, c.col);
        else
            ClickCell(form.Spread1, c.col, c.row);
        EXPECT_EQ(Ticks(form.Spread1), c.ticks) << "col " << c.col << " row " << c.row;
    }
    // Row 4 is the only tick left: row 1 was ticked by its kind cell and unticked by its tick box,
    // row 2 was ticked and unticked, and the header clicks changed nothing.
    EXPECT_EQ(form.AnswerText(), "00010");
    form.hide();
}

TEST_F(SVordSelectionForm, RememberedAnswerPresetsTheTicksAndComesBack) {
    // The remembered string presets one tick per row from row 1; missing characters leave rows
    // unticked and characters past the last row are ignored, so "1" on three rows gives "100" and
    // "10111" gives "101".
    const struct {
        int svord; // 40: five items, 41: three
        const char* remembered;
        std::vector<bool> ticks;
        const char* answer;
    } cases[] = {
        {41, "101", {true, false, true}, "101"},
        {41, "", {false, false, false}, "000"},
        {41, "1", {true, false, false}, "100"},
        // kept when the sub-structure had more items: nothing reaches beyond the grid
        {41, "10111", {true, false, true}, "101"},
        {40, "01001", {false, true, false, false, true}, "01001"},
    };
    for (const auto& c : cases) {
        std::vector<bool> shown;
        int rows = 0;
        ModalDriver driver;
        driver.NextNamed("VordSVORDSelection", [&](QWidget* form) {
            auto* grid = Control<SpreadGrid>(form, "Spread1");
            rows = grid->MaxRows();
            shown = Ticks(grid);
            ModalDriver::Click(form, "Command1"); // leave at once
        });
        Recordset items = DialogsTestCatalogue::SubStructureItems(c.svord);
        const std::optional<SVordSelectionAnswer> answer =
            dialogs_.SVordSelection(2, items, c.remembered, 3);
        EXPECT_EQ(rows, static_cast<int>(c.ticks.size())) << c.remembered;
        EXPECT_EQ(shown, c.ticks) << c.remembered;
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ticks, c.answer) << c.remembered;
        EXPECT_EQ(answer->tag, "");
        EXPECT_EQ(answer->frequency, 3);
    }
}

TEST_F(SVordSelectionForm, TicksAndFrequencyChosenByTheUser) {
    ModalDriver driver;
    driver.NextNamed("VordSVORDSelection", [&](QWidget* form) {
        auto* grid = Control<SpreadGrid>(form, "Spread1");
        EXPECT_TRUE(Control<QRadioButton>(form, "Option1_2")->isChecked());
        ClickCell(grid, 3, 1); // ticks the remembered row off
        ClickCell(grid, 2, 3);
        QTest::mouseClick(Control<QRadioButton>(form, "Option1_4"), Qt::LeftButton);
        ModalDriver::Click(form, "Command1");
    });
    Recordset items = DialogsTestCatalogue::SubStructureItems(41);
    const std::optional<SVordSelectionAnswer> answer = dialogs_.SVordSelection(2, items, "1", 2);
    ASSERT_TRUE(answer);
    // "1" presets row 1; clicking row 1 removes that tick and clicking row 3 adds one, giving
    // "001", and Option1_4 gives frequency 4 although 2 was passed in.
    EXPECT_EQ(answer->ticks, "001");
    EXPECT_EQ(answer->frequency, 4);
    EXPECT_EQ(answer->tag, "");
}

TEST_F(SVordSelectionForm, EscAndTheCloseBoxAnswerAsContinue) {
    // Escape and the close box keep the choices made, as Continue does: clicked row 3 and
    // remembered row 1 give "101", and Option1_4 gives frequency 4.
    for (const bool escape : {true, false}) {
        ModalDriver driver;
        driver.NextNamed("VordSVORDSelection", [&](QWidget* form) {
            ClickCell(Control<SpreadGrid>(form, "Spread1"), 2, 3);
            QTest::mouseClick(Control<QRadioButton>(form, "Option1_4"), Qt::LeftButton);
            if (escape)
                QTest::keyClick(form, Qt::Key_Escape);
            else
                form->close(); // the close box a window manager shows
        });
        Recordset items = DialogsTestCatalogue::SubStructureItems(41);
        const std::optional<SVordSelectionAnswer> answer =
            dialogs_.SVordSelection(2, items, "1", 2);
        EXPECT_TRUE(driver.Done()) << escape;
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ticks, "101") << escape;
        EXPECT_EQ(answer->frequency, 4) << escape;
        EXPECT_EQ(answer->tag, "") << escape;
    }
}

} // namespace
