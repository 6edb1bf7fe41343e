/*
 * Paints the dialogs' pictures at run time with QPainter. CarcassTypePicture draws a 96 × 120
 * front view for carcass types 1 to 4. It first draws the type's own crown, base or side panels,
 * then the shared carcass, then the type number. DoorTypeListPicture draws a 16 × 16 door or
 * padlock. A key that is not recognised gives a null pixmap.
 */
#include "wardrobe/generator/forms/BrimoPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace wardrobe {

namespace {

constexpr int kPictureWidth = 96;
constexpr int kPictureHeight = 120;

const QColor kBoard(201, 174, 148); // the carcass colour of the 3D view
const QColor kEdge(90, 70, 50);
const QColor kDoor(255, 128, 128);

// The carcass every type shares: two uprights, top, bottom, plinth and two doors, within the
// rectangle left to it.
void DrawCarcass(QPainter& painter, const QRect& box) {
    // The plinth is a tenth of the box height, and the doors fill the inner area above it, inset
    // by 5. The two doors split the inner width with a 2-pixel gap, and the knobs sit 6 pixels
    // either side of the split. For a 68 × 80 box this gives a plinth of 8 and an inner width of
    // 58, split at 29.
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(kBoard);
    painter.drawRect(box);
    const int plinth = box.height() / 10;
    const QRect inner = box.adjusted(5, 5, -5, -plinth - 5);
    painter.setBrush(kDoor);
    const int half = inner.width() / 2;
    painter.drawRect(QRect(inner.left(), inner.top(), half - 1, inner.height()));
    painter.drawRect(
        QRect(inner.left() + half + 1, inner.top(), inner.width() - half - 1, inner.height()));
    painter.setBrush(kEdge);
    painter.drawRect(QRect(box.left() + 5, box.bottom() - plinth, box.width() - 10, plinth));
    painter.drawEllipse(QPoint(inner.left() + half - 6, inner.center().y()), 2, 2);
    painter.drawEllipse(QPoint(inner.left() + half + 6, inner.center().y()), 2, 2);
}

// Draws the number centred in the picture's bottom 18 pixels, below the box.
void DrawNumber(QPainter& painter, int number) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, kPictureHeight - 18, kPictureWidth, 18), Qt::AlignCenter,
                     QString::number(number));
}

} // namespace

QPixmap CarcassTypePicture(const QString& key) {
    // The type number follows the prefix, so "brimotype3" gives 3. Anything other than a number
    // from 1 to 4 gives an empty pixmap.
    static const QString prefix = QStringLiteral("brimotype");
    if (!key.startsWith(prefix)) {
        return {};
    }
    bool isNumber = false;
    const int type = key.mid(prefix.size()).toInt(&isNumber);
    if (!isNumber || type < 1 || type > 4) {
        return {};
    }
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The box is 68 × 80, leaving room for a crown above it and the number below.
    QRect box(14, 14, kPictureWidth - 28, kPictureHeight - 40);
    switch (type) {
    case 2: // a crown over the top
        painter.setPen(QPen(kEdge, 1));
        painter.setBrush(kEdge);
        painter.drawRect(QRect(box.left() - 4, box.top() - 8, box.width() + 8, 6));
        break;
    case 3: // a recessed base under the plinth
        painter.setPen(QPen(kEdge, 1));
        painter.setBrush(kEdge);
        painter.drawRect(QRect(box.left() - 4, box.bottom() + 1, box.width() + 8, 4));
        break;
    case 4: // wide side panels, 100 mm each
        painter.setPen(QPen(kEdge, 1));
        painter.setBrush(kBoard.darker(115));
        painter.drawRect(QRect(4, box.top() - 4, 9, box.height() + 4));
        painter.drawRect(QRect(kPictureWidth - 13, box.top() - 4, 9, box.height() + 4));
        // The box narrows by one pixel on each side so the carcass stays clear of the side panels
        // at 4 and 83.
        box.adjust(1, 0, -1, 0);
        break;
    default:
        break;
    }
    DrawCarcass(painter, box);
    DrawNumber(painter, type);
    return picture;
}

// Only the two known keys draw anything. Any other key returns a null pixmap instead of the
// transparent one.
QPixmap DoorTypeListPicture(const QString& key) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (key == QLatin1String("imglock")) {
        painter.setPen(QPen(Qt::darkGray, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRect(4, 1, 8, 9), 0, 180 * 16);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(QColor(200, 160, 40));
        painter.drawRect(QRect(3, 7, 10, 8));
    } else if (key == QLatin1String("imgnormal")) {
        painter.setPen(QPen(kEdge, 1));
        painter.setBrush(kDoor);
        painter.drawRect(QRect(3, 1, 10, 14));
        painter.setBrush(kEdge);
        painter.drawEllipse(QPoint(10, 8), 1, 1);
    } else {
        return {};
    }
    return picture;
}

} // namespace wardrobe
