#pragma once
// The progress window "Vord - Ανάγνωση ...": two text lines set by its user, a progress bar
// and the percentage.
#include <QDialog>

class QLabel;
class QProgressBar;

namespace analysis {

class VordReadLabel : public QDialog {
    Q_OBJECT
public:
    explicit VordReadLabel(QWidget* owner = nullptr);

    // Fills the bar to percent (0 to 100) and shows it as "<percent>%".
    void SetProgress(int percent);

public slots:
    // No control box: the window is closed by its user only.
    void reject() override {}

private:
    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* Picture1;
    QLabel* Label3;
};

} // namespace analysis
