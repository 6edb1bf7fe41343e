#pragma once
// The frame "Συχνότητα ερώτησης" (Frame1) of the question dialogs, holding the three options
// Option1(2), Option1(3) and Option1(4) (object names "Option1_2" ...); exactly one is on.
#include <QGroupBox>

class QRadioButton;

namespace analysis {

class QuestionFrequencyFrame : public QGroupBox {
    Q_OBJECT
public:
    // The frame with `chosen` (2, 3 or 4) on, as the form's design has it.
    QuestionFrequencyFrame(int chosen, QWidget* parent);

    // The option of a frequency (2, 3 or 4); nullptr for any other number.
    QRadioButton* Option(int frequency) const;

    // The index of the option that is on.
    int Chosen() const;
    // Switches the option of that frequency on; nothing for a number that is no frequency.
    void Choose(int frequency);

private:
    QRadioButton* options_[3];
};

} // namespace analysis
