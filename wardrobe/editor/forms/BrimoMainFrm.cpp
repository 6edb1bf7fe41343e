/*
 * Builds the editor's Qt window and mirrors into it what BrimoEditor holds. Widgets are placed
 * from twip sizes, and every toolbar press, list click, exit button, mouse event and key release
 * is passed to the editor, which calls back through the EditorView methods. Refresh copies the
 * editor's controls into the toolbar, item list, label and cursor, and rebuilds the parts list and
 * properties grids only when their version numbers change. LayOut keeps the exit buttons at the
 * bottom right, the properties panel at the width its columns need and the view filling the rest.
 * It runs on each resize and whenever the properties panel changes width.
 */
#include "wardrobe/editor/forms/BrimoMainFrm.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "platform/ui/qt/QtWindows.h"
#include "platform/ui/qt/SpreadGrid.h"
#include "platform/ui/qt/TwipsRect.h"
#include "wardrobe/editor/InsertableItems.h"
#include "wardrobe/editor/forms/ScenePicture.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/forms/ProcedureFrm.h"

namespace wardrobe {

using morvi::PixelsOfTwips;
using morvi::TwipsRect;
namespace {

// One toolbar slot: a null key makes a blank slot, and twoState makes the button checkable.
struct ToolbarButtonDef {
    const char* key; // nullptr: a gap or separator
    bool twoState;
    const char* text;
};

// The toolbar in order. MakeToolbar turns the null entry at index 7 into a separator and the ones
// at 0, 5 and 10 into empty widgets. The two scene buttons carry no text, so they get no tooltip.
const ToolbarButtonDef kToolbar[] = {
    {nullptr, false, nullptr},
    {ToolbarKeys::SelectItem, true, "Επιλογή αντικειμένου"},
    {ToolbarKeys::InsertNew, true, "Εισαγωγή αντικειμένου"},
    {ToolbarKeys::MoveItem, true, "Μετακίνηση αντικειμένου"},
    {ToolbarKeys::DeleteItem, false, "Διαγραφή αντικειμένου"},
    {nullptr, false, nullptr},
    {ToolbarKeys::ShowDoorsFL, true, "Εμφάνιση πορτών"},
    {nullptr, false, nullptr},
    {ToolbarKeys::MoveSceneLeft, false, nullptr},
    {ToolbarKeys::MoveSceneRight, false, nullptr},
    {nullptr, false, nullptr},
    {ToolbarKeys::PrintOut, false, "Εκτύπωση"},
};

// A small picture of each toolbar button (ImageList2) and of each kind of item (ImageList1).
QIcon Picture(const QString& text, const QColor& colour) {
    // Draws a 24 by 24 icon: a rounded, grey-edged square filled with the colour, with the text
    // centred on it.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(colour);
    painter.setPen(Qt::darkGray);
    painter.drawRoundedRect(1, 1, 22, 22, 4, 4);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    return QIcon(picture);
}

QIcon ToolbarPicture(const QString& key) {
    // A key with no mark gets an empty QString from value() and so a blank square; PrintOut never
    // comes here, since it shows its caption instead.
    static const QMap<QString, QString> marks = {
        {ToolbarKeys::SelectItem, "↖"},     {ToolbarKeys::InsertNew, "+"},
        {ToolbarKeys::MoveItem, "↕"},       {ToolbarKeys::DeleteItem, "✕"},
        {ToolbarKeys::ShowDoorsFL, "▯"},    {ToolbarKeys::MoveSceneLeft, "◀"},
        {ToolbarKeys::MoveSceneRight, "▶"},
    };
    return Picture(marks.value(key), QColor(230, 230, 230));
}

QIcon ItemPicture(const QString& icon) {
    static const QMap<QString, QColor> colours = {
        {"K1", QColor(201, 174, 148)}, {"K2", QColor(190, 190, 200)}, {"K3", QColor(160, 170, 190)},
        {"K4", QColor(28, 155, 28)},   {"K5", QColor(60, 175, 60)},   {"K6", QColor(220, 200, 150)},
        {"K7", QColor(200, 200, 200)},
    };
    // The icon name less its first character is drawn, so "K4" shows "4"; a name not in the table
    // gets a default-constructed QColor.
    return Picture(icon.mid(1), colours.value(icon));
}

Qt::CursorShape CursorOf(ViewPointer pointer) {
    switch (pointer) {
    case ViewPointer::Arrow:
        return Qt::ArrowCursor;
    case ViewPointer::Hourglass:
        return Qt::WaitCursor;
    case ViewPointer::NoDrop:
        return Qt::ForbiddenCursor;
    // Any pointer outside the three listed shows the arrow.
    default:
        return Qt::ArrowCursor;
    }
}

// The properties panel's width as designed, and the gap between it and the view.
constexpr int kPropertiesTwips = 2775;
constexpr int kViewGapTwips = 45;

// The palette's button colour, used for the grey cells of the properties grid.
QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

BrimoMainFrm::BrimoMainFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BrimoMainFrm"));
    setWindowTitle(QStringLiteral("Brimo 25mm"));
    // No control box: the window is left by its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Sizes are designed in twips and turned into pixels by PixelsOfTwips and TwipsRect.
    resize(PixelsOfTwips(9345), PixelsOfTwips(7125));
    setMinimumSize(PixelsOfTwips(8000), PixelsOfTwips(6500));

