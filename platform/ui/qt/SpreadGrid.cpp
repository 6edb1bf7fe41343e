/*
 * Wraps a QTableWidget behind a 1-based (column, row) interface. Each item carries its type, list
 * entries, chosen index and locked flag in user roles, and columns_ holds per-column defaults that
 * NewCell applies to cells created later. List cells get a QComboBox cell widget that
 * SyncCellWidget keeps in step with the item, so every method that changes or moves items must
 * resync the widgets at the affected positions. Program changes run under a ProgramChange on
 * programmatic_, so CellChanged is emitted only for the user's edits and list choices. Column
 * widths come from a width in characters, widened to fit the contents.
 */
#include "platform/ui/qt/SpreadGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

namespace morvi {

namespace {

// The state lives in item roles, so it travels with the item when SwapCells and SortRows move
// items between positions.
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kListRole = Qt::UserRole + 2;
constexpr int kIndexRole = Qt::UserRole + 3;
constexpr int kLockedRole = Qt::UserRole + 4;

// Extra pixels of a column beyond its characters: the cell's margins and grid line.
constexpr int kColumnPaddingPx = 6;

// Counts the program's own changes so that CellChanged reports only the user's.
class ProgramChange {
public:
    // Nests: SetCellType calling SetText raises the counter to 2 and back to 1, and CellChanged
    // stays silent until the outermost guard ends.
    explicit ProgramChange(int& counter) : counter_(counter) { ++counter_; }
    ~ProgramChange() { --counter_; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    int& counter_;
};

// item must not be null; callers check first, and CellText does so itself.
SpreadGrid::CellType TypeOf(const QTableWidgetItem* item) {
    return static_cast<SpreadGrid::CellType>(item->data(kTypeRole).toInt());
}

QString CellText(const QTableWidgetItem* item) {
    if (item == nullptr)
        return {};
    // A check box reads as "1" or "0", which is also what GetText, ToHtml and the sort see.
    if (TypeOf(item) == SpreadGrid::CellType::CheckBox)
        return item->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return item->text();
}

bool IsTrueText(const QString& text) {
    QString trimmed = text.trimmed();
    // Only "1", "-1" or "True" in any case, after trimming, count as true; "yes" or "2" unchecks.
    return trimmed == QLatin1String("1") || trimmed == QLatin1String("-1") ||
           trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// "A", "B", ... "Z", "AA", "AB" ... for column index col0 (0-based).
QString ColumnLetters(int col0) {
    QString letters;
    // Bijective base 26: col0 0 gives "A", col0 26 gives n=27, then 'A' and n=1, then 'A', so
    // "AA"; col0 51 gives "AZ".
    for (int n = col0 + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar('A' + (n - 1) % 26));
    return letters;
}

// The whole pixels a text takes in the font, its fractions rounded up: a text laid out wider
// than its room, by any fraction, is wrapped or elided.
int TextWidth(const QFont& font, const QString& text) {
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

int CompareCells(const QTableWidgetItem* a, const QTableWidgetItem* b) {
    // Two Integer cells compare by value, so "9" sorts before "10", which as text would sort
    // after. Any other pair compares by text ignoring case, with check boxes as "0" and "1".
    if (TypeOf(a) == SpreadGrid::CellType::Integer && TypeOf(b) == SpreadGrid::CellType::Integer) {
        bool aIsNumber = false;
        bool bIsNumber = false;
        qlonglong x = a->text().toLongLong(&aIsNumber);
        qlonglong y = b->text().toLongLong(&bIsNumber);
        if (aIsNumber != bIsNumber)
            return aIsNumber ? 1 : -1; // an empty cell sorts first
        if (x != y)
            return x < y ? -1 : 1;
        // Two non-numbers, both parsed as 0, compare equal here.
        return 0;
    }
    return QString::compare(CellText(a), CellText(b), Qt::CaseInsensitive);
}

// Enter ends an edit and stores it at once, as the Spread control does (Qt's own delegate
// stores it only when the event loop runs again).
class ImmediateCommitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor != nullptr && event->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(event)->key();
            // Only Return and Enter are handled; every other key goes through the base delegate.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                // Returning true keeps the default delegate from also acting on the key after the
                // editor has been closed.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

} // namespace

SpreadGrid::SpreadGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new ImmediateCommitDelegate(this));
    // Qt's 0-based (row, column) becomes 1-based (column, row); a header click gives 0 for the
    // other coordinate.
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row0, int col0) { emit CellClicked(col0 + 1, row0 + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col0) { emit CellClicked(col0 + 1, 0); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int row0) { emit CellClicked(0, row0 + 1); });
    connect(this, &QTableWidget::itemChanged, this, &SpreadGrid::OnItemChanged);
}

QTableWidgetItem* SpreadGrid::Cell(int col, int row) const {
    // Anything outside 1..count, including 0, yields null, so the setters below quietly ignore bad
    // coordinates.
    if (col < 1 || row < 1 || col > columnCount() || row > rowCount())
        return nullptr;
    return item(row - 1, col - 1);
}

QTableWidgetItem* SpreadGrid::NewCell(int col) const {
    // col must be between 1 and columns_.size(), which SetMaxCols keeps equal to columnCount().
    const ColumnDefaults& defaults = columns_[static_cast<std::size_t>(col - 1)];
    auto* cell = new QTableWidgetItem;
    cell->setData(kTypeRole, static_cast<int>(defaults.type));
    cell->setData(kLockedRole, defaults.locked);
    // -1 means no list entry is chosen.
    cell->setData(kIndexRole, -1);
    if (defaults.type == CellType::CheckBox)
        cell->setCheckState(Qt::Unchecked);
    ApplyFlags(cell);
    return cell;
}

void SpreadGrid::ApplyFlags(QTableWidgetItem* cell) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    CellType type = TypeOf(cell);
    // Only Edit and Integer cells are editable in place, and only while unlocked; a list cell is
    // changed through its list box.
    bool editable = type == CellType::Edit || type == CellType::Integer;
    if (editable && !cell->data(kLockedRole).toBool())
        flags |= Qt::ItemIsEditable;
    cell->setFlags(flags);
}

