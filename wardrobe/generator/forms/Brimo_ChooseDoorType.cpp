/*
 * Builds the door-openings dialog as a view over a DoorDialogModel. The type list, the openings
 * grid, the size boxes, the carcass type and colour, and the length totals all show the model's
 * state. Each user action goes to the model and is followed by a redraw. The constructor builds
 * the widgets and loads the model, then fills the boxes and lists and shows every row before the
 * first Refresh. Refresh rereads everything that can change. ShowRow and ShowFinishes rewrite only
 * grid cells. Grid rows and columns, and the type positions given to the model, are one-based.
 */
#include "wardrobe/generator/forms/Brimo_ChooseDoorType.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt/SpreadGrid.h"
#include "wardrobe/generator/forms/BrimoPictures.h"
#include "wardrobe/generator/forms/Brimo_ChooseType.h"

namespace wardrobe {

using morvi::SpreadGrid;

namespace {

// Holds each type item's picture key. Qt::UserRole holds the type's own key.
constexpr int kPictureKeyRole = Qt::UserRole + 1;
// This is the grid's minimum width. Refresh raises it whenever the columns need more.
constexpr int kGridLeastWidth = 420; // pixels

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The grid takes a combo's entries as one tab-separated string, so {"A", "B"} becomes "A\tB".
QString JoinEntries(const std::vector<std::string>& entries) {
    QStringList list;
    for (const std::string& entry : entries) {
        list << Q(entry);
    }
    return list.join(QLatin1Char('\t'));
}

// Red is in the low byte, green in the next and blue in the third; the top byte is ignored. For
// example, 0x0000FF gives pure red.
QColor ColourOf(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The bold bordered labels of the maximum, the sum and the rest.
QLabel* NewValueLabel(QWidget* parent, const QString& name, const QString& text) {
    QLabel* label = NewLabel(parent, name, text);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(60);
    return label;
}

QLineEdit* NewSizeBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(70);
    return box;
}

// The small arrow and cross pictures of the row buttons.
QIcon RowButtonIcon(int kind) {
    // Kind 0 is a dark red cross, kind 1 an up triangle, and anything else a down triangle. They
    // match the delete, up and down buttons.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::black);
    if (kind == 0) {
        painter.setPen(QPen(Qt::darkRed, 3));
        painter.drawLine(3, 3, 13, 13);
        painter.drawLine(13, 3, 3, 13);
    } else if (kind == 1) {
        painter.drawPolygon(QPolygon({QPoint(8, 2), QPoint(14, 12), QPoint(2, 12)}));
    } else {
        painter.drawPolygon(QPolygon({QPoint(8, 14), QPoint(14, 4), QPoint(2, 4)}));
    }
    return QIcon(picture);
}

QToolButton* NewRowButton(QWidget* parent, const QString& name, const QString& tip, int kind) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIcon(RowButtonIcon(kind));
    return button;
}

} // namespace

// Load must come before filling the size boxes, the type list and the colours, since all of them
// read the model. Every row is shown before Refresh computes the totals.
Brimo_ChooseDoorType::Brimo_ChooseDoorType(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Brimo_ChooseDoorType"));
    setWindowTitle(QStringLiteral("Άνοιγμα πορτών"));
    BuildControls();
    model_.Load();
    Text1_0_->setText(Q(model_.LengthText()));
    Text1_2_->setText(Q(model_.HeightText()));
    for (const DoorTypeListItem& type : model_.DoorTypes()) {
        auto* item = new QListWidgetItem(Q(type.Text), BrimoType_);
        item->setData(Qt::UserRole, Q(type.Key));
    }
    for (const std::string& colour : model_.CarcassColours()) {
        Combo1_->addItem(Q(colour));
    }
    ShowAllRows();
    Refresh();
}

