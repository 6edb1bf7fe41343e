/*
 * Draws the progress window's two pictures and its bar, and runs the node build inside the modal
 * dialog. RunModal resets the state and calls exec. The first showEvent queues BuildNodes on the
 * event loop. BuildNodes reports each part's position to Picture3, catches any failure and hides
 * the window, which ends exec. RunModal then rethrows what was caught.
 */
#include "wardrobe/model/forms/ProcedureFrm.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "platform/ui/qt/TwipsRect.h"
#include "wardrobe/model/ObjNodes.h"

namespace wardrobe {

using morvi::PixelsOfTwips;
using morvi::TwipsRect;
namespace {

// The pictures at the form's left: a wardrobe and the nodes coming out of it.
QPixmap WardrobePicture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(120, 90, 60), 2));
    painter.setBrush(QColor(201, 174, 148));
    // The carcass is two thirds as wide as the picture is high, with one line drawn down its
    // middle.
    int w = size.height() * 2 / 3;
    painter.drawRect(4, 2, w, size.height() - 5);
    painter.drawLine(4 + w / 2, 2, 4 + w / 2, size.height() - 3);
    return picture;
}

QPixmap NodesPicture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0, 128, 128), 2));
    // Three outlines, each shifted 10 pixels right and down from the last.
    for (int i = 0; i < 3; ++i)
        painter.drawRect(4 + i * 10, 4 + i * 10, size.width() / 2, size.height() / 2);
    return picture;
}

} // namespace

ProgressPicture::ProgressPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

void ProgressPicture::FillTo(double to) {
    filled_ = to;
    repaint();
}

void ProgressPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A zero or negative scale leaves the bar empty instead of dividing by it.
    if (scaleWidth_ <= 0)
        return;
    // The fill is capped at the full width; with scale 29.55 and 10 filled, the bar covers about a
    // third.
    int right = int(width() * std::min(1.0, filled_ / scaleWidth_));
    painter.fillRect(0, 0, right, height(), QColor(0, 128, 128)); // cyan of the 16 colours
}

ProcedureFrm::ProcedureFrm(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(this)), Picture3(new ProgressPicture(this)) {
    setObjectName("ProcedureFrm");
    setWindowTitle(QString::fromUtf8("Ανάκτηση αντικειμένου"));
    // Sizes and geometry are given in twips and converted to pixels.
    setFixedSize(PixelsOfTwips(5625), PixelsOfTwips(1065));

    Label1->setObjectName("Label1");
    Label1->setGeometry(TwipsRect(2520, 120, 3015, 315));
    Label1->setFrameShape(QFrame::Box);
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setBold(true);
    Label1->setFont(font);

    Picture3->setObjectName("Picture3");
    Picture3->setGeometry(TwipsRect(2520, 600, 3015, 315));

    auto* picture1 = new QLabel(this);
    picture1->setObjectName("Picture1");
    picture1->setGeometry(TwipsRect(60, 120, 2010, 675));
    picture1->setPixmap(WardrobePicture(picture1->size()));
    auto* picture2 = new QLabel(this);
    picture2->setObjectName("Picture2");
    picture2->setGeometry(TwipsRect(1710, 180, 765, 615));
    picture2->setPixmap(NodesPicture(picture2->size()));
}

void ProcedureFrm::RunModal() {
    // Reset, so a second RunModal builds again and does not rethrow an earlier failure.
    built_ = false;
    failure_ = nullptr;
    exec();
    if (failure_)
        std::rethrow_exception(failure_);
}

void ProcedureFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!built_) {
        built_ = true;
        // The zero timer lets the show finish before the build runs; built_ keeps a later show
        // from building a second time.
        QTimer::singleShot(0, this, &ProcedureFrm::BuildNodes); // once it shows
    }
}

void ProcedureFrm::BuildNodes() {
    try {
        CreateAllObjNodes(procedure_prepare_flag, [this](std::int32_t position, std::int32_t) {
            // The part's position becomes the bar's fill, measured against the scale width the
            // caller set to the number of parts.
            Picture3->FillTo(position);
        });
    } catch (...) {
        // Exceptions are caught here because they must not pass through the Qt event loop;
        // RunModal rethrows after exec returns.
        failure_ = std::current_exception();
    }
    // Hiding the modal dialog ends exec, whether the build succeeded or failed.
    hide();
}

} // namespace wardrobe
