/*
 * Builds the item-register browser by hand with fixed geometry, then opens the tree's root at
 * load. HandleNode walks down the tree, loading each node's children from CatalogueDb under the
 * code filter and stepping on by itself while a node has exactly one child. A node whose key holds
 * "DL" shows its object card: ShowObjCard loads the rows into retres and fills the sketches,
 * sizes, classes and handle list. It then fills the model, type and colour lists as a cascade.
 * Each list's click handler stores the id in LastSpecIds and refills the next list, and
 * Command1_Click turns the quantity into the tag.
 */
#include "analysis/dialogs/forms/VordChooseObject.h"

#include "analysis/dialogs/LastSpecIds.h"
#include "analysis/dialogs/ObjectCard.h"
#include "analysis/dialogs/RegisterTreeKey.h"
#include "analysis/dialogs/forms/QuestionDialogParts.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamLists.h"
#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "platform/sketch/RullDraw.h"
#include "platform/text/Utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

namespace analysis {

using morvi::CurrentCatalogue;
using morvi::DataFolders;
using morvi::Recordset;
using morvi::RullDraw;
using morvi::RullRect;
using morvi::Trim;

namespace {

// 8490 by 6300 twips at 15 twips per pixel.
constexpr int kWidth = 566;
constexpr int kHeight = 420;

// Tree nodes keep their catalogue key under this role, and every key test reads it back from
// there.
constexpr int kKeyRole = Qt::UserRole;
// addItem(text, id) stores the id under Qt::UserRole, so this role reads back the id that FillList
// stored.
constexpr int kIdRole = Qt::UserRole;
// A list's "Tag": the index of its entry handled last; no value when cleared.
constexpr const char* kLastHandled = "Tag";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The key stored under kKeyRole when the node was created or re-keyed, as a std::string for the
// catalogue calls.
std::string KeyOf(const QTreeWidgetItem* node) {
    return node->data(0, kKeyRole).toString().toStdString();
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* MakeNumberBox(QWidget* parent, const QString& name, const QString& text,
                         QRect geometry) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setGeometry(geometry);
    return box;
}

QComboBox* MakeList(QWidget* parent, const QString& name, QRect geometry) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setGeometry(geometry);
    return combo;
}

// Fills a list with the entries; its last handled index is cleared.
void FillList(QComboBox* combo, const std::vector<ComboEntry>& entries) {
    combo->clear();
    // With no value stored, the next TakeSelection on this list is bound to return true, whatever
    // the index.
    combo->setProperty(kLastHandled, QVariant());
    for (const ComboEntry& entry : entries)
        combo->addItem(Q(entry.text), entry.id);
}

// Whether the list's selection is new: its current index differs from the index handled last,
// which it then becomes.
bool TakeSelection(QComboBox* combo) {
    // Example: with 2 stored, activating entry 2 again returns false and does nothing; activating
    // entry 3 returns true and stores 3.
    const QVariant last = combo->property(kLastHandled);
    if (last.isValid() && last.toInt() == combo->currentIndex())
        return false;
    combo->setProperty(kLastHandled, combo->currentIndex());
    return true;
}

// An empty list or no selection gives an invalid QVariant, which reads as 0.
std::int16_t CurrentId(const QComboBox* combo) {
    return static_cast<std::int16_t>(combo->currentData(kIdRole).toInt());
}

} // namespace

// BuildControls must run before Form_Load, because the load hides controls and fills the tree
// through them.
VordChooseObject::VordChooseObject(QWidget* owner) : QDialog(owner, QuestionFormFlags()) {
    InitQuestionForm(this, QStringLiteral("VordChooseObject"),
                     QStringLiteral("Επιλογή αντικειμένου μητρώου ειδών"));
    setFixedSize(kWidth, kHeight);
    BuildControls();
    Form_Load();
}

