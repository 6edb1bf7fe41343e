#pragma once
// "Επιλογή αντικειμένων": the choice of the items of a sub-structure. The caller loads the
// form, calls SVORDSelectInitSpread with the sub-structure's SVORD_ITEM rows, presets the ticks
// of a remembered answer (PresetAnswer), chooses the frequency option of the sub-structure's
// question type again, shows the form modally and reads back AnswerText() and Frequency().
//
// Grid Spread1: column 1 a tick box, column 2 the item's kind, column 3 its target's
// description. One click on any cell of a data row changes that row's tick once. "Συνέχεια"
// (Command1) is the only way out and leaves Tag() empty; "Διακοπή εργασίας" (Command2) stays
// disabled, so the form never answers "CANCEL".
#include <QDialog>
#include <QString>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;

namespace morvi {
class Recordset;
class SpreadGrid;
} // namespace morvi

namespace analysis {

class AnalyshClass;
class QuestionFrequencyFrame;

class VordSVORDSelection : public QDialog {
    Q_OBJECT
public:
    // Loads the form: fonts and the grid's three columns, column 1 tick boxes.
    explicit VordSVORDSelection(QWidget* owner = nullptr);

    // Fills the form for the sub-structure being expanded (`item`) and the design object at the
    // root of its chain (`root`, may be none): Label2, Picture1, Label3 (the item's Name), the
    // frequency option of the item's qtype, and one grid row per row of `r` from its first on.
    void SVORDSelectInitSpread(const AnalyshClass& item, const AnalyshClass* root,
                               morvi::Recordset& r);

    // Ticks the rows whose character of the remembered answer is "1"; characters beyond the
    // grid's rows tick nothing.
    void PresetAnswer(std::string_view answer);
    // One "1" (ticked) or "0" per grid row.
    std::string AnswerText() const;
    // The index of the chosen frequency option (QuestionFrequency).
    int Frequency() const;
    void ChooseFrequency(int frequency);
    // Never set by the form.
    QString Tag() const { return tag_; }

    QLabel* Picture1;
    QLabel* Label1_1;
    QLabel* Label2;
    QLabel* Label1_2;
    QLabel* Label3;
    QLabel* Label1_0;
    morvi::SpreadGrid* Spread1;
    QuestionFrequencyFrame* Frame1;
    QPushButton* Command1;
    QPushButton* Command2;

public slots:
    // Esc, and a close box that a window manager shows anyway, answer as "Συνέχεια".
    void reject() override { accept(); }

private:
    void Spread1_Click(int col, int row);

    QString tag_;
};

} // namespace analysis
