/*
 * Builds and fills the pieces the question forms share: window flags and modality, named labels
 * and buttons, the head and foot layouts, the white picture box and its picture, and the common
 * font. The layouts returned have no parent until a form adds them to its own layout, which then
 * owns them. A form creates its box with NewPictureBox and later fills it through ShowRootObject
 * or ShowObjectPicture.
 */
#include "analysis/dialogs/forms/QuestionDialogParts.h"

#include "analysis/dialogs/RootDesignObject.h"
#include "analysis/dialogs/forms/QuestionFrequencyFrame.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/forms/SetFormFonts.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace analysis {

namespace {

// Side of the square picture box in pixels; setScaledContents stretches any loaded picture to it.
constexpr int kPictureSidePx = 96;

} // namespace

// CustomizeWindowHint with only WindowTitleHint drops the system menu and the minimise and
// maximise buttons that the default hints would add.
Qt::WindowFlags QuestionFormFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void InitQuestionForm(QDialog* form, const QString& objectName, const QString& title) {
    form->setObjectName(objectName);
    form->setWindowTitle(title);
    form->setModal(true);
}

// Bold works on a copy of the label's current font, so family and size stay until
// SetQuestionFormFonts runs.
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

QPushButton* NamedButton(const QString& objectName, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

QHBoxLayout* ObjectHeadLayout(QLabel* picture, QLabel* caption1, QLabel* value1, QLabel* caption2,
                              QLabel* value2) {
    auto* lines = new QGridLayout;
    lines->addWidget(caption1, 0, 0);
    lines->addWidget(value1, 0, 1);
    lines->addWidget(caption2, 1, 0);
    lines->addWidget(value2, 1, 1);
    // Only the value column stretches; the captions keep their natural width.
    lines->setColumnStretch(1, 1);
    auto* head = new QHBoxLayout;
    head->addWidget(picture);
    head->addLayout(lines, 1);
    return head;
}

QHBoxLayout* FrequencyFootLayout(QuestionFrequencyFrame* frame, QPushButton* command1,
                                 QPushButton* command2) {
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(command1);
    buttons->addWidget(command2);
    buttons->addStretch();
    auto* foot = new QHBoxLayout;
    // The frame takes the spare width, and the trailing stretch keeps the two buttons at the top
    // of their column.
    foot->addWidget(frame, 1);
    foot->addLayout(buttons);
    return foot;
}

void ShowRootObject(const AnalyshClass* root, QLabel* caption, QLabel* pictureBox) {
    if (root == nullptr)
        return;
    caption->setText(QString::fromStdString(RootObjectCaption(*root)));
    ShowObjectPicture(pictureBox, root->notes);
}

void MakeWhiteBox(QLabel* label) {
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
}

QLabel* NewPictureBox(QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setFixedSize(kPictureSidePx, kPictureSidePx);
    MakeWhiteBox(box);
    box->setScaledContents(true);
    return box;
}

// Cleared first, so an earlier picture never remains when the new name is missing or the file
// fails to load.
void ShowObjectPicture(QLabel* pictureBox, std::string_view notes) {
    pictureBox->clear();
    const std::optional<std::string> path = ObjectPicturePath(notes);
    if (!path)
        return;
    QPixmap picture;
    if (picture.load(QString::fromStdString(*path)))
        pictureBox->setPixmap(picture);
}

void SetQuestionFormFonts(QWidget* form) {
    // 8.5-point "Arial Greek" on the form and its controls; kBoldKeep leaves labels that
    // NamedLabel made bold as they are.
    SetFormFonts(form, QStringLiteral("Arial Greek"), 8.5, kBoldKeep);
}

} // namespace analysis