void Brimo_ChooseDoorType::BuildControls() {
    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Command3_ = NewRowButton(this, QStringLiteral("Command3"), QStringLiteral("Διαγραφή"), 0);
    Command4_0_ =
        NewRowButton(this, QStringLiteral("Command4_0"), QStringLiteral("Μετακίνηση επάνω"), 1);
    Command4_1_ =
        NewRowButton(this, QStringLiteral("Command4_1"), QStringLiteral("Μετακίνηση κάτω"), 2);

    BrimoType_ = new QListWidget(this);
    BrimoType_->setObjectName(QStringLiteral("BrimoType"));
    BrimoType_->setViewMode(QListView::ListMode);
    BrimoType_->setWordWrap(false);
    BrimoType_->setMovement(QListView::Static);
    BrimoType_->setMaximumWidth(170);

    Spread1_ = new SpreadGrid(this);
    Spread1_->setObjectName(QStringLiteral("Spread1"));
    // The grid starts with six columns and no rows; ShowAllRows adds the rows.
    Spread1_->SetMaxCols(6);
    Spread1_->SetMaxRows(0);
    Spread1_->SetColHeaderText(1, QStringLiteral("Τύπος"));
    Spread1_->SetColHeaderText(2, QStringLiteral("Μοντέλο"));
    Spread1_->SetColHeaderText(3, QStringLiteral("Μήκος"));
    Spread1_->SetColHeaderText(4, QStringLiteral("Α/Δ"));
    // Column 5 holds the row's type id text. It is hidden but still written by ShowRow and moved
    // by Command4_Click.
    Spread1_->SetColHidden(5, true);
    Spread1_->SetColCellType(1, SpreadGrid::CellType::StaticText);
    Spread1_->SetColCellType(5, SpreadGrid::CellType::StaticText);
    // The widths are for columns 1 to 6. Column 5's 0 leaves its width unset.
    const double widths[] = {8, 10, 6, 8, 0, 14};
    for (int col = 1; col <= 6; ++col) {
        if (widths[col - 1] > 0) {
            Spread1_->SetColWidth(col, widths[col - 1]);
        }
    }
    Spread1_->setMinimumWidth(kGridLeastWidth);

    Text1_0_ = NewSizeBox(this, QStringLiteral("Text1_0"));
    Text1_1_ = NewSizeBox(this, QStringLiteral("Text1_1"));
    // The depth comes from the model and is only shown, never edited.
    Text1_1_->setText(Q(DoorDialogModel::DepthText()));
    Text1_1_->setEnabled(false);
    Text1_1_->setStyleSheet(QStringLiteral("background-color: palette(light);"));
    Text1_2_ = NewSizeBox(this, QStringLiteral("Text1_2"));
    // These filters let eventFilter send a size box to the model when focus leaves it.
    Text1_0_->installEventFilter(this);
    Text1_2_->installEventFilter(this);

    Label10_ = NewLabel(this, QStringLiteral("Label10"), QString());
    Label10_->setFrameStyle(QFrame::Box | QFrame::Plain);
    Command6_ = new QPushButton(QStringLiteral("..."), this);
    Command6_->setObjectName(QStringLiteral("Command6"));
    Command6_->setMaximumWidth(30);
    BrimoTypePic_ = NewLabel(this, QStringLiteral("BrimoTypePic"), QString());

    Label2_ = NewValueLabel(this, QStringLiteral("Label2"), QString());
    Label1_ = NewValueLabel(this, QStringLiteral("Label1"), QString());
    Label4_ = NewValueLabel(this, QStringLiteral("Label4"), QString());
    Label11_ = NewLabel(this, QStringLiteral("Label11"), QString());
    Label11_->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Label11_->setWordWrap(true);

    Command1_0_ = new QPushButton(QStringLiteral("Επόμενο >"), this);
    Command1_0_->setObjectName(QStringLiteral("Command1_0"));
    Command1_1_ = new QPushButton(QStringLiteral("Ακύρωση"), this);
    Command1_1_->setObjectName(QStringLiteral("Command1_1"));
    Command2_ = new QPushButton(QStringLiteral(">"), this);
    Command2_->setObjectName(QStringLiteral("Command2"));
    // Hidden, but its click handler also runs on a double-click in the type list, and Refresh
    // still sets its enabled state.
    Command2_->setVisible(false);
    Command5_ = new QPushButton(this);
    Command5_->setObjectName(QStringLiteral("Command5"));
    Command5_->setVisible(false);

    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(Command3_);
    rowButtons->addWidget(Command4_0_);
    rowButtons->addWidget(Command4_1_);
    rowButtons->addStretch();
    rowButtons->addWidget(
        NewLabel(this, QStringLiteral("Label5"), QStringLiteral("Τύπος Κασώματος")));
    rowButtons->addWidget(Combo1_);

    auto* sizes = new QGridLayout;
    const QString sizeNames[] = {QStringLiteral("Συνολικό Μήκος"), QStringLiteral("Πλάτος"),
                                 QStringLiteral("Ύψος")};
    const QString labelNames[] = {QStringLiteral("Label8_3"), QStringLiteral("Label8_1"),
                                  QStringLiteral("Label8_2")};
    QLineEdit* boxes[] = {Text1_0_, Text1_1_, Text1_2_};
    for (int i = 0; i < 3; ++i) {
        sizes->addWidget(NewLabel(this, labelNames[i], sizeNames[i]), i, 0);
        sizes->addWidget(boxes[i], i, 1);
        sizes->addWidget(NewLabel(this, QStringLiteral("Label9_%1").arg(i), QStringLiteral("cm")),
                         i, 2);
    }

    auto* carcass = new QGridLayout;
    carcass->addWidget(Label10_, 0, 0);
    carcass->addWidget(Command6_, 0, 1);
    carcass->addWidget(BrimoTypePic_, 1, 0, 1, 2);

    auto* totals = new QGridLayout;
    totals->addWidget(
        NewLabel(this, QStringLiteral("Label3_0"), QStringLiteral("Μέγιστο επιτρεπτό μήκος")), 0,
        0);
    totals->addWidget(Label2_, 0, 1);
    totals->addWidget(
        NewLabel(this, QStringLiteral("Label3_1"), QStringLiteral("Συνολικό μήκος επιλογών")), 1,
        0);
    totals->addWidget(Label1_, 1, 1);
    totals->addWidget(NewLabel(this, QStringLiteral("Label3_2"), QStringLiteral("Υπόλοιπο μήκους")),
                      2, 0);
    totals->addWidget(Label4_, 2, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(sizes);
    bottom->addLayout(carcass);
    bottom->addLayout(totals);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label11_, 1);
    buttons->addWidget(Command2_);
    buttons->addWidget(Command5_);
    buttons->addWidget(Command1_0_);
    buttons->addWidget(Command1_1_);

    auto* right = new QVBoxLayout;
    right->addLayout(rowButtons);
    right->addWidget(Spread1_, 1);
    right->addLayout(bottom);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed window
    layout->addWidget(BrimoType_);
    layout->addLayout(right, 1);

    // The two Command1 buttons share one handler, told apart by index, and so do the two move
    // buttons.
    connect(Command1_0_, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1_, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(BrimoType_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { Command2_Click(); });
    connect(Command3_, &QToolButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4_0_, &QToolButton::clicked, this, [this] { Command4_Click(0); });
    connect(Command4_1_, &QToolButton::clicked, this, [this] { Command4_Click(1); });
    connect(Command5_, &QPushButton::clicked, this, [this] { ShowAllRows(); });
    connect(Command6_, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Spread1_, &SpreadGrid::CellChanged, this,
            [this](int col, int row) { Spread1_CellChanged(col, row); });
    // activated is emitted only for a user's choice, so setCurrentIndex in Refresh does not send
    // the colour back to the model.
    connect(Combo1_, &QComboBox::activated, this,
            [this](int index) { model_.ChooseCarcassColour(index); });
    // textEdited, unlike textChanged, is not emitted by setText, so filling the boxes from the
    // model sends nothing back.
    connect(Text1_0_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.SetLengthText(text.toStdString()); });
    connect(Text1_2_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.SetHeightText(text.toStdString()); });
}

