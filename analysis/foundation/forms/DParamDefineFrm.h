#pragma once
// The question for a new value of a structure parameter ("Παράμετροι Vord"). The caller sets
// Label2 to the parameter's name and Text1 to its current value, shows the form modally and
// reads Text1 after "Ok" has hidden it. The form has no control box and no cancel.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace analysis {

class DParamDefineFrm : public QDialog {
    Q_OBJECT
public:
    explicit DParamDefineFrm(QWidget* owner = nullptr);

    QLabel* Label1;        // the question
    QLabel* Label2;        // the parameter's name
    QLineEdit* Text1;      // the answer
    QPushButton* Command1; // "Ok"

public slots:
    // Without a control box the only way out is Command1; Esc does nothing.
    void reject() override {}
};

} // namespace analysis