void SpreadGrid::FillRow(int row0) {
    // Only empty positions get a new cell; every position's widget is synced.
    for (int col0 = 0; col0 < columnCount(); ++col0) {
        if (item(row0, col0) == nullptr)
            setItem(row0, col0, NewCell(col0 + 1));
        SyncCellWidget(row0, col0);
    }
}

void SpreadGrid::SyncRowWidgets(int row0) {
    for (int col0 = 0; col0 < columnCount(); ++col0)
        SyncCellWidget(row0, col0);
}

// A list cell keeps one list box for its life and refills it; the view would only delete a
// replaced one later (when the event loop that replaced it runs again, which for a form filled
// before its modal showing is after the form has closed), and until then it would stay on the
// screen over the first row.
void SpreadGrid::SyncCellWidget(int row0, int col0) {
    QTableWidgetItem* cell = item(row0, col0);
    auto* combo = qobject_cast<QComboBox*>(cellWidget(row0, col0));
    // A position that is not a list cell must have no list box, so one left from a former type is
    // dropped.
    if (cell == nullptr || TypeOf(cell) != CellType::ComboBox) {
        DropCellWidget(row0, col0);
        return;
    }
    if (combo == nullptr) {
        DropCellWidget(row0, col0);
        combo = new QComboBox;
        connect(combo, &QComboBox::activated, this,
                [this, combo](int index) { OnComboActivated(combo, index); });
        setCellWidget(row0, col0, combo);
    }
    // Blocks the box's signals while it is cleared and refilled.
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(cell->data(kListRole).toStringList());
    combo->setCurrentIndex(cell->data(kIndexRole).toInt());
    // A text not in the list, as from SetText, leaves the index at -1 and is shown as the
    // placeholder.
    combo->setPlaceholderText(combo->currentIndex() < 0 ? cell->text() : QString());
    combo->setEnabled(!cell->data(kLockedRole).toBool());
    // Only widens, so refilling a list never narrows the column.
    WidenColumnFor(row0, col0);
}

void SpreadGrid::DropCellWidget(int row0, int col0) {
    QWidget* widget = cellWidget(row0, col0);
    if (widget == nullptr)
        return;
    // removeCellWidget defers the deletion, so the box is hidden at once to keep it off the screen
    // meanwhile.
    widget->hide(); // off the screen at once; the view deletes it later
    removeCellWidget(row0, col0);
}

