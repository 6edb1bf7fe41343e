#pragma once
// The progress window under which every node of a design is built. The caller sets the caption
// (optional), Label1, the scale width of Picture3 (the number of parts) and
// procedure_prepare_flag (0 when the host reloads a wardrobe, -1 from the editor), sets
// ProgressFlag to -1 and shows the window modally; once shown it builds the nodes
// (CreateAllObjNodes with procedure_prepare_flag), the bar growing part by part, and hides
// itself. A build that fails is passed on by RunModal after the window has hidden.
#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <exception>

class QLabel;

namespace wardrobe {

// A picture box with a user scale from 0 to ScaleWidth across, filled from the left.
class ProgressPicture : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPicture(QWidget* parent = nullptr);
    double ScaleWidth() const { return scaleWidth_; }
    void SetScaleWidth(double width) { scaleWidth_ = width; }
    // Fills the picture from the left edge to `to` in its scale and repaints it at once.
    void FillTo(double to);
    double Filled() const { return filled_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scaleWidth_ = 29.55;
    double filled_ = 0;
};

class ProcedureFrm : public QDialog {
    Q_OBJECT
public:
    explicit ProcedureFrm(QWidget* owner = nullptr);

    QLabel* Label1;
    ProgressPicture* Picture3;
    std::int32_t procedure_prepare_flag = 0;

    // Shows the window modally; rethrows a failure of the build once the window is hidden.
    void RunModal();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildNodes();

    bool built_ = false;
    std::exception_ptr failure_;
};

} // namespace wardrobe
