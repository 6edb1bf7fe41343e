/*
 * Builds the output chooser: one group box per ChooserFrames entry, each holding a label and an
 * icon button named after the frame's button, plus new-page check boxes in the second and third
 * boxes. FormLoad hides the boxes the edition does not offer, and FormResize then stacks the boxes
 * that are left and sizes the window around them, so FormLoad must run first. Click hands the
 * frame's button name and its check box state to RunChooserButton. Command4 accepts the dialog and
 * closes it.
 */
#include "analysis/outputs/forms/VordPrnFrm.h"

#include "analysis/foundation/EditionName.h"
#include "analysis/foundation/forms/SetFormFonts.h"
#include "analysis/outputs/OutputChooser.h"
#include "platform/ui/qt/TwipsRect.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace analysis {

using morvi::PixelsOfTwips;
using morvi::TwipsRect;

VordPrnFrm::VordPrnFrm(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("VordPrnFrm"));
    setWindowTitle(QString::fromUtf8(kOutputChooserCaption));
    setModal(true);
    const auto& frames = ChooserFrames();
    // Frame, Label1 and Button are indexed by position in ChooserFrames. The frame's number is
    // used only in names and in Click.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const ChooserFrame& frame = frames[i];
        Frame[i] = new QGroupBox(this);
        Frame[i]->setObjectName(QStringLiteral("Frame%1").arg(frame.number));
        Frame[i]->setGeometry(TwipsRect(0, 0, kFrameWidth, kFrameHeight));
        Label1[i] = new QLabel(QString::fromUtf8(frame.label), Frame[i]);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setWordWrap(true);
        Label1[i]->setGeometry(TwipsRect(180, 90, 4800, 390));
        Button[i] = new QPushButton(Frame[i]);
        Button[i]->setObjectName(QString::fromUtf8(frame.button));
        Button[i]->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon));
        Button[i]->setToolTip(QString::fromUtf8(frame.label));
        Button[i]->setGeometry(TwipsRect(5100, 130, 615, 555));
        // `i` is captured by value, so each button passes its own index.
        connect(Button[i], &QPushButton::clicked, this, [this, i] { Click(static_cast<int>(i)); });
    }
    NewPageCheckB = new QCheckBox(QString::fromUtf8(kNewPageCaption), Frame[1]);
    NewPageCheckB->setObjectName(QStringLiteral("NewPageCheckB"));
    NewPageCheckB->setGeometry(TwipsRect(180, 480, 4800, 240));
    NewPageCheckC = new QCheckBox(QString::fromUtf8(kNewPageCaption), Frame[2]);
    NewPageCheckC->setObjectName(QStringLiteral("NewPageCheckC"));
    NewPageCheckC->setGeometry(TwipsRect(180, 480, 4800, 240));
    Command4 = new QPushButton(QString::fromUtf8(kOutputChooserReturn), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    connect(Command4, &QPushButton::clicked, this, &QDialog::accept);
    SetFormFonts(this, QStringLiteral("Arial Greek"), 8.5, kBoldKeep);
    FormLoad();
    FormResize();
}

void VordPrnFrm::FormLoad() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Visible frames are given by number, and index i is frame number i + 1.
    const std::vector<int> visible = VisibleFrames(EditionName());
    for (std::size_t i = 0; i < Frame.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        Frame[i]->setVisible(std::find(visible.begin(), visible.end(), number) != visible.end());
    }
    RegisterMorviPrnDb();
    // The wait cursor set above is removed here, after the frames are shown or hidden and
    // RegisterMorviPrnDb has run.
    QApplication::restoreOverrideCursor();
}

void VordPrnFrm::FormResize() {
    std::vector<int> visible;
    for (std::size_t i = 0; i < Frame.size(); ++i) {
        // isHidden is used because the window is not shown yet: isVisible would be false for every
        // box, while isHidden reflects the setVisible(false) calls made in FormLoad.
        if (!Frame[i]->isHidden())
            visible.push_back(static_cast<int>(i) + 1);
    }
    const ChooserLayout layout = StackFrames(visible);
    // StackFrames gives tops in twips, keyed by frame number, so the index is number minus one.
    // With frames {1, 3} visible, only those two boxes move.
    for (const auto& [number, top] : layout.frameTops)
        Frame[static_cast<std::size_t>(number) - 1]->move(0, PixelsOfTwips(top));
    Command4->setGeometry(TwipsRect(kReturnLeft, layout.returnTop, kReturnWidth, kReturnHeight));
    // The fixed size keeps the user from resizing the stacked layout.
    setFixedSize(PixelsOfTwips(kChooserWidth), PixelsOfTwips(layout.height));
}

void VordPrnFrm::Click(int frameIndex) {
    const ChooserFrame& frame = ChooserFrames()[static_cast<std::size_t>(frameIndex)];
    // Frames other than numbers 2 and 3 have no check box and always pass false.
    bool newPage = false;
    if (frame.number == 2)
        newPage = NewPageCheckB->isChecked();
    else if (frame.number == 3)
        newPage = NewPageCheckC->isChecked();
    RunChooserButton(frame.button, newPage);
}

} // namespace analysis
