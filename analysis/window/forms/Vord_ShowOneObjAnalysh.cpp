/*
 * Builds the Qt dialog of the analysis window and keeps it in step with a ShowOneObjAnalysh that
 * it references but does not own. Toolbar, tree and button events are forwarded to that state, and
 * the affected widgets are then rebuilt from it. Refresh redraws everything, while a print-list
 * click redraws only the result tree, its visibility and DoPrint. The status text goes to Label1
 * for the form's lifetime. On resize, widget sizes are converted to twips, laid out by
 * LayOutWindow, and converted back to pixels.
 */
#include "analysis/window/forms/Vord_ShowOneObjAnalysh.h"

#include "analysis/engine/AnalSetStatusText.h"
#include "analysis/foundation/forms/SetFormFonts.h"
#include "analysis/window/WindowLayout.h"
#include "platform/ui/Twips.h"
#include "platform/ui/qt/SpreadGrid.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

namespace analysis {

using morvi::PixelsOfTwips;
using morvi::TwipsOfPixels;

using morvi::SpreadGrid;

namespace {

// Maps image keys to standard style icons; any other key, such as the toolbar's "lt", falls back
// to the file icon.
QIcon ImageOf(const std::string& key) {
    QStyle* style = QApplication::style();
    if (key == "folder")
        return style->standardIcon(QStyle::SP_DirClosedIcon);
    if (key == "openfolder")
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    if (key == "level2bmp")
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    return style->standardIcon(QStyle::SP_FileIcon);
}

// A tree of one column as wide as its widest line shown: nothing is cut off with "…", and a
// horizontal scroll bar shows what is wider than the tree.
QTreeWidget* MakeTree(QWidget* parent, const char* name) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setSortingEnabled(false);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return tree;
}

QTreeWidgetItem* MakeItem(const std::string& key, const std::string& text,
                          const std::string& image) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(text)});
    // The key is stored on the item, so a click is forwarded by key rather than by text or row.
    item->setData(0, Vord_ShowOneObjAnalysh::kKeyRole, QString::fromStdString(key));
    item->setData(0, Vord_ShowOneObjAnalysh::kImageRole, QString::fromStdString(image));
    item->setIcon(0, ImageOf(image));
    return item;
}

} // namespace