void SpreadGrid::SetMaxRows(int rows) {
    ProgramChange change(programmatic_);
    int old = rowCount();
    // A negative count becomes 0. Only rows added beyond the old count are filled; rows already
    // there keep their cells.
    setRowCount(std::max(0, rows));
    for (int row0 = old; row0 < rowCount(); ++row0)
        FillRow(row0);
}

void SpreadGrid::SetMaxCols(int cols) {
    ProgramChange change(programmatic_);
    int old = columnCount();
    cols = std::max(0, cols);
    setColumnCount(cols);
    // columns_ must match columnCount(), since NewCell and the width methods index it by column;
    // new columns get default ColumnDefaults.
    columns_.resize(static_cast<std::size_t>(cols));
    for (int col0 = old; col0 < cols; ++col0) {
        setHorizontalHeaderItem(col0, new QTableWidgetItem(ColumnLetters(col0)));
        // New columns get a cell in every existing row and a lettered header.
        for (int row0 = 0; row0 < rowCount(); ++row0)
            setItem(row0, col0, NewCell(col0 + 1));
    }
}

QString SpreadGrid::GetText(int col, int row) const {
    return CellText(Cell(col, row));
}

void SpreadGrid::SetText(int col, int row, const QString& text) {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr)
        return;
    ProgramChange change(programmatic_);
    switch (TypeOf(cell)) {
    case CellType::CheckBox:
        cell->setCheckState(IsTrueText(text) ? Qt::Checked : Qt::Unchecked);
        break;
    case CellType::Integer: {
        bool isNumber = false;
        // The text is trimmed and stored as a number: " 42 " becomes 42, while "4a" or "" leaves
        // the cell empty.
        qlonglong number = text.trimmed().toLongLong(&isNumber);
        if (isNumber)
            cell->setData(Qt::EditRole, number);
        else
            cell->setText(QString());
        break;
    }
    case CellType::ComboBox:
        // The text is kept even when it is not an entry; the index is then -1.
        cell->setData(kIndexRole, cell->data(kListRole).toStringList().indexOf(text));
        cell->setText(text);
        SyncCellWidget(row - 1, col - 1);
        break;
    case CellType::Edit:
    case CellType::StaticText:
        cell->setText(text);
        break;
    }
}

void SpreadGrid::SetActiveCell(int col, int row) {
    setCurrentCell(row - 1, col - 1);
}

void SpreadGrid::SetColHeaderText(int col, const QString& text) {
    if (col >= 1 && col <= columnCount())
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
}

QString SpreadGrid::ColHeaderText(int col) const {
    QTableWidgetItem* header = horizontalHeaderItem(col - 1);
    return header != nullptr ? header->text() : QString();
}

void SpreadGrid::SetRowHeaderText(int row, const QString& text) {
    if (row >= 1 && row <= rowCount())
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
}

QString SpreadGrid::RowHeaderText(int row) const {
    QTableWidgetItem* header = verticalHeaderItem(row - 1);
    // A row without its own header item reads as its number.
    return header != nullptr ? header->text() : QString::number(row);
}

void SpreadGrid::SetColWidth(int col, double chars) {
    if (col < 1 || col > columnCount())
        return;
    columns_[static_cast<std::size_t>(col - 1)].widthChars = chars;
    FitColumn(col - 1);
}

double SpreadGrid::ColWidth(int col) const {
    if (col < 1 || col > columnCount())
        return 0;
    return columns_[static_cast<std::size_t>(col - 1)].widthChars;
}

void SpreadGrid::ApplyColumnWidths() {
    for (int col0 = 0; col0 < columnCount(); ++col0)
        FitColumn(col0);
}

void SpreadGrid::FitColumn(int col0) {
    double chars = columns_[static_cast<std::size_t>(col0)].widthChars;
    // A positive width in characters times the font's average character width plus padding, e.g.
    // 10 chars at 7 px gives 76; 0 or less uses the header's default section size.
    int width = chars > 0 ? qRound(chars * fontMetrics().averageCharWidth()) + kColumnPaddingPx
                          : horizontalHeader()->defaultSectionSize();
    for (int row0 = 0; row0 < rowCount(); ++row0)
        width = std::max(width, WidthNeeded(row0, col0));
    // Set only on a change.
    if (columnWidth(col0) != width)
        setColumnWidth(col0, width);
}

