/*
 * Builds the modal form for choosing a sub-object's production specification: a head with the root
 * design object and the sub-object, a tree of string-keyed nodes, the frequency frame, and the
 * buttons. Callers fill it with AddNodes, run exec, and read SelectedKey, Frequency and the tag.
 * Selection is enabled only while the current node carries a colour key. Esc and the close box
 * pass through reject, which chooses when it can, beeps while a colour node still exists, and
 * otherwise closes without a tag.
 */
#include "analysis/dialogs/forms/VordChooseNewProdPath.h"

#include "analysis/dialogs/QuestionFrequency.h"
#include "analysis/dialogs/forms/QuestionDialogParts.h"
#include "analysis/dialogs/forms/QuestionFrequencyFrame.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace analysis {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kTreeWidthPx = 420;
constexpr int kTreeHeightPx = 220;

} // namespace

// The frequency frame opens with kAskNextOrder on; a caller may lock or change it before exec.
VordChooseNewProdPath::VordChooseNewProdPath(const AnalyshClass* root, QWidget* owner)
    : QDialog(owner, QuestionFormFlags()),
      Label1_3(NamedLabel(
          QStringLiteral("Label1_3"),
          QStringLiteral("Βρέθηκαν διαφορές στις προδιαγραφές παραγωγής του αντικειμένου"), this,
          true)),
      Picture1(NewPictureBox(this)),
      Label1_0(NamedLabel(QStringLiteral("Label1_0"), QStringLiteral("Το αντικείμενο :"), this)),
      Label2(NamedLabel(QStringLiteral("Label2"), QString(), this)),
      Label1_1(NamedLabel(QStringLiteral("Label1_1"), QStringLiteral("Περιέχει το αντικείμενο :"),
                          this)),
      Label3(NamedLabel(QStringLiteral("Label3"), QStringLiteral("Label3"), this)),
      Label1_2(NamedLabel(QStringLiteral("Label1_2"),
                          QStringLiteral("Επιλέξτε προδιαγραφές παραγωγής για το υποαντικείμενο"),
                          this, true)),
      Tree1(new QTreeWidget(this)), Frame1(new QuestionFrequencyFrame(kAskNextOrder, this)),
      Command1(NamedButton(QStringLiteral("Command1"), QStringLiteral("Επιλογή"), this)),
      Command2(NamedButton(QStringLiteral("Command2"), QStringLiteral("Διακοπή εργασίας"), this)) {
    InitQuestionForm(this, QStringLiteral("VordChooseNewProdPath"),
                     QStringLiteral("Επιλογή προδιαγραφών παραγωγής"));

    Label2->setWordWrap(true);
    Label3->setWordWrap(true);
    Tree1->setObjectName(QStringLiteral("Tree1"));
    Tree1->setHeaderHidden(true);
    Tree1->setColumnCount(1);
    Tree1->setMinimumSize(kTreeWidthPx, kTreeHeightPx);
    // "Διακοπή εργασίας" stays disabled and is never connected.
    Command2->setEnabled(false);

    // Bold heading, head with picture and object lines, bold prompt, the tree as the only
    // stretching row, then the frequency foot.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1_3);
    layout->addLayout(ObjectHeadLayout(Picture1, Label1_0, Label2, Label1_1, Label3));
    layout->addWidget(Label1_2);
    layout->addWidget(Tree1, 1);
    layout->addLayout(FrequencyFootLayout(Frame1, Command1, Command2));
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed border

    SetQuestionFormFonts(this);
    // Off until Tree1_NodeClick sees a colour key, because no node is current yet.
    Command1->setEnabled(false);
    // A null root leaves Label2 empty and the picture blank.
    ShowRootObject(root, Label2, Picture1);

    // A click re-tests a node that is already current, a case in which currentItemChanged stays
    // silent.
    connect(Tree1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { Tree1_NodeClick(node); });
    // A node selected by keyboard is tested the same way, so that "Επιλογή" ends the dialog
    // only while a colour node is selected.
    connect(Tree1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { Tree1_NodeClick(node); });
    connect(Command1, &QPushButton::clicked, this, &VordChooseNewProdPath::Command1_Click);
}

// Static; empty for a null node, otherwise the key stored under kKeyRole.
QString VordChooseNewProdPath::NodeKey(const QTreeWidgetItem* node) {
    return node == nullptr ? QString() : node->data(0, kKeyRole).toString();
}

// Pre-order walk over every node; returns the first match, so each lookup scans the whole tree in
// the worst case.
QTreeWidgetItem* VordChooseNewProdPath::FindNode(const QString& key) const {
    for (QTreeWidgetItemIterator it(Tree1); *it != nullptr; ++it) {
        if (NodeKey(*it) == key)
            return *it;
    }
    return nullptr;
}

// Returns false for an empty key, a duplicate key, or a parent not yet added; an empty parent key
// makes a top-level node. For example, (A,""), (C,"Z") and (B,"A") give A with child B, and C is
// dropped.
bool VordChooseNewProdPath::AddNode(const QString& key, const QString& parentKey,
                                    const QString& text) {
    if (key.isEmpty() || FindNode(key) != nullptr)
        return false;
    QTreeWidgetItem* node = nullptr;
    if (parentKey.isEmpty()) {
        node = new QTreeWidgetItem(Tree1);
    } else {
        QTreeWidgetItem* parent = FindNode(parentKey);
        if (parent == nullptr)
            return false;
        node = new QTreeWidgetItem(parent);
    }
    node->setText(0, text);
    node->setData(0, kKeyRole, key);
    return true;
}

// Refused nodes are skipped without notice; everything is expanded so that each leaf shows.
void VordChooseNewProdPath::AddNodes(const std::vector<ProdSpecNode>& nodes) {
    for (const ProdSpecNode& node : nodes) {
        AddNode(QString::fromStdString(node.key), QString::fromStdString(node.parentKey),
                QString::fromStdString(node.text));
    }
    Tree1->expandAll();
}

QString VordChooseNewProdPath::SelectedKey() const {
    return NodeKey(Tree1->currentItem());
}

int VordChooseNewProdPath::Frequency() const {
    return Frame1->Chosen();
}

// Also receives a null node when the current item is cleared, which turns selection off.
void VordChooseNewProdPath::Tree1_NodeClick(QTreeWidgetItem* node) {
    Command1->setEnabled(IsProdSpecColourKey(NodeKey(node).toStdString()));
}

// Pressing Esc or the close box counts as choosing while selection is on. For example, if the tree
// holds a colour leaf but a grouping node is current, the form beeps and stays open. Only a tree
// with no colour key at all closes with tag_ unchanged.
void VordChooseNewProdPath::reject() {
    if (Command1->isEnabled()) {
        Command1_Click();
        return;
    }
    for (QTreeWidgetItemIterator it(Tree1); *it != nullptr; ++it) {
        if (IsProdSpecColourKey(NodeKey(*it).toStdString())) {
            QApplication::beep();
            return;
        }
    }
    QDialog::reject();
}

// The tag is set before accept, so Tag() read after exec holds "OK".
void VordChooseNewProdPath::Command1_Click() {
    tag_ = QStringLiteral("OK");
    accept(); // hides the form and ends its modal show
}

} // namespace analysis