Vord_ShowOneObjAnalysh::Vord_ShowOneObjAnalysh(analysis::ShowOneObjAnalysh& window, QWidget* owner)
    : QDialog(owner), window_(window) {
    setObjectName(QStringLiteral("Vord_ShowOneObjAnalysh"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const analysis::ToolbarButton& button : window_.ToolbarButtons()) {
        // Separators also get their Visible flag, so the one before Settings hides with it; only
        // keyed actions are connected.
        QAction* action =
            button.Key.empty()
                ? Toolbar1->addSeparator()
                : Toolbar1->addAction(ImageOf("lt"), QString::fromStdString(button.Text));
        const QString key = QString::fromStdString(button.Key);
        // The action's object name is its key, which is how Refresh and a node click find DoPrint
        // with findChild.
        action->setObjectName(key);
        action->setData(key);
        action->setVisible(button.Visible);
        if (!button.Key.empty())
            connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    TreeView2 = MakeTree(this, "TreeView2");
    TreeView1 = MakeTree(this, "TreeView1");
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1_0 = new QPushButton(QStringLiteral("Ok"), this);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_1 = new QPushButton(QStringLiteral("Άκυρο"), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    // Turned off so that neither button becomes the default one that Enter would press.
    Command1_0->setAutoDefault(false);
    Command1_1->setAutoDefault(false);
    Spread1 = new SpreadGrid(this);
    Spread1->setObjectName(QStringLiteral("Spread1"));
    Spread1->hide();

    // The whole form gets the Greek font first, then the result tree and grid get the monospaced
    // one. The TypeWriter hint lets Qt choose a fixed-pitch substitute when that family is
    // missing.
    SetFormFonts(this, QStringLiteral("Arial Greek"), 8.5, kBoldKeep);
    SetFormFonts(TreeView1, QStringLiteral("Courier New Greek"), 8.5, kBoldKeep);
    SetFormFonts(Spread1, QStringLiteral("Courier New Greek"), 8.5, kBoldKeep);
    QFont fixed = TreeView1->font();
    fixed.setStyleHint(QFont::TypeWriter);
    TreeView1->setFont(fixed);

    connect(TreeView2, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { TreeView2_NodeClick(item); });
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    // The handler captures this, so the destructor clears it before the form is gone.
    analysis::SetStatusTextHandler([this](std::string_view text) {
        Label1->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });

    // Sizes are given in twips and converted; the 7000-twip minimum applies to both width and
    // height.
    setMinimumSize(PixelsOfTwips(analysis::kWindowMinimum),
                   PixelsOfTwips(analysis::kWindowMinimum));
    resize(PixelsOfTwips(analysis::kWindowWidth), PixelsOfTwips(analysis::kWindowHeight));
    // Fills the form from the state the caller loaded before showing it.
    Refresh();
}

Vord_ShowOneObjAnalysh::~Vord_ShowOneObjAnalysh() {
    analysis::SetStatusTextHandler({});
}

void Vord_ShowOneObjAnalysh::Refresh() {
    setWindowTitle(QString::fromStdString(window_.Caption()));
    FillPrintLists();
    FillResultTree();
    TreeView1->setVisible(window_.ResultTreeVisible());
    if (QAction* print = Toolbar1->findChild<QAction*>(QString::fromLatin1(analysis::kDoPrint)))
        print->setEnabled(window_.DoPrintEnabled());
}

void Vord_ShowOneObjAnalysh::FillPrintLists() {
    TreeView2->clear();
    for (const analysis::PrintListEntry& entry : window_.PrintLists()) {
        QTreeWidgetItem* item = MakeItem(entry.Key, entry.Text, "folder");
        TreeView2->addTopLevelItem(item);
    }
}

void Vord_ShowOneObjAnalysh::FillResultTree() {
    TreeView1->clear();
    const analysis::ResultTreeModel& model = window_.ResultTree();
    // Builds the tree depth-first with an explicit stack of (node index, parent item), where a
    // null parent means a top-level item. Children are pushed in reverse so the first sorted child
    // is popped first. For example, children 3 and 5 are pushed as 5 then 3, so 3 is added first.
    std::vector<std::pair<std::int32_t, QTreeWidgetItem*>> pending;
    for (std::int32_t top : model.SortedChildren(0))
        pending.emplace_back(top, nullptr);
    while (!pending.empty()) {
        const auto [index, parent] = pending.back();
        pending.pop_back();
        const analysis::ResultTreeNode& node = *model.Node(index);
        QTreeWidgetItem* item = MakeItem(model.Key(node), node.Text, model.Image(node));
        if (parent)
            parent->addChild(item);
        else
            TreeView1->addTopLevelItem(item);
        // Set only after the item is attached, because an item not yet in a tree cannot be
        // expanded.
        item->setExpanded(node.Expanded);
        const std::vector<std::int32_t> children = model.SortedChildren(index);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.emplace_back(*child, item);
    }
}

void Vord_ShowOneObjAnalysh::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A minimized window keeps its last layout.
    if (isMinimized())
        return;
    const int toolbarHeight = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, width(), toolbarHeight);
    const QSize button = Command1_0->sizeHint();
    // The label gets half the window's width. At 15 twips to a pixel, a window 691 pixels wide is
    // passed as 10365 twips.
    const analysis::WindowLayout layout = analysis::LayOutWindow(
        TwipsOfPixels(width()), TwipsOfPixels(height()), TwipsOfPixels(button.width()),
        TwipsOfPixels(button.height()), TwipsOfPixels(width() / 2),
        TwipsOfPixels(Label1->sizeHint().height()));
    auto place = [](QWidget* widget, const analysis::ControlRect& rect) {
        widget->setGeometry(PixelsOfTwips(rect.left), PixelsOfTwips(rect.top),
                            PixelsOfTwips(rect.width), PixelsOfTwips(rect.height));
    };
    place(Command1_0, layout.ok);
    place(Command1_1, layout.cancel);
    place(Label1, layout.label);
    place(TreeView1, layout.resultTree);
    place(TreeView2, layout.printListTree);
}

void Vord_ShowOneObjAnalysh::Toolbar1_ButtonClick(const QString& key) {
    window_.ToolbarClick(key.toStdString());
    Refresh();
}

void Vord_ShowOneObjAnalysh::TreeView2_NodeClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    // Only the result tree, its visibility and DoPrint are redrawn; the print lists are not
    // rebuilt, so the clicked item stays as it is.
    window_.PrintListClick(item->data(0, kKeyRole).toString().toStdString());
    FillResultTree();
    TreeView1->setVisible(window_.ResultTreeVisible());
    if (QAction* print = Toolbar1->findChild<QAction*>(QString::fromLatin1(analysis::kDoPrint)))
        print->setEnabled(window_.DoPrintEnabled());
}

void Vord_ShowOneObjAnalysh::Command1_Click(int index) {
    window_.Command1Click(index);
    // The Tag already holds the choice; done ends exec with Accepted for Ok and Rejected for
    // Άκυρο.
    hide();
    done(index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace analysis