    MakeToolbar();
    Frame2_ = new QGroupBox(QStringLiteral("Αντικείμενα"), this);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    Frame2_->setGeometry(TwipsRect(0, 600, 9315, 1815));
    MakeItemList();
    // The parts list shares its place in Frame2 with the item list. The item list is raised above
    // it and is shown only when the editor's controls ask for it.
    Spread1_ = new morvi::SpreadGrid(Frame2_);
    Spread1_->setObjectName(QStringLiteral("Spread1"));
    Spread1_->setGeometry(TwipsRect(60, 180, 9075, 1575));
    ListView1_->raise();

    Frame1_ = new QGroupBox(QStringLiteral("Ιδιότητες"), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(TwipsRect(0, 2460, kPropertiesTwips, 3555));
    PropSpread_ = new morvi::SpreadGrid(Frame1_);
    PropSpread_->setObjectName(QStringLiteral("PropSpread"));
    PropSpread_->setGeometry(TwipsRect(60, 240, 2655, 3255));
    PropSpread_->SetMaxCols(3);
    PropSpread_->SetColWidth(3, 2); // a grey stub beside some values; it holds nothing
    PropSpread_->SetMaxRows(0);

    Label2_ = new QLabel(QStringLiteral("0"), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(TwipsRect(0, 6060, kPropertiesTwips, 255));

    Pic1_ = new ScenePicture(this);
    Pic1_->setObjectName(QStringLiteral("Pic1"));
    Pic1_->setGeometry(TwipsRect(kPropertiesTwips + kViewGapTwips, 2550, 6495, 4155));
    // A hidden, disabled twin of the view; its handle is what PickWindow returns.
    Pic1p_ = new QWidget(this);
    Pic1p_->setObjectName(QStringLiteral("Pic1p"));
    Pic1p_->setGeometry(TwipsRect(kPropertiesTwips + kViewGapTwips, 2520, 3855, 2895));
    Pic1p_->hide();
    Pic1p_->setEnabled(false);
    // Both handles are released in the destructor, after the editor is unloaded.
    viewHandle_ = morvi::RegisterWindow(Pic1_);
    pickHandle_ = morvi::RegisterWindow(Pic1p_);
    connect(Pic1_, &ScenePicture::ViewMouseDown, this,
            [this](int b, int s, double x, double y) { editor_.ViewMouseDown(b, s, x, y); });
    connect(Pic1_, &ScenePicture::ViewMouseMove, this,
            [this](int b, int s, double x, double y) { editor_.ViewMouseMove(b, s, x, y); });

    // Index 0 is the next button, 1 back and 2 cancel; CommandClick receives that index.
    const char* const captions[] = {"Επόμενο >", "< Επιστροφή", "Ακύρωση"};
    const QRect places[] = {TwipsRect(6840, 6780, 1155, 315), TwipsRect(5520, 6780, 1215, 315),
                            TwipsRect(8100, 6780, 1155, 315)};
    for (int i = 0; i < 3; ++i) {
        Command10_[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        Command10_[i]->setObjectName(QStringLiteral("Command10_%1").arg(i));
        Command10_[i]->setGeometry(places[i]);
        // No button takes Enter as its default, so Enter reaches the editor through the key filter
        // on release.
        Command10_[i]->setAutoDefault(false);
        connect(Command10_[i], &QPushButton::clicked, this, [this, i] { editor_.CommandClick(i); });
    }
    // Every child made so far gets the filter, so a key released in any of them reaches
    // eventFilter; a widget created after this line is not filtered.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // Load comes last because the editor was handed this window as its view and may reach any
    // widget through it.
    editor_.Load();
}

BrimoMainFrm::~BrimoMainFrm() {
    // The editor unloads while its view and pick windows are still registered.
    editor_.Unload();
    morvi::UnregisterWindow(viewHandle_);
    morvi::UnregisterWindow(pickHandle_);
}

void BrimoMainFrm::MakeToolbar() {
    Toolbar1_ = new QToolBar(this);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setGeometry(TwipsRect(0, 0, 9345, 660));
    Toolbar1_->setIconSize(QSize(24, 24));
    for (std::size_t i = 0; i < std::size(kToolbar); ++i) {
        const ToolbarButtonDef& def = kToolbar[i];
        if (def.key == nullptr) {
            if (i == 7)
                Toolbar1_->addSeparator();
            else
                Toolbar1_->addWidget(new QWidget(Toolbar1_))->setObjectName(QString());
            continue;
        }
        const QString key = QString::fromUtf8(def.key);
        QAction* action = Toolbar1_->addAction(QString());
        action->setObjectName(key);
        // A non-checkable action reports checked as false, so ToolbarClick always gets false for
        // the plain buttons.
        action->setCheckable(def.twoState);
        if (def.text != nullptr)
            action->setToolTip(QString::fromUtf8(def.text));
        if (key == QLatin1String(ToolbarKeys::PrintOut)) {
            // The style has no print picture: the button shows its caption.
            action->setText(QString::fromUtf8(def.text));
            if (auto* button = qobject_cast<QToolButton*>(Toolbar1_->widgetForAction(action)))
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        } else {
            action->setIcon(ToolbarPicture(key));
        }
        // buttons_ maps each key to its action, for ToolbarButton and Refresh.
        buttons_.insert(key, action);
        connect(action, &QAction::triggered, this,
                [this, key](bool checked) { editor_.ToolbarClick(key.toStdString(), checked); });
    }
}

void BrimoMainFrm::MakeItemList() {
    ListView1_ = new QListWidget(Frame2_);
    ListView1_->setObjectName(QStringLiteral("ListView1"));
    ListView1_->setGeometry(TwipsRect(60, 180, 4395, 1575));
    ListView1_->setViewMode(QListView::IconMode);
    ListView1_->setFlow(QListView::LeftToRight);
    ListView1_->setResizeMode(QListView::Adjust);
    ListView1_->setWrapping(true);
    // Rows follow the order of InsertableItems, and each row holds its key under Qt::UserRole.
    for (const InsertableItem& item : InsertableItems()) {
        auto* entry = new QListWidgetItem(ItemPicture(QString::fromUtf8(item.icon)),
                                          QString::fromUtf8(item.text), ListView1_);
        entry->setData(Qt::UserRole, QString::fromStdString(InsertableItemKey(item)));
    }
    ListView1_->hide();
    // The editor counts items from 1, so row 0 is item 1 and 0 stays free for "no item", as
    // Refresh uses it.
    connect(ListView1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { editor_.ListItemClick(ListView1_->row(item) + 1); });
}

int BrimoMainFrm::ViewWidth() const {
    return Pic1_->width();
}

int BrimoMainFrm::ViewHeight() const {
    return Pic1_->height();
}

void BrimoMainFrm::FocusView() {
    Pic1_->setFocus();
}

void BrimoMainFrm::BuildAllNodes(const std::string& caption, const std::string& label,
                                 std::int32_t count) {
    // Shows the progress dialog modally with count as the width of its scale, and returns when it
    // closes.
    ProcedureFrm progress(this);
    progress.setWindowTitle(QString::fromStdString(caption));
    progress.Label1->setText(QString::fromStdString(label));
    progress.Picture3->SetScaleWidth(count);
    progress.procedure_prepare_flag = -1;
    progress.RunModal();
}

void BrimoMainFrm::PrintPartsList() {
    Spread1_->Print();
}

void BrimoMainFrm::LayOut() {
    const int innerW = width();
    const int innerH = height();
    const int buttonW = Command10_[0]->width();
    // The buttons' top edge lies 60 twips above the bottom of the window.
    const int top = innerH - Command10_[0]->height() - PixelsOfTwips(60);
    for (QPushButton* button : Command10_)
        button->move(button->x(), top);
    // Going right to left from the window's edge come cancel, next and back, 120 twips apart.
    // Every step uses the width of button 0.
    Command10_[2]->move(innerW - buttonW - PixelsOfTwips(120), top);
    Command10_[0]->move(Command10_[2]->x() - buttonW - PixelsOfTwips(120), top);
    Command10_[1]->move(Command10_[0]->x() - buttonW - PixelsOfTwips(120), top);
    // The panel may widen with its values. The view starts 45 twips right of it, reaches within 2
    // pixels of the right edge and stops 120 twips above the buttons.
    const int panelW = PropertiesWidth();
    Frame1_->resize(panelW, Frame1_->height());
    PropSpread_->resize(panelW - 2 * PropSpread_->x(), PropSpread_->height());
    Label2_->resize(panelW, Label2_->height());
    const int viewX = panelW + PixelsOfTwips(kViewGapTwips);
    Pic1_->setGeometry(viewX, Pic1_->y(), innerW - viewX - 2,
                       top - Pic1_->y() - PixelsOfTwips(120));
    // The pick twin is kept at the view's place and size.
    Pic1p_->setGeometry(viewX, Pic1p_->y(), Pic1_->width(), Pic1_->height());
    // The item frame, both lists in it and the toolbar stretch to the window's full width.
    Frame2_->resize(innerW, Frame2_->height());
    ListView1_->resize(innerW - 2 * ListView1_->x(), ListView1_->height());
    Spread1_->resize(ListView1_->width(), Spread1_->height());
    Toolbar1_->resize(innerW, Toolbar1_->height());
}

// The properties panel as wide as it takes to show its columns whole, never narrower than
// designed nor wider than half the window, so that the view keeps its room.
int BrimoMainFrm::PropertiesWidth() const {
    // Suppose designed is 185 and the window 800 wide: needed 300 gives 300, and needed 500 gives
    // 400. In a 300-wide window the upper bound max(185, 150) is 185, so the panel stays 185. The
    // max keeps the upper bound from falling below the lower one, as std::clamp requires.
    const int designed = PixelsOfTwips(kPropertiesTwips);
    const int needed = PropSpread_->WidthShowingAllColumns() + 2 * PropSpread_->x();
    return std::clamp(needed, designed, std::max(designed, width() / 2));
}

void BrimoMainFrm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The layout goes first, so that the editor reads the view's new size on Resize.
    LayOut();
    editor_.Resize();
}

void BrimoMainFrm::keyPressEvent(QKeyEvent* event) {
    // Accepting every press keeps QDialog from acting on Enter or Escape itself.
    event->accept(); // Enter and Escape act on release, through the editor
}

bool BrimoMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = EditorKeyCode(key->key());
        // Auto-repeats and keys with no editor code are passed on untouched.
        if (key->isAutoRepeat() || code == 0)
            return false;
        const int shift = EditorShift(key->modifiers());
        // Every release reaches KeyUp; only one from the view also reaches ViewKeyUp.
        editor_.KeyUp(code, shift);
        if (watched == Pic1_)
            editor_.ViewKeyUp(code, shift);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == Pic1_) {
        const int code = EditorKeyCode(static_cast<QKeyEvent*>(event)->key());
        return code != 0; // the view's keys are the editor's, not focus moves
    }
    return QDialog::eventFilter(watched, event);
}

void BrimoMainFrm::Refresh() {
    const EditorControls& c = editor_.Controls();
    // The show-doors state is read from the design state, and the other three modes from the
    // editor's controls.
    const QMap<QString, bool> states = {
        {ToolbarKeys::SelectItem, c.SelectItem},
        {ToolbarKeys::InsertNew, c.InsertNew},
        {ToolbarKeys::MoveItem, c.MoveItem},
        {ToolbarKeys::ShowDoorsFL, EditorState().ShowDoorsFL},
    };
    for (auto it = states.begin(); it != states.end(); ++it) {
        QAction* action = buttons_.value(it.key());
        // Signals are blocked while the state is set, so mirroring the state emits none of the
        // action's signals.
        QSignalBlocker block(action);
        action->setChecked(it.value());
    }
    ListView1_->setVisible(c.ListViewVisible);
    {
        QSignalBlocker block(ListView1_);
        // ListSelected counts from 1, so 0 gives row -1, which is no current row.
        ListView1_->setCurrentRow(c.ListSelected - 1);
    }
    Label2_->setText(QString::fromStdString(c.Label2));
    Pic1_->setCursor(CursorOf(c.Pointer));
    // Each grid is rebuilt only when the editor's version number differs from the one last shown;
    // both shown numbers start at -1.
    if (partsListShown_ != c.PartsListVersion)
        ShowPartsList();
    if (propertiesShown_ != c.PropertiesVersion) {
        ShowProperties();
        if (Frame1_->width() != PropertiesWidth()) { // wider values: the view gives way
            LayOut();
            editor_.Resize();
        }
    }
    Pic1_->update();
}

void BrimoMainFrm::ShowPartsList() {
    const EditorControls& c = editor_.Controls();
    // The version is stored first, so a later Refresh with no change skips the rebuild.
    partsListShown_ = c.PartsListVersion;
    morvi::SpreadGrid& grid = *Spread1_;
    grid.SetMaxCols(kPartsListColumns);
    const auto& columns = PartsListColumns();
    for (int col = 1; col <= kPartsListColumns; ++col) {
        const PartsListColumn& column = columns[std::size_t(col - 1)];
        // A column with an empty header keeps whatever heading the grid already gives it.
        if (*column.header != '\0')
            grid.SetColHeaderText(col, QString::fromUtf8(column.header));
        grid.SetColWidth(col, column.width);
        grid.SetColHidden(col, column.hidden);
        grid.SetColLocked(col, true);
    }
    // Column 7 holds each row's id as an integer.
    grid.SetColCellType(7, morvi::SpreadGrid::CellType::Integer);
    // Setting 0 rows first drops every old row before the new count is set.
    grid.SetMaxRows(0);
    grid.SetMaxRows(static_cast<int>(c.PartsList.size()));
    int row = 0;
    for (const PartsListRow& r : c.PartsList) {
        ++row;
        // Columns 1 to 6 take the row's texts in this order.
        const std::string texts[] = {r.name, r.count, r.realSize, r.note, r.nominal, r.position};
        for (int col = 1; col <= 6; ++col)
            grid.SetText(col, row, QString::fromStdString(texts[col - 1]));
        grid.SetText(7, row, QString::number(r.id));
    }
}

void BrimoMainFrm::ShowProperties() {
    const EditorControls& c = editor_.Controls();
    propertiesShown_ = c.PropertiesVersion;
    morvi::SpreadGrid& grid = *PropSpread_;
    // The grid is emptied and then grown by one row per property.
    grid.SetMaxRows(0);
    int row = 0;
    for (const PropertyRow& p : c.Properties) {
        grid.SetMaxRows(++row);
        grid.SetText(1, row, QString::fromStdString(p.caption));
        if (p.isList) {
            grid.SetCellType(2, row, morvi::SpreadGrid::CellType::ComboBox);
            QStringList entries;
            for (const std::string& choice : p.choices)
                entries << QString::fromStdString(choice);
            // The choices go to the combo list joined by tabs, and p.choice selects one of them.
            grid.SetComboList(2, row, entries.join(QLatin1Char('\t')));
            grid.SetComboIndex(2, row, p.choice);
        } else {
            grid.SetCellType(2, row, morvi::SpreadGrid::CellType::StaticText);
            grid.SetText(2, row, QString::fromStdString(p.value));
        }
        // A shade other than white or grey leaves the cell's background as the grid has it.
        if (p.valueShade == CellShade::White)
            grid.SetBackColor(2, row, Qt::white);
        else if (p.valueShade == CellShade::Grey)
            grid.SetBackColor(2, row, ButtonFace());
        // The third cell is only a locked grey stub.
        if (p.greyThirdCell) {
            grid.SetCellType(3, row, morvi::SpreadGrid::CellType::StaticText);
            grid.SetLocked(3, row, true);
            grid.SetBackColor(3, row, ButtonFace());
        }
        // Caption and value are both locked, so neither can be edited in the grid.
        grid.SetLocked(1, row, true);
        grid.SetLocked(2, row, true);
    }
}

} // namespace wardrobe
