#pragma once
// A form's controls in GUI tests: found by object name, read as texts, and clicked with the
// mouse as a person clicks them.
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/ui/qt/SpreadGrid.h"

// The control of that object name inside the form; fails the test when there is none.
template <class T> T* Control(QWidget* form, const char* name) {
    T* control = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

inline std::string Text(const QLabel* label) {
    return label->text().toStdString();
}
inline std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

// The entries of a drop-down list, in order.
inline std::vector<std::string> Entries(const QComboBox* combo) {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(combo->count()));
    for (int i = 0; i < combo->count(); ++i)
        entries.push_back(combo->itemText(i).toStdString());
    return entries;
}

// Pixels of a picture darker than light grey.
inline int DarkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++count;
    return count;
}

inline void ClickNode(QTreeWidget* tree, QTreeWidgetItem* node) {
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

// A click, then a double click, on the node, as a person opens it.
inline void DoubleClickNode(QTreeWidget* tree, QTreeWidgetItem* node) {
    ClickNode(tree, node);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

inline void ClickLine(QListWidget* list, int line) {
    QListWidgetItem* item = list->item(line);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline void ClickCell(morvi::SpreadGrid* grid, int col, int row) {
    QTableWidgetItem* cell = grid->item(row - 1, col - 1);
    grid->scrollToItem(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(cell).center());
}

inline void ClickColumnHeader(morvi::SpreadGrid* grid, int col) {
    QHeaderView* header = grid->horizontalHeader();
    const int x = header->sectionViewportPosition(col - 1) + header->sectionSize(col - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}
