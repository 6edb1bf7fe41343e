/*
 * Left-clicks a tree node, list line or grid cell at its centre after scrolling it into view, or
 * clicks the middle of a grid's column header section. Grid columns and rows are counted from 1
 * and shifted to the widget's 0-based indexes.
 */
#pragma once
// Mouse clicks on the items of a form's lists, trees and grids, as a person makes them.
#include <QHeaderView>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include "platform/ui/SpreadGrid.h"

inline void ClickNode(QTreeWidget* tree, QTreeWidgetItem* node) {
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

inline void ClickLine(QListWidget* list, int line) {
    QListWidgetItem* item = list->item(line);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline void ClickCell(SpreadGrid* grid, int col, int row) {
    QTableWidgetItem* cell = grid->item(row - 1, col - 1);
    grid->scrollToItem(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(cell).center());
}

inline void ClickColumnHeader(SpreadGrid* grid, int col) {
    QHeaderView* header = grid->horizontalHeader();
    // A header section has no item rectangle, so x is the section's left edge in the viewport plus
    // half its width.
    const int x = header->sectionViewportPosition(col - 1) + header->sectionSize(col - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}
