#include "analysis/outputs/forms/OutputFolderChooser.h"

#include "analysis/foundation/forms/SetFormFonts.h"
#include "platform/paths/WindowsPath.h"

#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace analysis {

using morvi::ToLocalPath;

namespace {

// The tree of folders, telling apart the choices of a folder that the user makes, by keyboard or
// mouse, from the moves of the form itself and of the tree (the folder it opened on, the first
// row on gaining focus). The user chooses a folder by making it current (arrows, Home, End, Page
// Up/Down, a letter typed, a click) or by selecting the current one again (Space, Ctrl+Space,
// Select, a click).
class FolderTree : public QTreeView {
public:
    using QTreeView::QTreeView;

    std::function<void(const QModelIndex&)> chosenByUser;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Follow([&] { QTreeView::keyPressEvent(event); });
    }
    void mousePressEvent(QMouseEvent* event) override {
        Follow([&] { QTreeView::mousePressEvent(event); });
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        Follow([&] { QTreeView::mouseMoveEvent(event); });
    }

private:
    template <class Handle> void Follow(Handle handle) {
        const QPersistentModelIndex before = currentIndex();
        const bool wasSelected = selectionModel()->isSelected(before);
        handle();
        const QModelIndex after = currentIndex();
        const bool selectedAgain =
            after == before && !wasSelected && selectionModel()->isSelected(after);
        if (after.isValid() && (after != before || selectedAgain) && chosenByUser)
            chosenByUser(after);
    }
};

} // namespace

OutputFolderChooser::OutputFolderChooser(QWidget* owner)
    : QDialog(owner), Label2(new QLabel(this)), Dir1(new FolderTree(this)),
      Text1(new QLineEdit(this)), Command1(new QPushButton(QStringLiteral("OK"), this)),
      Command2(new QPushButton(QStringLiteral("Άκυρο"), this)),
      folders_(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("OutputFolderChooser"));
    setWindowTitle(QStringLiteral("Φάκελος αρχείων εξόδου"));
    setModal(true);
    resize(480, 400);
    Label2->setObjectName(QStringLiteral("Label2"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setDefault(true);

    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath(QStringLiteral("/"));
    Dir1->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->header()->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Dir1);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    SetFormFonts(this, QStringLiteral("Arial Greek"), 8.5, kBoldKeep);

    // A folder the user makes current in the tree, or selects again there after a folder was
    // typed (a click or a key), is the one chosen.
    static_cast<FolderTree*>(Dir1)->chosenByUser = [this](const QModelIndex& folder) {
        Choose(folder);
    };
    connect(Dir1, &QTreeView::clicked, this, &OutputFolderChooser::Choose);
    // A folder typed is the one chosen; no folder of the tree stays highlighted beside it.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& folder) {
        opened_.clear();
        Label2->setText(folder);
        Dir1->selectionModel()->clearSelection();
    });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!opened_.isEmpty() && folders_->filePath(current) != opened_)
                    opened_.clear(); // the user went elsewhere
            });
    connect(folders_, &QFileSystemModel::directoryLoaded, this, &OutputFolderChooser::FollowOpened);
    connect(folders_, &QFileSystemModel::layoutChanged, this, &OutputFolderChooser::FollowOpened);
    connect(folders_, &QFileSystemModel::rowsInserted, this, &OutputFolderChooser::FollowOpened);
    connect(Command1, &QPushButton::clicked, this, [this] {
        tag_ = QStringLiteral("OK");
        accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void OutputFolderChooser::SetFolder(const QString& folder) {
    Label2->setText(folder);
    Text1->setText(folder);
    opened_.clear();
    if (folder.isEmpty())
        return;
    const QModelIndex index =
        folders_->index(QString::fromStdString(ToLocalPath(folder.toStdString()).string()));
    if (!index.isValid())
        return;
    opened_ = folders_->filePath(index);
    ShowOpened();
}

void OutputFolderChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FollowOpened(); // the tree has its size now
}

// A folder picked in the tree: it is the one chosen, highlighted, and the text box shows it.
void OutputFolderChooser::Choose(const QModelIndex& folder) {
    opened_.clear();
    Dir1->selectionModel()->select(folder,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QString path = folders_->filePath(folder);
    Label2->setText(path);
    Text1->setText(path);
}

// Folders read or sorted move the rows: the opened folder is brought back into view once the
// change is done, as long as the user has not gone elsewhere.
void OutputFolderChooser::FollowOpened() {
    if (opened_.isEmpty() || showPending_)
        return;
    showPending_ = true;
    QTimer::singleShot(0, this, [this] {
        showPending_ = false;
        ShowOpened();
    });
}

void OutputFolderChooser::ShowOpened() {
    if (opened_.isEmpty())
        return;
    const QModelIndex index = folders_->index(opened_);
    if (!index.isValid())
        return;
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

} // namespace analysis
