/*
 * Builds the modal form that asks for a sub-object's production specification. It shows the root
 * design object and the sub-object at the top, a tree of specification nodes keyed by strings, the
 * frequency frame and two buttons. Callers fill the tree with AddNodes, run the form, then read
 * SelectedKey, Frequency and the tag. The selection button is enabled only while the current
 * node's key passes IsProdSpecColourKey, and pressing it sets the tag "OK" and accepts. Each node
 * stores its key in the item data of column 0.
 */
#include "VordChooseNewProdPath.h"

#include "QuestionDialogParts.h"
#include "QuestionFrequency.h"
#include "QuestionFrequencyFrame.h"
#include "RootDesignObject.h"
#include "analysis/foundation/AnalyshClass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Item data role holding each node's key; AddNode writes it, NodeKey reads it back and FindNode
// compares it.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTreeWidthPx = 420;
constexpr int kTreeHeightPx = 220;

} // namespace

// The frequency frame starts with kAskNextOrder on, and the caller may change it before the form
// is shown.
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
      Command1(new QPushButton(QStringLiteral("Επιλογή"), this)),
      Command2(new QPushButton(QStringLiteral("Διακοπή εργασίας"), this)) {
    setObjectName(QStringLiteral("VordChooseNewProdPath"));
    setWindowTitle(QStringLiteral("Επιλογή προδιαγραφών παραγωγής"));
    setModal(true);

    Label2->setWordWrap(true);
    Label3->setWordWrap(true);
    Tree1->setObjectName(QStringLiteral("Tree1"));
    Tree1->setHeaderHidden(true);
    Tree1->setColumnCount(1);
    Tree1->setMinimumSize(kTreeWidthPx, kTreeHeightPx);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // "Διακοπή εργασίας" stays disabled and gets no handler, so the form ends either through
    // Command1, which sets the tag "OK", or through QDialog's own reject, which leaves tag_ as it
    // was.
    Command2->setEnabled(false);

    // Grid of the two caption/value lines; only column 1 stretches, so the wrapped values take the
    // width left beside the picture.
    auto* object = new QGridLayout;
    object->addWidget(Label1_0, 0, 0);
    object->addWidget(Label2, 0, 1);
    object->addWidget(Label1_1, 1, 0);
    object->addWidget(Label3, 1, 1);
    object->setColumnStretch(1, 1);
    auto* head = new QHBoxLayout;
    head->addWidget(Picture1);
    head->addLayout(object, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* foot = new QHBoxLayout;
    foot->addWidget(Frame1, 1);
    foot->addLayout(buttons);
    // From the top: bold heading, picture with the object lines, bold prompt, then the tree (the
    // only stretching row), and last the frequency frame beside the buttons.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1_3);
    layout->addLayout(head);
    layout->addWidget(Label1_2);
    layout->addWidget(Tree1, 1);
    layout->addLayout(foot);
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed border

    // Runs after every control exists so the question-form font reaches all of them; the bold that
    // NamedLabel set is kept.
    SetQuestionFormFonts(this);
    // Nothing is selected yet, so selection stays off until Tree1_NodeClick sees a colour key.
    Command1->setEnabled(false);
    // Without a root design object, Label2 stays empty and the picture box stays blank.
    if (root != nullptr) {
        Label2->setText(QString::fromStdString(RootObjectCaption(*root)));
        ShowObjectPicture(Picture1, root->notes);
    }

    // A click re-tests the node even when it is already current, a case in which
    // currentItemChanged does not fire.
    connect(Tree1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { Tree1_NodeClick(node); });
    // A node selected by keyboard is tested the same way, so that "Επιλογή" ends the dialog
    // only while a colour node is selected.
    connect(Tree1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { Tree1_NodeClick(node); });
    connect(Command1, &QPushButton::clicked, this, &VordChooseNewProdPath::Command1_Click);
}

// Static; gives an empty string for a null node and otherwise the key stored under kKeyRole.
QString VordChooseNewProdPath::NodeKey(const QTreeWidgetItem* node) {
    return node == nullptr ? QString() : node->data(0, kKeyRole).toString();
}

// Walks every node in pre-order, top level and nested, and returns the first with that key.
// AddNode calls it once or twice per node, so loading n nodes costs up to about n² key
// comparisons.
QTreeWidgetItem* VordChooseNewProdPath::FindNode(const QString& key) const {
    for (QTreeWidgetItemIterator it(Tree1); *it != nullptr; ++it) {
        if (NodeKey(*it) == key)
            return *it;
    }
    return nullptr;
}

// Refuses (returns false) an empty key, a key already in the tree, or a parent key not yet in the
// tree, so a parent must come before its children. For example, (A,""), (B,"A"), (C,"Z") give
// top-level A with child B, and C is dropped.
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

// AddNode's refusals are ignored, so duplicates and out-of-order children silently vanish;
// expanding everything afterwards makes every leaf visible.
void VordChooseNewProdPath::AddNodes(const std::vector<ProdSpecNode>& nodes) {
    for (const ProdSpecNode& node : nodes) {
        AddNode(QString::fromStdString(node.key), QString::fromStdString(node.parentKey),
                QString::fromStdString(node.text));
    }
    Tree1->expandAll();
}

// Key of the current item, or empty when none is current; meant to be read after exec.
QString VordChooseNewProdPath::SelectedKey() const {
    return NodeKey(Tree1->currentItem());
}

// The frequency option that is on, as QuestionFrequencyFrame::Chosen reports it (0 if none).
int VordChooseNewProdPath::Frequency() const {
    return Frame1->Chosen();
}

// Handles both clicks and current-item changes; a null node, as when the current item is cleared,
// gives an empty key.
void VordChooseNewProdPath::Tree1_NodeClick(QTreeWidgetItem* node) {
    Command1->setEnabled(IsProdSpecColourKey(NodeKey(node).toStdString()));
}

// The tag is set before accept, so Tag() read after exec already holds "OK".
void VordChooseNewProdPath::Command1_Click() {
    tag_ = QStringLiteral("OK");
    accept(); // hides the form and ends its modal show
}
