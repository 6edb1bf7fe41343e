#pragma once
// The analysis window: a toolbar (DoAnalyze, Settings, DoPrint), the print lists at the left
// (TreeView2), the result tree at the right (TreeView1), the status line (Label1), Ok and Άκυρο.
// It shows the state of a ShowOneObjAnalysh and forwards its events to it; the caller loads and
// unloads that state around the form.
#include <QDialog>
#include <QString>

#include "analysis/window/ShowOneObjAnalysh.h"

class QLabel;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvi {
class SpreadGrid;
} // namespace morvi

namespace analysis {

class Vord_ShowOneObjAnalysh : public QDialog {
    Q_OBJECT
public:
    // Item data of the trees: the node's key and its image key.
    static constexpr int kKeyRole = Qt::UserRole;
    static constexpr int kImageRole = Qt::UserRole + 1;

    explicit Vord_ShowOneObjAnalysh(analysis::ShowOneObjAnalysh& window, QWidget* owner = nullptr);
    ~Vord_ShowOneObjAnalysh() override;

    QString Tag() const { return QString::fromStdString(window_.Tag()); }

    // Shows the state again: caption, print lists, result tree, DoPrint.
    void Refresh();

    QToolBar* Toolbar1;
    QTreeWidget* TreeView2;
    QTreeWidget* TreeView1;
    QLabel* Label1;
    QPushButton* Command1_0;    // "Ok"
    QPushButton* Command1_1;    // "Άκυρο"
    morvi::SpreadGrid* Spread1; // kept hidden

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Toolbar1_ButtonClick(const QString& key);
    void TreeView2_NodeClick(QTreeWidgetItem* item);
    void Command1_Click(int index);
    void FillResultTree();
    void FillPrintLists();

    analysis::ShowOneObjAnalysh& window_;
};

} // namespace analysis
