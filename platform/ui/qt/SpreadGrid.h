#pragma once
// The spreadsheet grid of the forms, with the operations of the Spread control that the forms
// use. Rows and columns count from 1; row 0 and column 0 are the headers.
//
// Cells have a type: an editable text, a fixed text, an integer (sorts by its number), a check
// box (text "1" or "0"), or a drop-down list (entries given as one text with tabs between them,
// the choice a 0-based position, the cell's text the chosen entry). A check box changes only
// through the program: a click on it raises CellClicked and the form decides, so that one click
// changes a tick exactly once. A locked cell cannot be changed by the user.
//
// CellChanged reports changes made by the user (an edited text, a chosen list entry), never
// those made by the program.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <vector>

class QComboBox;
class QPagedPaintDevice;

namespace morvi {

class SpreadGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class CellType { Edit, StaticText, Integer, CheckBox, ComboBox };
    struct SortKey {
        int col;
        bool ascending = true;
    };

    explicit SpreadGrid(QWidget* parent = nullptr);

    // Row and column counts; lowering one drops what lies beyond, raising one adds empty cells
    // of the columns' types.
    int MaxRows() const { return rowCount(); }
    void SetMaxRows(int rows);
    int MaxCols() const { return columnCount(); }
    void SetMaxCols(int cols);

    // The addressed cell (Row, Col) that Text and SetText without coordinates work on.
    int Row() const { return row_; }
    void SetRow(int row) { row_ = row; }
    int Col() const { return col_; }
    void SetCol(int col) { col_ = col; }
    QString Text() const { return GetText(col_, row_); }
    void SetText(const QString& text) { SetText(col_, row_, text); }

    QString GetText(int col, int row) const;
    // A list cell chooses the entry of that text (none when no entry matches); a check box is
    // ticked by "1", "-1" or "True"; an integer cell holds the number, or nothing when the text
    // is no whole number.
    void SetText(int col, int row, const QString& text);

    // The active cell (the user's cursor); 0 when there is none.
    int ActiveRow() const { return currentRow() + 1; }
    int ActiveCol() const { return currentColumn() + 1; }
    void SetActiveCell(int col, int row);

    // Header texts. Columns are headed A, B, C ... and rows 1, 2, 3 ... until set.
    void SetColHeaderText(int col, const QString& text);
    QString ColHeaderText(int col) const;
    void SetRowHeaderText(int row, const QString& text);
    QString RowHeaderText(int row) const;

    // Column widths in average characters of the grid's font: the least a column takes. A
    // column is as wide as its widest text, and a list cell as its widest entry and its arrow.
    void SetColWidth(int col, double chars);
    double ColWidth(int col) const;
    // The width at which the grid shows every visible column whole, with room for a vertical
    // scroll bar.
    int WidthShowingAllColumns() const;
    void SetColHidden(int col, bool hidden);
    bool IsColHidden(int col) const { return isColumnHidden(col - 1); }

    void SetCellType(int col, int row, CellType type);
    // The type of every cell of the column, present rows and rows added later.
    void SetColCellType(int col, CellType type);
    CellType GetCellType(int col, int row) const;

    bool IsChecked(int col, int row) const;
    void SetChecked(int col, int row, bool checked);

    void SetComboList(int col, int row, const QString& tabSeparatedEntries);
    QStringList ComboList(int col, int row) const;
    // The chosen entry, -1 for none.
    int ComboIndex(int col, int row) const;
    void SetComboIndex(int col, int row, int index);
    // The list box of a list cell, as the user works it; nullptr for other cells.
    QComboBox* CellComboBox(int col, int row) const;

    void SetLocked(int col, int row, bool locked);
    // Locks every cell of the column, present rows and rows added later.
    void SetColLocked(int col, bool locked);
    bool IsLocked(int col, int row) const;

    // Background of a cell; an invalid colour goes back to the grid's default.
    void SetBackColor(int col, int row, const QColor& color);
    QColor BackColor(int col, int row) const;

    // Removes the row; the rows below move up and an empty row is added at the end, so the row
    // count stays (lower MaxRows to drop it).
    void DeleteRow(int row);
    // Exchanges two cells with everything they hold: text, type, list and choice, lock, colour.
    void SwapCells(int col1, int row1, int col2, int row2);
    // Sorts rows firstRow to lastRow, whole rows, by up to three keys; equal rows keep their
    // order. Integer cells compare by number, other cells by text without regard to case.
    void SortRows(int firstRow, int lastRow, const std::vector<SortKey>& keys);

    // The visible columns with their headers, as an HTML table.
    QString ToHtml() const;
    // Prints the grid: to a device, or after the print dialog (false when it is cancelled).
    void PrintTo(QPagedPaintDevice* device) const;
    bool Print();

signals:
    // A click on a cell; row 0 is a click on a column header, column 0 on a row header.
    void CellClicked(int col, int row);
    // A cell changed by the user.
    void CellChanged(int col, int row);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct ColumnDefaults {
        CellType type = CellType::Edit;
        bool locked = false;
        double widthChars = 0; // 0: the grid's default width
    };

    QTableWidgetItem* Cell(int col, int row) const;
    QTableWidgetItem* NewCell(int col) const;
    void FillRow(int row0);
    void ApplyFlags(QTableWidgetItem* item) const;
    void SyncCellWidget(int row0, int col0);
    void DropCellWidget(int row0, int col0);
    void SyncRowWidgets(int row0);
    void ApplyColumnWidths();
    void FitColumn(int col0);
    void WidenColumnFor(int row0, int col0);
    int WidthNeeded(int row0, int col0) const;
    void OnItemChanged(QTableWidgetItem* item);
    void OnComboActivated(QComboBox* combo, int index);
    int CompareRows(const std::vector<QTableWidgetItem*>& a,
                    const std::vector<QTableWidgetItem*>& b,
                    const std::vector<SortKey>& keys) const;

    int row_ = 1;
    int col_ = 1;
    int programmatic_ = 0; // above 0 while the program changes cells
    std::vector<ColumnDefaults> columns_;
};

} // namespace morvi
