#pragma once
// Pieces shared by the question forms of the analysis (the production-specification chooser,
// the recipe choice and the sub-structure items dialog) and by the item-register browser.
#include <QString>
#include <QtCore/qnamespace.h>
#include <string_view>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace analysis {

class AnalyshClass;
class QuestionFrequencyFrame;

// Window flags of a question form: a title bar without control box, minimise or maximise
// button. A window manager may still show a close box (the platform cannot hide it alone), so
// each form answers Esc and the close box as its own way out does.
Qt::WindowFlags QuestionFormFlags();

// Names a form, titles it and makes it modal.
void InitQuestionForm(QDialog* form, const QString& objectName, const QString& title);

// A label with an object name; bold when asked.
QLabel* NamedLabel(const QString& objectName, const QString& text, QWidget* parent,
                   bool bold = false);

// A push button with an object name.
QPushButton* NamedButton(const QString& objectName, const QString& text, QWidget* parent);

// The head of the chooser and the sub-structure items dialog: the picture box, and beside it
// two lines of a caption and its value (the values wrap and take the width left).
QHBoxLayout* ObjectHeadLayout(QLabel* picture, QLabel* caption1, QLabel* value1, QLabel* caption2,
                              QLabel* value2);

// Their foot: the frequency frame, and beside it the two buttons one under the other.
QHBoxLayout* FrequencyFootLayout(QuestionFrequencyFrame* frame, QPushButton* command1,
                                 QPushButton* command2);

// Shows the design object at the root of the chain: its caption (RootObjectCaption) in
// `caption` and its picture in `pictureBox`. No design object: both stay as they are.
void ShowRootObject(const AnalyshClass* root, QLabel* caption, QLabel* pictureBox);

// Gives a label a white background and a single border.
void MakeWhiteBox(QLabel* label);

// The picture box Picture1: white background, picture scaled into it.
QLabel* NewPictureBox(QWidget* parent);

// Shows the picture of a design object by its notes (ObjectPicturePath) in the picture box;
// any failure (no picture name, a missing or unreadable file) leaves the box empty, silently.
void ShowObjectPicture(QLabel* pictureBox, std::string_view notes);

// The font every question form sets on itself and its controls at load, bold left as designed.
void SetQuestionFormFonts(QWidget* form);

} // namespace analysis
