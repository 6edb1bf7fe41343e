#pragma once
// "Επιλογή συνταγής": the recipe choice for a design object that matches not exactly one
// register object. The caller loads the form, calls InitializeFromAnalMat with the candidates
// and the reason, shows it modally and reads Tag() (and Text1's note for "SPECIAL"):
//   "SELECID" n   Option1(0): the ticked candidate line n (0-based, its position in the rows)
//   "SPECIAL"     Option1(1): no analysis, a special construction with the note of Text1
//   "TIMOKID" id  Option1(2): the register object picked in the item-register browser
// "  Μητρώο       ειδών" (Command3) opens the item-register browser (ChooseRegisterObject).
// "Συνέχεια" (Command1) is the only way out; with nothing chosen it shows a message and the
// form stays open.
#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

class AnalyshClass;

class VordItemNotFound : public QDialog {
    Q_OBJECT
public:
    // Loads the form: fonts, and the special-construction way chosen.
    explicit VordItemNotFound(QWidget* owner = nullptr);

    // Label2 from the design object being matched, then the candidate list (FillCandidateList).
    void InitializeFromAnalMat(const AnalyshClass& item, morvi::Recordset& res, std::int16_t t);

    // Empty until "Συνέχεια" closes the form with a valid choice.
    QString Tag() const { return tag_; }
    // The id of the register object picked (Label3's tag), "" until one is picked.
    QString Label3Tag() const;

    QLabel* Label1_1;
    QLabel* Label2;
    QRadioButton* Option1_0;
    QLabel* Label4;
    QListWidget* List1;
    QRadioButton* Option1_1;
    QLineEdit* Text1;
    QRadioButton* Option1_2;
    QLabel* Label3;
    QPushButton* Command3;
    QPushButton* Command1;

public slots:
    // Esc, and a close box that a window manager shows anyway, answer as "Συνέχεια".
    void reject() override { Command1_Click(); }

private:
    void FillCandidateList(morvi::Recordset& res, std::int16_t t);
    void Option1_Click(int index);
    void List1_ItemCheck(QListWidgetItem* line);
    void Command3_Click();
    void Command1_Click();
    // The first ticked line from the top; -1 when none is.
    int FirstTickedLine() const;

    QString tag_;
};

} // namespace analysis
