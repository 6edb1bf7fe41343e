#include "host/forms/HostWindow.h"

#include "host/FakeHost.h"
#include "host/StandInHost.h"
#include "host/forms/SolutionView.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/UiService.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>

namespace host {

HostWindow::HostWindow(StandInHost& host, QWidget* parent)
    : QMainWindow(parent), ObjectList(new QTableWidget), View3D(new SolutionView), host_(host) {
    setObjectName(QStringLiteral("HostWindow"));
    setWindowTitle(QStringLiteral("morvi-host: ") +
                   QString::fromStdString(host.Settings().solutionDb));
    resize(1100, 500);
    ObjectList->setObjectName(QStringLiteral("ObjectList"));
    ObjectList->setColumnCount(3);
    ObjectList->setHorizontalHeaderLabels(
        {QStringLiteral("Είδος"), QStringLiteral("Τίτλος"), QStringLiteral("Τιμή")});
    ObjectList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ObjectList->setSelectionMode(QAbstractItemView::SingleSelection);
    ObjectList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View3D->setObjectName(QStringLiteral("View3D"));
    // The view emits only positions above 0, so position 3 selects row 2.
    connect(View3D, &SolutionView::ObjectClicked, this, [this](std::size_t position) {
        ObjectList->selectRow(static_cast<int>(position) - 1);
    });
    auto* splitter = new QSplitter(this);
    splitter->addWidget(ObjectList);
    splitter->addWidget(View3D);
    // Only the view (index 1) takes the extra room when the window grows; the list keeps the width
    // that FitObjectList gives it.
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Εργαλεία"));
    QMenu* calc = menuBar()->addMenu(QStringLiteral("Υπολογισμός"));
    for (const auto& plugIn : host.PlugIns()) {
        // The menu lambdas keep only this raw pointer, so they rely on the host holding the
        // plug-in for as long as the window lives.
        const PlugInLibrary* library = plugIn.get();
        const QString name = QString::fromStdString(library->Description());
        tools->addAction(name, this, [this, library] {
            statusBar()->showMessage(
                QStringLiteral("KADExecuteTool: %1").arg(host_.RunTool(*library)));
            ShowObjects();
            SayIfUnkept();
        });
        // Every plug-in gets a tool entry, but only one that reports a calculation gets an entry
        // in the calculation menu.
        if (!library->HasCalculation())
            continue;
        calc->addAction(name, this, [this, library] {
            // An empty total shows as "-"; this action neither redraws the list nor checks for
            // unkept objects.
            const auto total = host_.Calculate(*library);
            statusBar()->showMessage(
                QStringLiteral("KADDoCalc: %1")
                    .arg(QString::fromStdString(total ? morvi::SingleText(*total) : "-")));
        });
    }
    QMenu* object = menuBar()->addMenu(QStringLiteral("Αντικείμενο"));
    object->addAction(QStringLiteral("Επεξεργασία"), this, [this] { OnObject("edit"); });
    object->addAction(QStringLiteral("Επαναφόρτωση"), this, [this] { OnObject("reload"); });
    object->addAction(QStringLiteral("Διαγραφή"), this, [this] { OnObject("delete"); });
    // The window is registered with FakeHost before the first fill, which is the order the code
    // keeps.
    FakeHost::Instance().UseMainWidget(this);
    ShowObjects();
    // This also reports the objects that the opening's reloads could not keep, since main() ran
    // those reloads before the window existed.
    SayIfUnkept();
}

std::size_t HostWindow::SelectedPosition() const {
    const int row = ObjectList->currentRow();
    // currentRow() is -1 when there is no current row, which gives position 0; row 0 gives
    // position 1.
    return row < 0 ? 0 : static_cast<std::size_t>(row) + 1;
}

void HostWindow::OnObject(const char* what) {
    // Position 0 is still passed to the host, and an empty answer is shown as "no object".
    const std::size_t position = SelectedPosition();
    const std::string step = what;
    std::optional<std::int32_t> result;
    // Any word but "edit" or "reload" deletes, so the menus must pass exactly these three words.
    if (step == "edit")
        result = host_.EditObject(position);
    else if (step == "reload")
        result = host_.ReloadObject(position);
    else
        result = host_.DeleteObject(position);
    statusBar()->showMessage(QString::fromStdString(
        step + ": " + (result ? std::to_string(*result) : std::string("no object"))));
    ShowObjects();
    SayIfUnkept();
}

void HostWindow::SayIfUnkept() {
    // An empty text means there is nothing to report, and no box is shown.
    const std::string unkept = host_.TakeSaveError();
    if (!unkept.empty())
        morvi::Ui().MsgBox("Τα αντικείμενα της λύσης δεν αποθηκεύτηκαν: " + unkept,
                           morvi::MsgButtons::Ok, "", morvi::MsgIcon::Critical);
}

void HostWindow::ShowObjects() {
    const auto& objects = FakeHost::Instance().Objects();
    // setRowCount drops rows beyond the new count, and the loop replaces every item of the rest,
    // so no row of an earlier fill survives.
    ObjectList->setRowCount(static_cast<int>(objects.size()));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const morvi::HostObjRecord& record = objects[i].record;
        const int row = static_cast<int>(i);
        ObjectList->setItem(
            row, 0, new QTableWidgetItem(QString::fromStdString(KindCaption(record.ObjKind()))));
        ObjectList->setItem(row, 1,
                            new QTableWidgetItem(QString::fromStdString(record.ObjTitle())));
        auto* price =
            new QTableWidgetItem(QString::fromStdString(morvi::SingleText(record.ObjPrice())));
        price->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ObjectList->setItem(row, 2, price);
    }
    // The columns are fitted only after all items are in, because resizeColumnsToContents measures
    // the items present.
    FitObjectList();
    ShowNodes();
}

void HostWindow::FitObjectList() {
    // Every column as wide as its widest text, and the list wide enough to show them all, with
    // room for a scroll bar when the rows outgrow it.
    ObjectList->resizeColumnsToContents();
    // The width is both frame edges, the row-number header, one scroll bar and every column. For
    // example, a frame of 1, a header of 20, a bar of 15 and columns of 60, 200 and 70 give 367
    // pixels.
    int width = 2 * ObjectList->frameWidth() + ObjectList->verticalHeader()->sizeHint().width() +
                ObjectList->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ObjectList->columnCount(); ++column)
        width += ObjectList->columnWidth(column);
    // This is a minimum only, so the splitter cannot squeeze the list below it, while the view
    // still takes any extra room.
    ObjectList->setMinimumWidth(width);
}

void HostWindow::ShowNodes() {
    const auto& objects = FakeHost::Instance().Objects();
    // ObjectNodes maps an object's id to its root node. Objects without an entry are left out of
    // the view but keep their place in the numbering, so position i + 1 still matches table row i.
    const auto nodes = host_.ObjectNodes();
    std::vector<ShownObject> shown;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto node = nodes.find(objects[i].id);
        if (node == nodes.end())
            continue;
        const morvi::HostObjRecord& record = objects[i].record;
        shown.push_back({i + 1, node->second, record.DimX(), record.DimY(), record.DimZ()});
    }
    // Show replaces everything drawn before, so objects that lost their tree disappear from the
    // view.
    View3D->Show(std::move(shown));
}

} // namespace host