void SpreadGrid::WidenColumnFor(int row0, int col0) {
    // Only ever widens; FitColumn is what can narrow a column again.
    int needed = WidthNeeded(row0, col0);
    if (needed > columnWidth(col0))
        setColumnWidth(col0, needed);
}

// The column width at which the cell's text is drawn whole: a text between the item's margins;
// for a list cell its widest entry in the list box's text field, beside the arrow.
int SpreadGrid::WidthNeeded(int row0, int col0) const {
    const QTableWidgetItem* cell = item(row0, col0);
    if (cell == nullptr)
        return 0;
    // One extra pixel for the grid line when the grid is shown.
    int gridLine = showGrid() ? 1 : 0;
    auto* combo = qobject_cast<QComboBox*>(cellWidget(row0, col0));
    if (combo == nullptr || TypeOf(cell) != CellType::ComboBox) {
        // The focus frame margin plus one pixel on each side of the text.
        int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        return TextWidth(font(), CellText(cell)) + 2 * margin + gridLine;
    }
    // The placeholder counts too, since a text outside the list is drawn as one.
    int widest = TextWidth(combo->font(), combo->placeholderText());
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, TextWidth(combo->font(), combo->itemText(i)));
    // What the list box's frame and arrow take beside its text field, which the style draws
    // one pixel inside on each side.
    constexpr int kProbeWidth = 1000;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // Laying out a box 1000 px wide and subtracting its field's width gives what the frame and
    // arrow take, whatever the box's current size.
    option.rect = QRect(0, 0, kProbeWidth, combo->height());
    option.editable = false;
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, combo);
    // The 2 is the pixel the style draws inside the field on each side.
    return widest + (kProbeWidth - field.width()) + 2 + gridLine;
}

int SpreadGrid::WidthShowingAllColumns() const {
    // Both frame edges and a vertical scroll bar are always counted.
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (!verticalHeader()->isHidden())
        width += std::max(verticalHeader()->width(), verticalHeader()->sizeHint().width());
    for (int col0 = 0; col0 < columnCount(); ++col0) {
        if (!isColumnHidden(col0))
            width += columnWidth(col0);
    }
    return width;
}

void SpreadGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    // Widths in characters depend on the font, so every column is fitted again.
    if (event->type() == QEvent::FontChange)
        ApplyColumnWidths();
}

void SpreadGrid::SetColHidden(int col, bool hidden) {
    if (col >= 1 && col <= columnCount())
        setColumnHidden(col - 1, hidden);
}

void SpreadGrid::SetCellType(int col, int row, CellType type) {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr)
        return;
    ProgramChange change(programmatic_);
    // The old text is kept for Edit, Integer and StaticText and passed through SetText: Edit "12"
    // becomes Integer 12, while "abc" becomes an empty Integer. A check box starts unchecked and a
    // list cell starts empty, so the old text is dropped.
    QString text = CellText(cell);
    cell->setData(kTypeRole, static_cast<int>(type));
    // Clearing the check state role keeps a former check box from still showing a box.
    cell->setData(Qt::CheckStateRole, QVariant());
    cell->setText(QString());
    if (type == CellType::CheckBox) {
        cell->setCheckState(Qt::Unchecked);
    } else if (type == CellType::ComboBox) {
        cell->setData(kListRole, QStringList());
        cell->setData(kIndexRole, -1);
    } else {
        SetText(col, row, text);
    }
    // Flags and widget are redone last, after the new type is in the item.
    ApplyFlags(cell);
    SyncCellWidget(row - 1, col - 1);
}

void SpreadGrid::SetColCellType(int col, CellType type) {
    if (col < 1 || col > columnCount())
        return;
    // Stored as the column's default, so rows added later get the type too.
    columns_[static_cast<std::size_t>(col - 1)].type = type;
    for (int row = 1; row <= rowCount(); ++row)
        SetCellType(col, row, type);
}

SpreadGrid::CellType SpreadGrid::GetCellType(int col, int row) const {
    QTableWidgetItem* cell = Cell(col, row);
    // Out of range reads as Edit.
    return cell != nullptr ? TypeOf(cell) : CellType::Edit;
}

bool SpreadGrid::IsChecked(int col, int row) const {
    QTableWidgetItem* cell = Cell(col, row);
    return cell != nullptr && TypeOf(cell) == CellType::CheckBox &&
           cell->checkState() == Qt::Checked;
}

