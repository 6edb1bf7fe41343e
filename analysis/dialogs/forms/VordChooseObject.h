#pragma once
// "Επιλογή αντικειμένου μητρώου ειδών": the item-register browser. The user walks down a tree of
// the catalogue's classification codes and dimensions (filled level by level as nodes are
// opened) to an object, whose card shows its sketches, sizes, classes, handle positions and
// production specifications.
//
// Protocol: construct the form (the load: it fills the first levels from CatalogueDb, for the
// catalogue of CurrentCatalogue), exec() it, then read Tag() and, unless it is "CANCEL", retres,
// whose current row is the object chosen. "Επιλογή" answers "ΟΚ" (Greek capitals) for a
// quantity above 0, else "CANCEL"; "Επιστροφή" answers "CANCEL". The model, type and colour
// handled last stay in LastSpecIds for the next use.
#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "analysis/dialogs/ObjectCard.h"
#include "platform/db/Recordset.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace analysis {

class VordChooseObject : public QDialog {
    Q_OBJECT
public:
    explicit VordChooseObject(QWidget* owner = nullptr);

    QString Tag() const { return tag_; }
    // The TIMOBJ rows of the leaf shown last (current row the first); none before a leaf.
    std::optional<morvi::Recordset> retres;

    // Controls, by their names.
    QTabWidget* SSTab1;
    QLabel* Label1;
    QLabel* Label3;
    QLineEdit* CodeFilterText;
    QTreeWidget* ObjTree;
    QGroupBox* Frame1;
    QPushButton* Command1_0; // "Επιλογή"
    QPushButton* Command1_1; // "Επιστροφή"
    QObject* Data1;          // the sketch database: properties DatabaseName, Connect, RecordSource

    QLabel* Image2D;
    QLabel* Image3D;
    std::array<QLabel*, 6> LabelDescr;
    QLineEdit* TextL;
    QLineEdit* TextW;
    QLineEdit* TextH;
    QLineEdit* TextST;
    QComboBox* HandleCombo;
    QCheckBox* Check1;
    QComboBox* MDCombo;
    QComboBox* CTCombo;
    QComboBox* CLCombo;
    QLineEdit* TextNoofItems;
    QLineEdit* CodeText;

public slots:
    // Esc, and a close box that a window manager shows anyway, answer as "Επιστροφή".
    void reject() override { Command1_Click(1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildCard();
    void Form_Load();

    // The tree.
    void ResetTree();
    void ObjTree_DblClick();
    void ObjTree_NodeClick(QTreeWidgetItem* node);
    void ObjTree_Collapse(QTreeWidgetItem* node);
    void HandleNode(QTreeWidgetItem* node);
    void ShowCardFor(QTreeWidgetItem* node);
    void CodeFilterText_Enter();

    // The card.
    void ShowObjCard(QTreeWidgetItem* leaf);
    void ClearCard();
    void ShowSketch(int kind, long long code, QLabel* target, float length, float width,
                    float fixedValue);
    void FillHandleCombo();
    void FillSpecList(QComboBox* combo, SpecList list, int lastId, int modelId, int typeId,
                      void (VordChooseObject::*click)());
    void FillMDCombo();
    void FillCTCombo();
    void FillCLCombo();
    void MDCombo_Click();
    void CTCombo_Click();
    void CLCombo_Click();
    void Check1_Click();
    void Command1_Click(int index);

    QString tag_;
    std::string CodeFilter;
};

} // namespace analysis