// Takes a one-based position and ignores any outside the list.
void Brimo_ChooseDoorType::SelectDoorType(int position) {
    if (position >= 1 && position <= BrimoType_->count()) {
        BrimoType_->setCurrentRow(position - 1);
    }
}

// When focus leaves a size box, both boxes go to the model before it hears of the focus loss, and
// then the dialog redraws. The event is still passed on, so the box handles its own focus change.
bool Brimo_ChooseDoorType::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == Text1_0_ || watched == Text1_2_)) {
        TakeSizeBoxes();
        model_.SizeBoxLostFocus();
        Refresh();
    }
    return QDialog::eventFilter(watched, event);
}

void Brimo_ChooseDoorType::TakeSizeBoxes() {
    model_.SetLengthText(Text1_0_->text().toStdString());
    model_.SetHeightText(Text1_2_->text().toStdString());
}

// Writes every cell of one-based grid row row from the model. A row without a side gets a static
// cell showing kNoSideText instead of a combo.
void Brimo_ChooseDoorType::ShowRow(int row) {
    const DoorGridRow& gridRow = model_.Row(row);
    Spread1_->SetText(1, row, Q(gridRow.TypeName));
    Spread1_->SetComboList(2, row, JoinEntries(gridRow.Models));
    Spread1_->SetComboIndex(2, row, gridRow.ModelChoice);
    Spread1_->SetComboList(3, row, JoinEntries(gridRow.Widths));
    Spread1_->SetText(3, row, Q(gridRow.WidthText));
    if (gridRow.HasSide) {
        Spread1_->SetComboList(4, row, JoinEntries(SideEntries()));
        Spread1_->SetComboIndex(4, row, gridRow.SideChoice);
    } else {
        Spread1_->SetCellType(4, row, SpreadGrid::CellType::StaticText);
        Spread1_->SetText(4, row, QString::fromUtf8(kNoSideText));
    }
    Spread1_->SetText(5, row, Q(gridRow.TypeIdText));
    ShowFinishes(row);
}