void SpreadGrid::SetChecked(int col, int row, bool checked) {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr || TypeOf(cell) != CellType::CheckBox)
        return;
    ProgramChange change(programmatic_);
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void SpreadGrid::SetComboList(int col, int row, const QString& tabSeparatedEntries) {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr)
        return;
    // Turning the cell into a list cell first clears the rest of its state.
    if (TypeOf(cell) != CellType::ComboBox)
        SetCellType(col, row, CellType::ComboBox);
    ProgramChange change(programmatic_);
    QStringList entries;
    // An empty string gives no entries, where split would give one empty entry.
    if (!tabSeparatedEntries.isEmpty())
        entries = tabSeparatedEntries.split(QLatin1Char('\t'));
    cell->setData(kListRole, entries);
    // A new list drops the old choice and its text.
    cell->setData(kIndexRole, -1);
    cell->setText(QString());
    SyncCellWidget(row - 1, col - 1);
}

QStringList SpreadGrid::ComboList(int col, int row) const {
    QTableWidgetItem* cell = Cell(col, row);
    return cell != nullptr ? cell->data(kListRole).toStringList() : QStringList();
}

int SpreadGrid::ComboIndex(int col, int row) const {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr || TypeOf(cell) != CellType::ComboBox)
        return -1;
    return cell->data(kIndexRole).toInt();
}

void SpreadGrid::SetComboIndex(int col, int row, int index) {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr || TypeOf(cell) != CellType::ComboBox)
        return;
    ProgramChange change(programmatic_);
    QStringList entries = cell->data(kListRole).toStringList();
    // An index out of range becomes -1 and clears the text.
    if (index < 0 || index >= entries.size())
        index = -1;
    cell->setData(kIndexRole, index);
    cell->setText(index >= 0 ? entries[index] : QString());
    SyncCellWidget(row - 1, col - 1);
}

QComboBox* SpreadGrid::CellComboBox(int col, int row) const {
    if (Cell(col, row) == nullptr)
        return nullptr;
    return qobject_cast<QComboBox*>(cellWidget(row - 1, col - 1));
}

void SpreadGrid::SetLocked(int col, int row, bool locked) {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr)
        return;
    ProgramChange change(programmatic_);
    cell->setData(kLockedRole, locked);
    ApplyFlags(cell);
    // The list box follows the lock, since its flags do not govern the widget.
    if (QComboBox* combo = CellComboBox(col, row))
        combo->setEnabled(!locked);
}

void SpreadGrid::SetColLocked(int col, bool locked) {
    if (col < 1 || col > columnCount())
        return;
    columns_[static_cast<std::size_t>(col - 1)].locked = locked;
    // Stored as the column's default, then applied to every row.
    for (int row = 1; row <= rowCount(); ++row)
        SetLocked(col, row, locked);
}

bool SpreadGrid::IsLocked(int col, int row) const {
    QTableWidgetItem* cell = Cell(col, row);
    return cell != nullptr && cell->data(kLockedRole).toBool();
}

void SpreadGrid::SetBackColor(int col, int row, const QColor& color) {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr)
        return;
    ProgramChange change(programmatic_);
    // An invalid colour removes the background role, so BackColor then returns an invalid QColor.
    if (color.isValid())
        cell->setBackground(color);
    else
        cell->setData(Qt::BackgroundRole, QVariant());
}

QColor SpreadGrid::BackColor(int col, int row) const {
    QTableWidgetItem* cell = Cell(col, row);
    if (cell == nullptr || !cell->data(Qt::BackgroundRole).isValid())
        return {};
    return cell->background().color();
}

void SpreadGrid::DeleteRow(int row) {
    if (row < 1 || row > rowCount())
        return;
    ProgramChange change(programmatic_);
    // The row count stays the same: rows below move up and a fresh row is appended at the end.
    removeRow(row - 1);
    insertRow(rowCount());
    FillRow(rowCount() - 1);
}

void SpreadGrid::SwapCells(int col1, int row1, int col2, int row2) {
    if (Cell(col1, row1) == nullptr || Cell(col2, row2) == nullptr)
        return;
    ProgramChange change(programmatic_);
    // Both items are taken out before either is set, so setItem never deletes an item it would
    // replace. The list boxes stay at their positions, so both are resynced.
    QTableWidgetItem* first = takeItem(row1 - 1, col1 - 1);
    QTableWidgetItem* second = takeItem(row2 - 1, col2 - 1);
    setItem(row1 - 1, col1 - 1, second);
    setItem(row2 - 1, col2 - 1, first);
    SyncCellWidget(row1 - 1, col1 - 1);
    SyncCellWidget(row2 - 1, col2 - 1);
}

