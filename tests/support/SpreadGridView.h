#pragma once
// What a person sees of a grid (SpreadGrid) on the screen: the widgets shown over its cells and
// whether a cell's text is drawn whole. For GUI tests that link the Qt ui.
#include <QComboBox>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/qt/SpreadGrid.h"

// The widgets visible over the grid's cells, as (column, row) of the cell each one belongs to
// and lies within, sorted; a widget that stands over no cell of its own is (0, 0).
inline std::vector<std::pair<int, int>> VisibleCellWidgets(const morvi::SpreadGrid& grid) {
    std::vector<std::pair<int, int>> cells;
    const auto widgets = grid.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        std::pair<int, int> cell{0, 0};
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            for (int col = 1; col <= grid.MaxCols(); ++col) {
                const QRect rect = grid.visualRect(grid.model()->index(row - 1, col - 1));
                if (grid.cellWidget(row - 1, col - 1) == widget &&
                    rect.contains(widget->geometry()))
                    cell = {col, row};
            }
        }
        cells.push_back(cell);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The list cells of the grid's visible columns, as (column, row), sorted.
inline std::vector<std::pair<int, int>> ListCells(const morvi::SpreadGrid& grid) {
    std::vector<std::pair<int, int>> cells;
    for (int col = 1; col <= grid.MaxCols(); ++col) {
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            if (!grid.IsColHidden(col) &&
                grid.GetCellType(col, row) == morvi::SpreadGrid::CellType::ComboBox)
                cells.emplace_back(col, row);
        }
    }
    return cells;
}

// Whether the text is drawn whole in the cell, in the cell's font (laid out with fractions of a
// pixel, as the grid draws it): a text cell's text between the item's margins, unwrapped and
// unelided, a list cell's entry in its list box's text field beside the arrow.
inline bool ShowsWhole(const morvi::SpreadGrid& grid, int col, int row, const QString& text) {
    if (const QComboBox* combo = grid.CellComboBox(col, row)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The style draws the chosen entry one pixel inside the field on each side.
        return QFontMetricsF(combo->font()).horizontalAdvance(text) <= field.width() - 2;
    }
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1));
    return QFontMetricsF(grid.font()).horizontalAdvance(text) <= cell.width() - 2 * margin;
}

// The texts a cell can show: every entry of a list cell, else its text.
inline QStringList CellTexts(const morvi::SpreadGrid& grid, int col, int row) {
    if (grid.GetCellType(col, row) == morvi::SpreadGrid::CellType::ComboBox)
        return grid.ComboList(col, row);
    return {grid.GetText(col, row)};
}
