/*
 * Shared Qt helpers for the question forms. They give the window that owns a new dialog, the
 * window flags, named labels, a fixed picture box and the form fonts.
 */
#include "QuestionDialogParts.h"

#include "RootDesignObject.h"
#include "analysis/foundation/SetFormFonts.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kPictureSidePx = 96;

} // namespace

QWidget* DialogOwner() {
    // A modal dialog already on screen wins, so a new question stacks on it. Otherwise the owner
    // is the active window, which may be null.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

Qt::WindowFlags QuestionFormFlags() {
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the close, minimise
    // and maximise buttons.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

QLabel* NamedLabel(const QString& objectName, const QString& text, QWidget* parent, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QLabel* NewPictureBox(QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setObjectName(QStringLiteral("Picture1"));
    // The box is a fixed 96-pixel square, and setScaledContents stretches any picture to fill it
    // without keeping the aspect ratio.
    box->setFixedSize(kPictureSidePx, kPictureSidePx);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    box->setPalette(palette);
    box->setFrameShape(QFrame::Box);
    box->setScaledContents(true);
    return box;
}

void ShowObjectPicture(QLabel* pictureBox, std::string_view notes) {
    // The box is cleared first, so an object without a picture, or whose picture fails to load,
    // shows blank rather than the previous picture.
    pictureBox->clear();
    const std::optional<std::string> path = ObjectPicturePath(notes);
    if (!path)
        return;
    QPixmap picture;
    if (picture.load(QString::fromStdString(*path)))
        pictureBox->setPixmap(picture);
}

void SetQuestionFormFonts(QWidget* form) {
    SetFormFonts(form, QStringLiteral("Arial Greek"), 8.5, kBoldKeep);
}