int SpreadGrid::CompareRows(const std::vector<QTableWidgetItem*>& a,
                            const std::vector<QTableWidgetItem*>& b,
                            const std::vector<SortKey>& keys) const {
    // Keys are applied in order, each one deciding only a tie of the keys before it; a key outside
    // the columns is skipped.
    for (const SortKey& key : keys) {
        if (key.col < 1 || key.col > columnCount())
            continue;
        std::size_t col0 = static_cast<std::size_t>(key.col - 1);
        // a and b hold every column's item, indexed from 0.
        int order = CompareCells(a[col0], b[col0]);
        if (order != 0)
            return key.ascending ? order : -order;
    }
    return 0;
}

void SpreadGrid::SortRows(int firstRow, int lastRow, const std::vector<SortKey>& keys) {
    // The range is clamped to the rows; a single row or no keys leaves the rows as they are.
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, rowCount());
    if (firstRow >= lastRow || keys.empty())
        return;
    ProgramChange change(programmatic_);
    std::vector<std::vector<QTableWidgetItem*>> rows;
    for (int row0 = firstRow - 1; row0 < lastRow; ++row0) {
        std::vector<QTableWidgetItem*> cells;
        cells.reserve(static_cast<std::size_t>(columnCount()));
        for (int col0 = 0; col0 < columnCount(); ++col0)
            cells.push_back(takeItem(row0, col0));
        rows.push_back(std::move(cells));
    }
    // stable_sort keeps rows that compare equal in their former order.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return CompareRows(a, b, keys) < 0; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int row0 = firstRow - 1 + static_cast<int>(i);
        for (int col0 = 0; col0 < columnCount(); ++col0)
            setItem(row0, col0, rows[i][static_cast<std::size_t>(col0)]);
        // The list boxes stay at their positions while items move, so each row's boxes are
        // refilled from the items now there.
        SyncRowWidgets(row0);
    }
}

void SpreadGrid::OnItemChanged(QTableWidgetItem* cell) {
    // The column widens on any change, the program's included; only the user's changes are
    // emitted.
    WidenColumnFor(cell->row(), cell->column());
    if (programmatic_ > 0)
        return;
    emit CellChanged(cell->column() + 1, cell->row() + 1);
}

void SpreadGrid::OnComboActivated(QComboBox* combo, int index) {
    // The scan finds the box's current position, which the lambda did not capture.
    for (int row0 = 0; row0 < rowCount(); ++row0) {
        for (int col0 = 0; col0 < columnCount(); ++col0) {
            if (cellWidget(row0, col0) != combo)
                continue;
            {
                // The item is updated under a guard, so the itemChanged it triggers is not
                // reported; the user's choice is then emitted once below.
                ProgramChange change(programmatic_);
                QTableWidgetItem* cell = item(row0, col0);
                cell->setData(kIndexRole, index);
                cell->setText(combo->itemText(index));
            }
            emit CellChanged(col0 + 1, row0 + 1);
            return;
        }
    }
}

QString SpreadGrid::ToHtml() const {
    // Hidden columns are left out; headers and texts are escaped, and check boxes print as "1" and
    // "0".
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>");
    for (int col = 1; col <= columnCount(); ++col) {
        if (!IsColHidden(col))
            html += QStringLiteral("<th>") + ColHeaderText(col).toHtmlEscaped() +
                    QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n");
    for (int row = 1; row <= rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int col = 1; col <= columnCount(); ++col) {
            if (!IsColHidden(col))
                html += QStringLiteral("<td>") + GetText(col, row).toHtmlEscaped() +
                        QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

void SpreadGrid::PrintTo(QPagedPaintDevice* device) const {
    QTextDocument document;
    // The printed table uses the grid's font.
    document.setDefaultFont(font());
    document.setHtml(ToHtml());
    document.print(device);
}

bool SpreadGrid::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // When the print dialog is cancelled, nothing is printed and the result is false.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintTo(&printer);
    return true;
}

} // namespace morvi