// This is separate from ShowRow because a new model choice in column 2 replaces only the finish
// list.
void Brimo_ChooseDoorType::ShowFinishes(int row) {
    const DoorGridRow& gridRow = model_.Row(row);
    Spread1_->SetComboList(6, row, JoinEntries(gridRow.Finishes));
    Spread1_->SetComboIndex(6, row, gridRow.FinishChoice);
}

// Setting 0 rows first clears every old cell before the grid grows to the model's row count.
void Brimo_ChooseDoorType::ShowAllRows() {
    Spread1_->SetMaxRows(0);
    Spread1_->SetMaxRows(model_.RowCount());
    for (int row = 1; row <= model_.RowCount(); ++row) {
        ShowRow(row);
    }
}

void Brimo_ChooseDoorType::Refresh() {
    // The window widens with the grid's columns, so that no column lies out of sight.
    Spread1_->setMinimumWidth(std::max(kGridLeastWidth, Spread1_->WidthShowingAllColumns()));
    // The maximum, the sum and the rest are all read as ready-made text from the model.
    Label2_->setText(Q(model_.MaxLengthText()));
    Label1_->setText(Q(model_.TotalText()));
    Label4_->setText(Q(model_.RestText()));
    // The palette copied from Label1 also supplies the active and disabled text colours used for
    // the type list below.
    QPalette palette = Label1_->palette();
    palette.setColor(QPalette::WindowText, ColourOf(model_.TotalColour()));
    Label1_->setPalette(palette);
    BrimoType_->setEnabled(model_.TypeListEnabled());
    Command2_->setEnabled(model_.TypeListEnabled());
    Command1_0_->setEnabled(model_.NextEnabled());
    Label11_->setText(Q(model_.NextProblem()));
    // Locked types keep their place in the list but show the padlock and greyed text. at() throws
    // if the model has fewer types than the list.
    for (int i = 0; i < BrimoType_->count(); ++i) {
        const DoorTypeListItem& type = model_.DoorTypes().at(static_cast<std::size_t>(i));
        QListWidgetItem* item = BrimoType_->item(i);
        const QString picture = Q(type.Picture());
        item->setData(kPictureKeyRole, picture);
        item->setIcon(QIcon(DoorTypeListPicture(picture)));
        item->setForeground(type.Locked ? palette.color(QPalette::Disabled, QPalette::Text)
                                        : palette.color(QPalette::Active, QPalette::Text));
    }
    Label10_->setText(Q(model_.CarcassTypeCaption()));
    BrimoTypePic_->setPixmap(CarcassTypePicture(Q(model_.CarcassTypePicture())));
    Combo1_->setCurrentIndex(model_.CarcassColourChoice());
}