void VordChooseObject::BuildControls() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(4, 4, 558, 376);
    auto* page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("Μητρώο ειδών"));
    // Both extra tabs are hidden by Form_Load, so only the register page is ever shown.
    SSTab1->addTab(new QWidget, QStringLiteral("Tab 1"));
    SSTab1->addTab(new QWidget, QStringLiteral("Tab 2"));

    // Shows the description of the node last handled or clicked, built from its key.
    Label1 = MakeLabel(page, QStringLiteral("Label1"), {}, {2, 4, 548, 20});
    Label1->setFrameShape(QFrame::Box);
    Label3 = MakeLabel(page, QStringLiteral("Label3"), QStringLiteral("Φίλτρο κωδικού"),
                       {2, 30, 96, 20});
    CodeFilterText = new QLineEdit(page);
    CodeFilterText->setObjectName(QStringLiteral("CodeFilterText"));
    CodeFilterText->setGeometry(100, 30, 158, 20);

    ObjTree = new QTreeWidget(page);
    ObjTree->setObjectName(QStringLiteral("ObjTree"));
    ObjTree->setGeometry(2, 54, 261, 292);
    ObjTree->setHeaderHidden(true);
    ObjTree->setIndentation(12);
    ObjTree->setExpandsOnDoubleClick(false);
    // Key presses on the tree first pass through eventFilter, where Right and Enter open the
    // current node.
    ObjTree->installEventFilter(this);

    Frame1 = new QGroupBox(QStringLiteral("Καρτέλα αντικειμένου"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(264, 26, 289, 322);
    BuildCard();

    Command1_0 = NamedButton(QStringLiteral("Command1_0"), QStringLiteral("Επιλογή"), this);
    Command1_0->setGeometry(380, 388, 88, 26);
    Command1_1 = NamedButton(QStringLiteral("Command1_1"), QStringLiteral("Επιστροφή"), this);
    Command1_1->setGeometry(474, 388, 88, 26);
    for (QPushButton* button : {Command1_0, Command1_1}) {
        // Enter belongs to the filter box and the tree, never to a button.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Only ShowCardFor enables it, for a leaf whose card has at least one row.
    Command1_0->setEnabled(false);

    // A plain object used only to carry the sketch database's properties; ShowSketch reads
    // DatabaseName back from it.
    Data1 = new QObject(this);
    Data1->setObjectName(QStringLiteral("Data1"));

    connect(CodeFilterText, &QLineEdit::returnPressed, this,
            &VordChooseObject::CodeFilterText_Enter);
    // The double-clicked item is also the current one, so ObjTree_DblClick works on the current
    // item.
    connect(ObjTree, &QTreeWidget::itemDoubleClicked, this, [this] { ObjTree_DblClick(); });
    connect(ObjTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { ObjTree_NodeClick(node); });
    // Collapsing drops the children, so opening the node again reloads them under the filter then
    // in force.
    connect(ObjTree, &QTreeWidget::itemCollapsed, this, &VordChooseObject::ObjTree_Collapse);
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
}

void VordChooseObject::BuildCard() {
    static const char* const kClassCaptions[] = {"Κατηγορία", "Υποκατ.", "Ομάδα Α",
                                                 "Ομάδα Β",   "Ομάδα Γ", "Ομάδα Δ"};
    // One caption row and one value label for each of the six class levels, 18 pixels apart from y
    // 18.
    for (int i = 0; i < 6; ++i) {
        const int y = 18 + i * 18;
        MakeLabel(Frame1, QStringLiteral("Label2_%1").arg(8 + i),
                  QString::fromUtf8(kClassCaptions[i]), {6, y, 58, 16});
        LabelDescr[static_cast<std::size_t>(i)] =
            MakeLabel(Frame1, QStringLiteral("LabelDescr_%1").arg(i), {}, {64, y, 122, 16});
        MakeWhiteBox(LabelDescr[static_cast<std::size_t>(i)]); // a value of the card
    }
    Image2D = MakeLabel(Frame1, QStringLiteral("Image2D"), {}, {190, 16, 92, 64});
    Image2D->setFrameShape(QFrame::Panel);
    Image2D->setFrameShadow(QFrame::Sunken);
    Image3D = MakeLabel(Frame1, QStringLiteral("Image3D"), {}, {190, 82, 92, 58});
    Image3D->setFrameShape(QFrame::Box);
    // The 3D picture is stretched to fit the label, while the 2D sketch is drawn to the label's
    // size.
    Image3D->setScaledContents(true);

    MakeLabel(Frame1, QStringLiteral("Label2_0"), QStringLiteral("Μήκος"), {6, 126, 60, 14});
    MakeLabel(Frame1, QStringLiteral("Label2_1"), QStringLiteral("Πλάτος"), {70, 126, 60, 14});
    MakeLabel(Frame1, QStringLiteral("Label2_2"), QStringLiteral("Ύψος"), {134, 126, 60, 14});
    TextL = MakeNumberBox(Frame1, QStringLiteral("TextL"), QStringLiteral("0"), {6, 140, 60, 20});
    TextW = MakeNumberBox(Frame1, QStringLiteral("TextW"), QStringLiteral("0"), {70, 140, 60, 20});
    TextH = MakeNumberBox(Frame1, QStringLiteral("TextH"), QStringLiteral("0"), {134, 140, 60, 20});
    MakeLabel(Frame1, QStringLiteral("Label2_3"), QStringLiteral("Σταθερό"), {6, 164, 60, 20});
    TextST =
        MakeNumberBox(Frame1, QStringLiteral("TextST"), QStringLiteral("0"), {70, 164, 60, 20});

    MakeLabel(Frame1, QStringLiteral("Label2_4"), QStringLiteral("Χερούλι"), {6, 188, 60, 20});
    HandleCombo = MakeList(Frame1, QStringLiteral("HandleCombo"), {70, 188, 150, 20});
    Check1 = new QCheckBox(QStringLiteral("Πολυχρωμία"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(6, 210, 150, 18);

    MakeLabel(Frame1, QStringLiteral("Label2_5"), QStringLiteral("Μοντέλο"), {6, 230, 60, 20});
    MDCombo = MakeList(Frame1, QStringLiteral("MDCombo"), {70, 230, 150, 20});
    MakeLabel(Frame1, QStringLiteral("Label2_6"), QStringLiteral("Τύπος"), {6, 252, 60, 20});
    CTCombo = MakeList(Frame1, QStringLiteral("CTCombo"), {70, 252, 150, 20});
    MakeLabel(Frame1, QStringLiteral("Label2_7"), QStringLiteral("Χρώμα"), {6, 274, 60, 20});
    CLCombo = MakeList(Frame1, QStringLiteral("CLCombo"), {70, 274, 150, 20});
    // The quantity; Command1_Click passes its text to ChooseObjectTag to decide the answer.
    TextNoofItems = MakeNumberBox(Frame1, QStringLiteral("TextNoofItems"), QStringLiteral("1"),
                                  {226, 274, 56, 20});
    CodeText = new QLineEdit(Frame1);
    CodeText->setObjectName(QStringLiteral("CodeText"));
    CodeText->setGeometry(6, 298, 276, 20);
    CodeText->setEnabled(false);

    // activated also fires when the user picks the entry already shown, and TakeSelection turns
    // such a repeat into nothing.
    connect(MDCombo, &QComboBox::activated, this, [this] { MDCombo_Click(); });
    connect(CTCombo, &QComboBox::activated, this, [this] { CTCombo_Click(); });
    connect(CLCombo, &QComboBox::activated, this, [this] { CLCombo_Click(); });
    // Called on every toggle, so the three spec lists follow the box's state whichever way it
    // changes.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
}

void VordChooseObject::Form_Load() {
    SetQuestionFormFonts(this);
    // ShowSketch looks sketches up in this file through the DatabaseName property.
    Data1->setProperty("DatabaseName", Q(DataFolders().Files + "QuellScetches.mdb"));
    SSTab1->setTabVisible(1, false);
    SSTab1->setTabVisible(2, false);
    // The card stays hidden until a leaf node is shown.
    Frame1->setVisible(false);
    ResetTree();
    // Opens the root at once, stepping down through any chain of single children.
    ObjTree_DblClick();
}

// ---- The tree ----

void VordChooseObject::ResetTree() {
    ObjTree->clear();
    // The tree always restarts from this single root, which is also made current so that
    // ObjTree_DblClick opens it.
    auto* root = new QTreeWidgetItem(ObjTree, QStringList(QString::fromUtf8(kTreeRootText)));
    root->setData(0, kKeyRole, QString::fromUtf8(kTreeRootKey));
    ObjTree->setCurrentItem(root);
}

void VordChooseObject::ObjTree_DblClick() {
    if (QTreeWidgetItem* node = ObjTree->currentItem())
        HandleNode(node);
}

void VordChooseObject::HandleNode(QTreeWidgetItem* node) {
    // A closed folder normally, and an open folder while the node is selected.
    QIcon icon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    icon.addPixmap(style()->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Selected);
    // Each pass handles one node. It ends at a node that already has children, is at the DL level,
    // or after loading has zero or at least two children.
    for (;;) {
        Label1->setText(Q(MakeTreeNodeDescr(KeyOf(node))));
        // A node already loaded is not read again; DL nodes are leaves and never get children.
        if (node->childCount() > 0 || KeyLevel(KeyOf(node)) == kTreeDL)
            break;
        TreeChildren loaded =
            LoadTreeChildren(CatalogueDb(), KeyOf(node), CurrentCatalogue().TIM_ID, CodeFilter);
        // The loader can hand back a longer key for the node. The node takes it and the pass
        // repeats under the new key, which also updates Label1.
        if (loaded.extendedKey) {
            node->setData(0, kKeyRole, Q(*loaded.extendedKey));
            continue;
        }
        for (const TreeChild& child : loaded.children) {
            auto* item = new QTreeWidgetItem(node, QStringList(Q(child.caption)));
            item->setData(0, kKeyRole, Q(child.key));
            item->setIcon(0, icon);
        }
        node->setExpanded(true);
        // Example: if the root loads one child A, A becomes current and is loaded in turn. If A
        // then loads three children, the loop stops at A.
        if (node->childCount() != 1)
            break;
        node = node->child(0);
        ObjTree->setCurrentItem(node);
    }
    // The card follows the node where the walk ended, not the node first handled.
    ShowCardFor(node);
}

void VordChooseObject::ShowCardFor(QTreeWidgetItem* node) {
    // Any key holding "DL" counts as a leaf here, while HandleNode's stop tests the key's level
    // instead.
    const bool leaf = KeyOf(node).find("DL") != std::string::npos;
    Frame1->setVisible(leaf);
    if (leaf)
        ShowObjCard(node);
    // For a non-leaf, retres keeps the rows of an earlier leaf, but the leaf test keeps the button
    // disabled.
    Command1_0->setEnabled(leaf && retres && retres->RecordCount() > 0);
}

void VordChooseObject::ObjTree_NodeClick(QTreeWidgetItem* node) {
    Label1->setText(Q(MakeTreeNodeDescr(KeyOf(node))));
    ShowCardFor(node);
}

void VordChooseObject::ObjTree_Collapse(QTreeWidgetItem* node) {
    // takeChildren detaches them and qDeleteAll frees them, so no item of the closed branch stays
    // alive.
    const QList<QTreeWidgetItem*> descendants = node->takeChildren();
    qDeleteAll(descendants);
}

bool VordChooseObject::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ObjTree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Right) {
            ObjTree_DblClick();
            // Returning false lets the tree still act on Right after the children are loaded.
            return false; // the tree then moves or expands as it does
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ObjTree_DblClick();
            // Enter is consumed here so that it never reaches the dialog's buttons.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void VordChooseObject::CodeFilterText_Enter() {
    // The filter applies to every later load of tree children and card rows, not to the nodes
    // already shown. The tree is therefore rebuilt from the root.
    CodeFilter = Trim(CodeFilterText->text().toStdString());
    ResetTree();
    ObjTree_DblClick();
}

// ---- The card ----

void VordChooseObject::ShowObjCard(QTreeWidgetItem* leaf) {
    // Replaces the rows of any earlier leaf, so retres always holds the card last shown.
    retres = LoadObjCardRows(CatalogueDb(), KeyOf(leaf), CurrentCatalogue().TIM_ID, CodeFilter);
    // With no rows the card is emptied but Frame1 stays visible, and ShowCardFor then leaves
    // "Επιλογή" disabled.
    if (!retres || retres->RecordCount() == 0) {
        ClearCard();
        return;
    }
    // The card always shows the first row, and that row stays current for the caller to read.
    retres->MoveFirst();
    const Recordset& row = *retres;
    const float length = row.Field("TOBJ_L").AsSingle();
    const float width = row.Field("TOBJ_W").AsSingle();
    const float fixedValue = row.Field("TOBJ_STAU").AsSingle();
    // Length, width and the fixed value are used only for the 2D sketch; the 3D picture ignores
    // them.
    ShowSketch(0, row.Field("TOBJ_DES2").AsLong(), Image2D, length, width, fixedValue);
    ShowSketch(1, row.Field("TOBJ_DES3").AsLong(), Image3D, length, width, fixedValue);

    TextL->setText(Q(CardNumberText(row.Field("TOBJ_L"))));
    TextW->setText(Q(CardNumberText(row.Field("TOBJ_W"))));
    TextH->setText(Q(CardNumberText(row.Field("TOBJ_H"))));
    TextST->setText(Q(CardNumberText(row.Field("TOBJ_STAU"))));
    CodeText->setText(Q(row.Field("TOBJ_CODE").AsText()));
    // LabelDescr holds six labels, so the levels from kTreeCA to kTreeSA must number at most six.
    for (int level = kTreeCA; level <= kTreeSA; ++level) {
        const int code = static_cast<int>(row.Field(LevelColumn(level)).AsLong());
        LabelDescr[static_cast<std::size_t>(level - kTreeCA)]->setText(
            Q(GetParamText(LevelParamKind(level), code)));
    }
    FillHandleCombo();
    // The model list starts the cascade that goes on to fill the type and colour lists.
    FillMDCombo();
}

void VordChooseObject::ClearCard() {
    for (QLineEdit* box : {TextL, TextW, TextH, TextST, CodeText})
        box->clear();
    for (QLabel* label : LabelDescr)
        label->clear();
    Image2D->clear();
    Image3D->clear();
    for (QComboBox* combo : {HandleCombo, MDCombo, CTCombo, CLCombo})
        FillList(combo, {});
}

void VordChooseObject::ShowSketch(int kind, long long code, QLabel* target, float length,
                                  float width, float fixedValue) {
    // RecordSource is set on Data1 before the lookup, while the lookup itself takes only the
    // database name, code and kind.
    Data1->setProperty("RecordSource", Q(ScetchRecordSource(code, kind)));
    const ScetchLookup lookup =
        LookupScetch(Data1->property("DatabaseName").toString().toStdString(), code, kind);
    if (!lookup.ok) {
        target->clear();
        return;
    }
    // Kind 1 is the 3D picture, read from a file in the Pictures folder; a failed lookup or an
    // unreadable file leaves the label empty.
    if (kind == 1) {
        std::optional<std::filesystem::path> file;
        if (lookup.found)
            file = PictureFile(DataFolders().Pictures, lookup.picture);
        QPixmap picture;
        if (!file || !picture.load(QString::fromStdString(file->string())))
            target->clear();
        else
            target->setPixmap(picture);
        return;
    }
    // The bitmap takes the label's inner size, so the sketch fills the frame without scaling.
    QPixmap bitmap(target->contentsRect().size());
    // Code 0 means no sketch, shown as a blank in the button colour rather than white.
    if (code == 0) {
        bitmap.fill(palette().color(QPalette::Button));
        target->setPixmap(bitmap);
        return;
    }
    bitmap.fill(Qt::white);
    // Codes at or above kSketchCodeLimit, or below 0, leave a plain white bitmap.
    if (code > 0 && code < kSketchCodeLimit) { // sketch numbers start at 0
        QPainter painter(&bitmap);
        const RullRect rect = SketchRectangle(bitmap.width(), bitmap.height());
        // Example: code 5 draws library sketch 4.
        RullDraw(static_cast<std::int32_t>(code - 1), DataFolders().SketchLibrary, &painter, &rect,
                 length, width, fixedValue);
    }
    target->setPixmap(bitmap);
}

void VordChooseObject::FillHandleCombo() {
    HandleCombo->clear();
    // Each position code found in the TOBJ_HANDLE value becomes an entry, captioned from the
    // kParamEA parameter list and carrying its code.
    for (int code : HandlePositions(retres->Field("TOBJ_HANDLE").AsLong()))
        HandleCombo->addItem(Q(GetParamText(kParamEA, code)), code);
    // Shows the first position when there is one, and no selection when the list is empty.
    HandleCombo->setCurrentIndex(HandleCombo->count() > 0 ? 0 : -1);
}

void VordChooseObject::FillSpecList(QComboBox* combo, SpecList list, int lastId, int modelId,
                                    int typeId, void (VordChooseObject::*click)()) {
    // Model entries ignore model and type, which are passed as 0. Type entries depend on the model
    // shown, and colour entries on both model and type.
    const std::vector<ComboEntry> entries = LoadSpecEntries(
        CatalogueDb(), list, SpecSourceOf(*retres), CurrentCatalogue().TIM_ID, modelId, typeId);
    FillList(combo, entries);
    // Preselects the entry matching the id used last, so a repeated choice needs no clicks.
    combo->setCurrentIndex(PreselectIndex(entries, lastId));
    (this->*click)(); // the selection is handled as the user's would be
    // Marks the shown index as handled, so activating that same entry later does nothing.
    combo->setProperty(kLastHandled, combo->currentIndex());
}

void VordChooseObject::FillMDCombo() {
    FillSpecList(MDCombo, SpecList::Model, LastSpecIds().LastModelId, 0, 0,
                 &VordChooseObject::MDCombo_Click);
}

void VordChooseObject::FillCTCombo() {
    FillSpecList(CTCombo, SpecList::Type, LastSpecIds().LastTypeId, CurrentId(MDCombo), 0,
                 &VordChooseObject::CTCombo_Click);
}

void VordChooseObject::FillCLCombo() {
    FillSpecList(CLCombo, SpecList::Colour, LastSpecIds().LastColourId, CurrentId(MDCombo),
                 CurrentId(CTCombo), &VordChooseObject::CLCombo_Click);
}

void VordChooseObject::MDCombo_Click() {
    if (!TakeSelection(MDCombo))
        return;
    // The id is stored at once, before the next list is filled, so the cascade preselects from the
    // newest choice.
    LastSpecIds().LastModelId = CurrentId(MDCombo);
    FillCTCombo();
}

void VordChooseObject::CTCombo_Click() {
    if (!TakeSelection(CTCombo))
        return;
    LastSpecIds().LastTypeId = CurrentId(CTCombo);
    // A new type refills only the colour list; the model list is left alone.
    FillCLCombo();
}

void VordChooseObject::CLCombo_Click() {
    if (!TakeSelection(CLCombo))
        return;
    LastSpecIds().LastColourId = CurrentId(CLCombo);
}

void VordChooseObject::Check1_Click() {
    // With multi-colour ticked the three lists are disabled, but their shown ids are still stored
    // by "Επιλογή".
    const bool enabled = !Check1->isChecked();
    for (QComboBox* combo : {MDCombo, CTCombo, CLCombo})
        combo->setEnabled(enabled);
}

void VordChooseObject::Command1_Click(int index) {
    // Starts as the cancel answer, which "Επιστροφή", Esc and a refused quantity all keep.
    tag_ = QString::fromUtf8(kChooseObjectCancel);
    // Only "Επιλογή" can answer OK, and only when ChooseObjectTag accepts the quantity text.
    if (index == 0 && ChooseObjectTag(TextNoofItems->text().toStdString()) == kChooseObjectOk) {
        LastSpecIdsState& ids = LastSpecIds();
        ids.LastModelId = CurrentId(MDCombo);
        ids.LastTypeId = CurrentId(CTCombo);
        ids.LastColourId = CurrentId(CLCombo);
        tag_ = QString::fromUtf8(kChooseObjectOk);
    }
    // Accepted only for the OK tag; every other answer closes the dialog as rejected.
    done(tag_ == QString::fromUtf8(kChooseObjectOk) ? Accepted : Rejected);
}

} // namespace analysis
