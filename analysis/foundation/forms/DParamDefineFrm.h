#pragma once
// The question for a new value of a structure parameter ("Παράμετροι Vord"). The caller sets
// Label2 to the parameter's name and Text1 to its current value, shows the form modally and
// reads Text1 after "Ok" has hidden it. The form has no cancel: its way out is "Ok".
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
    // Esc, and a close box that a window manager shows anyway, answer as Command1 does: the
    // value in Text1 stands.
    void reject() override { accept(); }
};

} // namespace analysis
