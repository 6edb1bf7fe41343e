/*
 * Builds the form for choosing a sub-structure's items, and the answer lives in the grid itself.
 * SVORDSelectInitSpread fills one data row per SVORD_ITEM row, PresetAnswer ticks the rows of a
 * remembered answer, clicks toggle ticks, and AnswerText reads the tick column back as text. The
 * frequency choice is held by Frame1 and passes through ChooseFrequency and Frequency unchanged.
 * Grid rows and columns count from 1, and row 0 is the header.
 */
#include "analysis/dialogs/forms/VordSVORDSelection.h"

#include "analysis/dialogs/QuestionFrequency.h"
#include "analysis/dialogs/SVordSelectionRows.h"
#include "analysis/dialogs/forms/QuestionDialogParts.h"
#include "analysis/dialogs/forms/QuestionFrequencyFrame.h"
#include "analysis/foundation/AnalyshClass.h"
#include "platform/db/Recordset.h"
#include "platform/ui/qt/SpreadGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace analysis {

using morvi::Recordset;
using morvi::SpreadGrid;

namespace {

// Spread1_Click, PresetAnswer and AnswerText read and write ticks only in this column, whichever
// cell of the row was clicked.
constexpr int kTickCol = 1;
constexpr int kKindCol = 2;
constexpr int kDescrCol = 3;
// Widths are given to SetColWidth in characters, and the grid's minimum width is then derived from
// them.
constexpr double kKindWidthChars = 14;
constexpr double kDescrWidthChars = 60;
constexpr int kGridHeightPx = 200;

// The caption's first letter and the last letter of its first word are the Latin A and o, as
// the system has always shown them.
const QString kObjectCaption = QStringLiteral("A"
                                              "ντικείμεν"
                                              "o"
                                              " Μητρώου Ειδών");

} // namespace

VordSVORDSelection::VordSVORDSelection(QWidget* owner)
    : QDialog(owner, QuestionFormFlags()), Picture1(NewPictureBox(this)),
      Label1_1(NamedLabel(QStringLiteral("Label1_1"), kObjectCaption, this)),
      Label2(NamedLabel(QStringLiteral("Label2"), QString(), this)),
      Label1_2(NamedLabel(QStringLiteral("Label1_2"), QStringLiteral("Ημιέτοιμο επιλογής"), this)),
      Label3(NamedLabel(QStringLiteral("Label3"), QString(), this)),
      Label1_0(NamedLabel(QStringLiteral("Label1_0"),
                          QStringLiteral("Επιλέξτε όσα από τα παρακάτω αντικείμενα ταιριάζουν"),
                          this)),
      Spread1(new SpreadGrid(this)), Frame1(new QuestionFrequencyFrame(kAskNextOccurrence, this)),
      Command1(NamedButton(QStringLiteral("Command1"), QStringLiteral("Συνέχεια"), this)),
      Command2(NamedButton(QStringLiteral("Command2"), QStringLiteral("Διακοπή εργασίας"), this)) {
    InitQuestionForm(this, QStringLiteral("VordSVORDSelection"),
                     QStringLiteral("Επιλογή αντικειμένων"));

    Label2->setWordWrap(true);
    Spread1->setObjectName(QStringLiteral("Spread1"));
    Spread1->setMinimumHeight(kGridHeightPx);
    Spread1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Command2 stays disabled and is never connected, so Command1 and reject are the only ways to
    // close the form.
    Command2->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ObjectHeadLayout(Picture1, Label1_1, Label2, Label1_2, Label3));
    layout->addWidget(Label1_0);
    layout->addWidget(Spread1, 1);
    layout->addLayout(FrequencyFootLayout(Frame1, Command1, Command2));
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed border

    // Form_Load
    SetQuestionFormFonts(this);
    Spread1->SetMaxCols(3);
    // The grid has no data rows until SVORDSelectInitSpread sets the count from the recordset.
    Spread1->SetMaxRows(0);
    Spread1->SetColCellType(kTickCol, SpreadGrid::CellType::CheckBox);
    Spread1->SetColCellType(kKindCol, SpreadGrid::CellType::StaticText);
    Spread1->SetColCellType(kDescrCol, SpreadGrid::CellType::StaticText);
    Spread1->SetColWidth(kKindCol, kKindWidthChars);
    Spread1->SetColWidth(kDescrCol, kDescrWidthChars);
    // The minimum width is the horizontal header's length (the sum of the column widths) plus the
    // row-number column and 4 pixels, so the full width of all three columns fits.
    Spread1->setMinimumWidth(Spread1->horizontalHeader()->length() +
                             Spread1->verticalHeader()->sizeHint().width() + 4);

    connect(Spread1, &SpreadGrid::CellClicked, this, &VordSVORDSelection::Spread1_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept); // Tag untouched
}

void VordSVORDSelection::SVORDSelectInitSpread(const AnalyshClass& item, const AnalyshClass* root,
                                               Recordset& r) {
    ShowRootObject(root, Label2, Picture1);
    Label3->setText(QString::fromStdString(item.Name));
    ChooseFrequency(item.qtype);

    // Recordset row i becomes grid row i + 1, so the third row read lands in grid row 3, and its
    // tick starts cleared.
    const std::vector<SVordGridRow> rows = SVordGridRows(r);
    Spread1->SetMaxRows(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        Spread1->SetText(kKindCol, row, QString::fromStdString(rows[i].kind));
        Spread1->SetText(kDescrCol, row, QString::fromStdString(rows[i].descr));
    }
}

void VordSVORDSelection::PresetAnswer(std::string_view answer) {
    // This only sets ticks and never clears them, so it adds to whatever the grid already holds.
    // MaxRows is passed so that the ticks line up with the grid's rows.
    const std::vector<bool> ticks = RememberedTicks(answer, Spread1->MaxRows());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        if (ticks[i])
            Spread1->SetChecked(kTickCol, static_cast<int>(i) + 1, true);
    }
}

std::string VordSVORDSelection::AnswerText() const {
    std::vector<bool> ticks;
    // Rows are read top to bottom, so the n-th character of the answer belongs to grid row n. For
    // example, three rows with only row 2 ticked give false, true, false to TicksAnswer.
    for (int row = 1; row <= Spread1->MaxRows(); ++row)
        ticks.push_back(Spread1->IsChecked(kTickCol, row));
    return TicksAnswer(ticks);
}

int VordSVORDSelection::Frequency() const {
    return Frame1->Chosen();
}

void VordSVORDSelection::ChooseFrequency(int frequency) {
    Frame1->Choose(frequency);
}

void VordSVORDSelection::Spread1_Click(int /*col: any cell of the row*/, int row) {
    // A click on the header (row 0 or less) or beyond the last row changes nothing. A click in any
    // column of a data row flips that row's tick in column 1 exactly once.
    if (row <= 0 || row > Spread1->MaxRows())
        return; // the header row
    Spread1->SetChecked(kTickCol, row, !Spread1->IsChecked(kTickCol, row));
}

} // namespace analysis