// Index 1 is Cancel, so the model is told before the dialog is rejected. Next first takes the size
// boxes, because typing may not yet have reached the model through a focus change. Hidden then
// closes the dialog as rejected, Refused keeps it open and redraws it to show the problem, and
// Built accepts it.
void Brimo_ChooseDoorType::Command1_Click(int index) {
    if (index == 1) {
        model_.Cancel();
        reject();
        return;
    }
    TakeSizeBoxes();
    switch (model_.Next()) {
    case DoorDialogModel::NextResult::Hidden:
        reject();
        break;
    case DoorDialogModel::NextResult::Refused:
        Refresh();
        break;
    case DoorDialogModel::NextResult::Built:
        accept();
        break;
    }
}

// currentRow is -1 when nothing is selected, which gives position 0 and is ignored; the model may
// also refuse the type. An accepted row is appended at the end, drawn, made active, and the totals
// are refreshed.
void Brimo_ChooseDoorType::Command2_Click() {
    const int position = BrimoType_->currentRow() + 1;
    if (position < 1 || !model_.AddRow(static_cast<std::int16_t>(position))) {
        return;
    }
    const int row = model_.RowCount();
    Spread1_->SetMaxRows(row);
    ShowRow(row);
    Spread1_->SetActiveCell(1, row);
    Refresh();
}

// The model and the grid delete the same row so that their one-based rows stay aligned. The grid's
// row count is then set to the model's.
void Brimo_ChooseDoorType::Command3_Click() {
    const int row = Spread1_->ActiveRow();
    if (row < 1 || row > model_.RowCount()) {
        return;
    }
    model_.DeleteRow(row);
    Spread1_->DeleteRow(row);
    Spread1_->SetMaxRows(model_.RowCount());
    Refresh();
}

// Index 0 moves the active row up and 1 moves it down. Only when the model accepts the move are
// the cells swapped column by column, the hidden one included, so the grid matches without a full
// redraw.
void Brimo_ChooseDoorType::Command4_Click(int index) {
    const int row = Spread1_->ActiveRow();
    const int other = index == 0 ? row - 1 : row + 1;
    if (!model_.MoveRow(row, other - row)) {
        return;
    }
    for (int col = 1; col <= Spread1_->MaxCols(); ++col) {
        Spread1_->SwapCells(col, row, col, other);
    }
    Spread1_->SetActiveCell(1, other);
}

// The picker opens on the design's current carcass type. Its tag goes to the model once exec
// returns, and Refresh then shows the resulting caption and picture.
void Brimo_ChooseDoorType::Command6_Click() {
    Brimo_ChooseType picker(this);
    picker.SelectItem(static_cast<int>(DesignParams().CarcassType.Number()));
    picker.exec();
    model_.ApplyCarcassTypeTag(picker.Tag().toStdString());
    Refresh();
}

// Rows outside the model are ignored. Only columns 2, 3, 4 and 6 reach the model. Every change,
// handled or not, ends in Refresh, so the totals and the Next button follow each edit.
void Brimo_ChooseDoorType::Spread1_CellChanged(int col, int row) {
    if (row < 1 || row > model_.RowCount()) {
        return;
    }
    switch (col) {
    case 2:
        Spread1_->SetActiveCell(2, row);
        // A new model can change the finish list, so the finishes are redrawn straight after it.
        model_.ChooseModel(row, Spread1_->ComboIndex(2, row));
        ShowFinishes(row);
        break;
    case 3:
        model_.ChooseWidth(row, Spread1_->GetText(3, row).toStdString());
        break;
    case 4:
        model_.ChooseSide(row, Spread1_->ComboIndex(4, row));
        break;
    case 6:
        model_.ChooseFinish(row, Spread1_->ComboIndex(6, row));
        break;
    default:
        break;
    }
    Refresh();
}

} // namespace wardrobe
