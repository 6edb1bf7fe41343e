/*
 * Builds the list chooser: a wrapping prompt, the list and the OK and Άκυρο buttons. AddEntry
 * fills the list. OK or a double-click runs Choose, which copies the current entry's item data
 * into Tag and accepts. Άκυρο rejects and leaves Tag empty.
 */
#include "analysis/outputs/forms/StockValueChooser.h"

#include "analysis/foundation/forms/SetFormFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace analysis {

StockValueChooser::StockValueChooser(QWidget* owner)
    : QDialog(owner), Label1(new QLabel(this)), List1(new QListWidget(this)),
      Command1(new QPushButton(QStringLiteral("OK"), this)),
      Command2(new QPushButton(QStringLiteral("Άκυρο"), this)) {
    setObjectName(QStringLiteral("StockValueChooser"));
    setModal(true);
    resize(400, 260);
    Label1->setObjectName(QStringLiteral("Label1"));
    List1->setObjectName(QStringLiteral("List1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Label1->setWordWrap(true);
    Command1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(List1);
    layout->addLayout(buttons);
    SetFormFonts(this, QStringLiteral("Arial Greek"), 8.5, kBoldKeep);

    connect(Command1, &QPushButton::clicked, this, &StockValueChooser::Choose);
    connect(List1, &QListWidget::itemDoubleClicked, this, &StockValueChooser::Choose);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void StockValueChooser::AddEntry(const QString& text, int itemData) {
    auto* entry = new QListWidgetItem(text, List1);
    entry->setData(Qt::UserRole, itemData);
    // The first entry added becomes current, so OK picks it without a click.
    if (List1->count() == 1)
        List1->setCurrentItem(entry);
}

void StockValueChooser::Choose() {
    const QListWidgetItem* entry = List1->currentItem();
    // With no current entry (an empty list), OK does nothing and the form stays open.
    if (entry == nullptr)
        return;
    // The data is stored as an int and written back as decimal text, which the caller parses with
    // toInt.
    tag_ = QString::number(entry->data(Qt::UserRole).toInt());
    accept();
}

} // namespace analysis
