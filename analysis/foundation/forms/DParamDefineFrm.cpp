/*
 * A small modal form that asks for one new parameter value. The caller fills Label2 and Text1
 * before exec() and reads Text1 afterwards; the "Ok" button, Enter and Esc all end the loop as
 * accepted.
 */
#include "analysis/foundation/forms/DParamDefineFrm.h"

#include "analysis/foundation/forms/SetFormFonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace analysis {

namespace {
// 4800 by 1470 twips at 15 twips per pixel.
constexpr int kWidth = 320;
constexpr int kHeight = 98;
} // namespace

// The window flags keep only a title bar, with no system menu or minimise and maximise boxes.
DParamDefineFrm::DParamDefineFrm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(QStringLiteral("Δώστε νέα τιμή γιά την παράμετρο"), this)),
      Label2(new QLabel(this)), Text1(new QLineEdit(this)),
      Command1(new QPushButton(QStringLiteral("Ok"), this)) {
    setObjectName(QStringLiteral("DParamDefineFrm"));
    setWindowTitle(QStringLiteral("Παράμετροι Vord"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Label1->setGeometry(8, 6, 304, 18);
    Label2->setGeometry(8, 26, 304, 18);
    Text1->setGeometry(8, 60, 208, 24);
    Command1->setGeometry(224, 58, 88, 28);
    // As the default button, Command1 is pressed by Enter while Text1 has focus, so typing a value
    // and pressing Enter answers.
    Command1->setDefault(true);

    // The font goes on after the controls exist, because SetFormFonts only reaches the children
    // the form already has.
    SetFormFonts(this, QStringLiteral("Arial Greek"), 8.5, kBoldKeep);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace analysis
