#pragma once
// Pieces shared by the question forms of the analysis (the production-specification chooser,
// the recipe choice and the sub-structure items dialog) and by the item-register browser.
#include <QString>
#include <QtCore/qnamespace.h>
#include <string_view>

class QLabel;
class QWidget;

// The window a form is shown over: the active modal widget, else the active window.
QWidget* DialogOwner();

// Window flags of a question form: a title bar without control box, minimise or maximise
// button. The forms also ignore Esc, so their own buttons are the only way out.
Qt::WindowFlags QuestionFormFlags();

// A label with an object name; bold when asked.
QLabel* NamedLabel(const QString& objectName, const QString& text, QWidget* parent,
                   bool bold = false);

// The picture box Picture1: white background, picture scaled into it.
QLabel* NewPictureBox(QWidget* parent);

// Shows the picture of a design object by its notes (ObjectPicturePath) in the picture box;
// any failure (no picture name, a missing or unreadable file) leaves the box empty, silently.
void ShowObjectPicture(QLabel* pictureBox, std::string_view notes);

// The font every question form sets on itself and its controls at load, bold left as designed.
void SetQuestionFormFonts(QWidget* form);
