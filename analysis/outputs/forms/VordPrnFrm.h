#pragma once
// The output chooser: a tool window with one frame per output that the edition offers, each
// with its label and picture button, the page-break check boxes of Frame2 and Frame3, and
// "Επιστροφή". Loading it registers the data source MorviPrnDB; each button runs its output
// while the chooser stays open (OutputChooser.h decides which frames show, how they stack and
// what each button runs).
#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace analysis {

class VordPrnFrm : public QDialog {
    Q_OBJECT
public:
    explicit VordPrnFrm(QWidget* owner = nullptr);

    std::array<QGroupBox*, 8> Frame{};    // Frame1 to Frame8
    std::array<QLabel*, 8> Label1{};      // the control array Label1(0) to Label1(7)
    std::array<QPushButton*, 8> Button{}; // each frame's button (Command6, Command7, ...)
    QCheckBox* NewPageCheckB = nullptr;   // in Frame2
    QCheckBox* NewPageCheckC = nullptr;   // in Frame3
    QPushButton* Command4 = nullptr;      // "Επιστροφή"

private:
    void FormLoad();
    void FormResize();
    void Click(int frameIndex);
};

} // namespace analysis
