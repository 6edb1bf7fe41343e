/*
 * A modal question with two radio options and one "Συνέχεια" button. Clicking the button turns the
 * checked option into tag_ through AnswerFor and accepts. Esc is ignored, and a close from outside
 * rejects with tag_ still empty, so Tag() tells the caller which of the three happened.
 */
#include "analysis/foundation/forms/VordShowOlderAnalysh.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace analysis {

VordShowOlderAnalysh::VordShowOlderAnalysh(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(QStringLiteral("Υπάρχει ήδη ανάλυση υλικών στην λύση σας"), this)),
      Option1_0(
          new QRadioButton(QStringLiteral("Εμφάνιση της ήδη υπάρχουσας ανάλυσης υλικών"), this)),
      Option1_1(new QRadioButton(
          QStringLiteral("Κατάργηση της υπάρχουσας ανάλυσης υλικών και δημιουργία νέας"), this)),
      Command1(new QPushButton(QStringLiteral("Συνέχεια"), this)) {
    setWindowTitle(QStringLiteral("Ανάλυση Υλικών"));
    setModal(true);

    Label1->setObjectName(QStringLiteral("Label1"));
    // Only Label1 is bold; the copy of its font keeps every other attribute.
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Option1_0->setObjectName(QStringLiteral("Option1_0"));
    Option1_1->setObjectName(QStringLiteral("Option1_1"));
    // Option1_0 starts checked, so clicking "Συνέχεια" at once answers "DOLAST". The two radio
    // buttons share a parent and so exclude each other automatically.
    Option1_0->setChecked(true);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(8);
    layout->addWidget(Option1_0);
    layout->addWidget(Option1_1);
    layout->addSpacing(8);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed border

    connect(Command1, &QPushButton::clicked, this, &VordShowOlderAnalysh::Command1_Click);
}

// true, the first option, gives "DOLAST"; false gives "DOAGAIN".
QString VordShowOlderAnalysh::AnswerFor(bool showStoredChosen) {
    return showStoredChosen ? QStringLiteral("DOLAST") : QStringLiteral("DOAGAIN");
}

void VordShowOlderAnalysh::Command1_Click() {
    tag_ = AnswerFor(Option1_0->isChecked());
    accept(); // hides the form and ends its modal loop
}

void VordShowOlderAnalysh::closeEvent(QCloseEvent* event) {
    // done() ends exec() as rejected without touching tag_, so Tag() stays empty after a close
    // from outside.
    done(QDialog::Rejected);
    // Accepting the event lets the close go ahead.
    event->accept();
}

} // namespace analysis
