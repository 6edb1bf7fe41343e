#pragma once
// The question shown when the solution already holds an analysis of the chosen catalogue: show
// the stored analysis ("DOLAST") or drop it and analyse anew ("DOAGAIN"). The caller shows the
// form modally and reads Tag() after it has hidden itself.
#include <QDialog>
#include <QString>

class QCloseEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace analysis {

class VordShowOlderAnalysh : public QDialog {
    Q_OBJECT
public:
    explicit VordShowOlderAnalysh(QWidget* owner = nullptr);

    // The answer: empty until Command1 is clicked, then "DOLAST" or "DOAGAIN".
    QString Tag() const { return tag_; }

    // The answer for the chosen option.
    static QString AnswerFor(bool showStoredChosen);

public slots:
    // The form has no control box and no cancel button: Escape does nothing.
    void reject() override {}

protected:
    // Closed from outside (the window manager, the application quitting): hidden with no answer.
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();

    QLabel* Label1;
    QRadioButton* Option1_0;
    QRadioButton* Option1_1;
    QPushButton* Command1;
    QString tag_;
};

} // namespace analysis
