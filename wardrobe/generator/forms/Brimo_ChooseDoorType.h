#pragma once
// The door-openings dialog "Άνοιγμα πορτών": shows what its DoorDialogModel holds and hands the
// user's actions to it. Loading the form loads the model from the current design. After the
// form hides, Tag() is "OK" (Next built the wardrobe), "CANCEL" (Ακύρωση) or "" (Next on an
// empty grid, or the frame closed), which the caller counts as a cancel.
//
// Controls carry the names of the original form: Combo1, Command1_0 (Next), Command1_1
// (Cancel), Command2 (hidden: add a row), Command3 (delete a row), Command4_0 and Command4_1
// (move up, down), Command5 (hidden: rebuild the rows), Command6 (carcass type), BrimoType (the
// door types, item data: key "N1".."N8", and under Qt::UserRole + 1 the picture key),
// Spread1, Text1_0 (length), Text1_1 (depth), Text1_2 (height), Label1, Label2, Label4 (sum,
// maximum, rest), Label10 and BrimoTypePic (carcass type), and Label11, which says why Next is
// refused.
#include <QDialog>
#include <QString>

#include "wardrobe/generator/DoorDialogModel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace morvi {
class SpreadGrid;
} // namespace morvi

namespace wardrobe {

class Brimo_ChooseDoorType : public QDialog {
    Q_OBJECT
public:
    explicit Brimo_ChooseDoorType(QWidget* parent = nullptr);

    // Selects the BrimoType item at a position 1 to 8 (the caller selects the first).
    void SelectDoorType(int position);
    void CalculateParameters() { model_.CalculateParameters(); }

    QString Tag() const { return QString::fromStdString(model_.Tag()); }
    const DoorDialogModel& Model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowRow(int row);
    void ShowFinishes(int row);
    void ShowAllRows();
    void Refresh();

    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click(int index);
    void Command6_Click();
    void Spread1_CellChanged(int col, int row);
    void TakeSizeBoxes();

    DoorDialogModel model_;

    QComboBox* Combo1_ = nullptr;
    QToolButton* Command3_ = nullptr;
    QToolButton* Command4_0_ = nullptr;
    QToolButton* Command4_1_ = nullptr;
    QListWidget* BrimoType_ = nullptr;
    morvi::SpreadGrid* Spread1_ = nullptr;
    QLineEdit* Text1_0_ = nullptr;
    QLineEdit* Text1_1_ = nullptr;
    QLineEdit* Text1_2_ = nullptr;
    QLabel* Label10_ = nullptr;
    QPushButton* Command6_ = nullptr;
    QLabel* BrimoTypePic_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label11_ = nullptr;
    QPushButton* Command1_0_ = nullptr;
    QPushButton* Command1_1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command5_ = nullptr;
};

} // namespace wardrobe
