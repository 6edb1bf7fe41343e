/*
 * Builds the catalogue choice dialog in code and drives it. Load or ShowCatalogues copies a
 * catalogue list into the form and fills both list boxes, each item carrying its position in that
 * list. The first showing queues Form_Activate, which answers at once depending on List1's count.
 * Otherwise the buttons, a double click on List1 or Esc lead to Command1_Click. Every answer
 * passes through Answer, which stores the tag and the chosen id, then closes the dialog, as
 * accepted only for "OK".
 */
#include "analysis/foundation/forms/ChooseCat2Analyse.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "analysis/foundation/ChooseCat2AnalyseLoad.h"

namespace analysis {

using morvi::HostObjRecord;

namespace {

constexpr int kListWidth = 380;
constexpr int kListHeight = 110;

QLabel* BoldLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QListWidget* CatalogueListBox(const char* name, QWidget* parent) {
    auto* box = new QListWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setFixedSize(kListWidth, kListHeight);
    return box;
}

void FillListBox(QListWidget* box, const std::vector<CatalogueListItem>& items) {
    box->clear();
    for (const CatalogueListItem& item : items) {
        auto* row = new QListWidgetItem(QString::fromStdString(item.Text), box);
        // Keeping the position lets the answer be built from list_ without matching item texts.
        row->setData(Qt::UserRole, item.Position); // the entry's position in the list
    }
}

} // namespace

ChooseCat2Analyse::ChooseCat2Analyse(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(BoldLabel(QStringLiteral("Κατάλογοι ειδών σε χρήση χωρίς ανάλυση υλικών"), "Label1",
                       this)),
      List2(CatalogueListBox("List2", this)), Line1(new QFrame(this)),
      Label2(
          BoldLabel(QStringLiteral("Κατάλογοι ειδών σε χρήση με ανάλυση υλικών"), "Label2", this)),
      List1(CatalogueListBox("List1", this)),
      Command1_0(new QPushButton(QStringLiteral("Ανάλυση καταλόγου"), this)),
      Command1_1(new QPushButton(QStringLiteral("Επιστροφή"), this)) {
    setObjectName(QStringLiteral("ChooseCat2Analyse"));
    setWindowTitle(QStringLiteral("Επιλογή καταλόγου ειδών για ανάλυση"));
    setModal(true);

    // List2 shows its items in two columns.
    List2->setFlow(QListView::TopToBottom);
    List2->setWrapping(true);
    // A grid cell half the list's width, minus 4, makes the items wrap into two columns. Its
    // height is one text line plus 4.
    List2->setGridSize(QSize(kListWidth / 2 - 4, List2->fontMetrics().height() + 4));
    List2->setEnabled(false);

    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFixedHeight(2);
    Line1->setAutoFillBackground(true);
    QPalette green = Line1->palette();
    green.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    Line1->setPalette(green);

    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    // With autoDefault off on both buttons, Enter presses neither of them.
    Command1_0->setAutoDefault(false);
    Command1_1->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1_0);
    buttons->addWidget(Command1_1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(List2);
    layout->addSpacing(6);
    layout->addWidget(Line1);
    layout->addSpacing(6);
    layout->addWidget(Label2);
    layout->addWidget(List1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed border

    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    // A double click on a List1 item acts as "Ανάλυση καταλόγου"; the clicked item is already the
    // selection.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(0); });
}

bool ChooseCat2Analyse::Load(const std::string& solutionDb, std::int32_t solutionNo,
                             HostObjRecord& enumRecord) {
    CatalogueChoiceList list;
    const bool loaded = LoadCatalogueChoice(solutionDb, solutionNo, enumRecord, list);
    // The lists are filled even after a failed load, so they show empty and activation then
    // returns.
    ShowCatalogues(list);
    return loaded;
}

void ChooseCat2Analyse::ShowCatalogues(const CatalogueChoiceList& list) {
    // The form keeps its own copy, so the positions stored in the items stay valid for the answer.
    list_ = list;
    FillListBox(List2, list_.List2Items());
    FillListBox(List1, list_.List1Items());
    // Selecting the first item lets "Ανάλυση καταλόγου" work without a click.
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
    }
    List2->setEnabled(false);
}

void ChooseCat2Analyse::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // activated_ makes Form_Activate run on the first showing only; showing the form again never
    // answers by itself.
    if (!activated_) {
        activated_ = true;
        // After the show has finished, as the form's activation follows its showing.
        QMetaObject::invokeMethod(this, &ChooseCat2Analyse::Form_Activate, Qt::QueuedConnection);
    }
}

void ChooseCat2Analyse::Form_Activate() {
    // With no List1 item the form returns, with one it analyses that item, and with more it waits
    // for the user.
    switch (CatalogueChoiceActivation(static_cast<std::size_t>(List1->count()))) {
    case CatalogueActivation::Return:
        Command1_Click(1);
        break;
    case CatalogueActivation::Analyse:
        Command1_Click(0);
        break;
    case CatalogueActivation::Wait:
        break;
    }
}

void ChooseCat2Analyse::Command1_Click(int index) {
    if (index != 0) {
        Answer(ReturnAnswer());
        return;
    }
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    // With nothing selected, "Ανάλυση καταλόγου" does nothing and the dialog stays open.
    if (selected.isEmpty()) {
        return; // nothing chosen yet: the form waits
    }
    Answer(AnalyseCatalogueAnswer(list_, selected.first()->data(Qt::UserRole).toInt()));
}

void ChooseCat2Analyse::Answer(const CatalogueChoiceAnswer& answer) {
    tag_ = QString::fromStdString(answer.Tag);
    uid_ = QString::fromStdString(answer.Catalogue2Analyse_UID);
    // exec then returns Accepted only for "OK"; every other tag closes the dialog as Rejected.
    done(tag_ == QStringLiteral("OK") ? Accepted : Rejected); // hides the form
}

void ChooseCat2Analyse::reject() {
    // Esc and closing the window go through Command1_Click(1), so they store the "Επιστροφή"
    // answer rather than leaving the tag empty.
    Command1_Click(1);
}

} // namespace analysis
