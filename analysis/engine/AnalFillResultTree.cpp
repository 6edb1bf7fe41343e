/*
 * Builds the result tree and the prn1 print table of a print list from its report copy. The output
 * rows are copied and their grouped quantities rounded first; then the tree is cleared and the
 * print database is opened. If the database fails to open, the tree stays empty and the answer is
 * false. Each report row, in order, becomes a node under the node its key's ancestor part names,
 * and objects and shown material lines also become print rows. Finish writes the table, and its
 * success is the answer.
 */
#include "analysis/engine/AnalFillResultTree.h"

#include "analysis/engine/AnalCopyOutputForReport.h"
#include "analysis/engine/AnalSetStatusText.h"
#include "analysis/engine/AnalyshOutputKey.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/engine/Prn1Table.h"
#include "analysis/engine/ResultTreeCaptions.h"
#include "common/PrintDatabase.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::CapitalizeFirst;
using morvi::Database;
using morvi::MsgButtons;
using morvi::OpenPrintDatabase;
using morvi::Ui;
namespace {

constexpr const char* kErrorTypeRec = "error type rec";
constexpr const char* kOrphanRows =
    "Κάποιες γραμμές της λίστας εκτύπωσης δεν έχουν γονική γραμμή. Εμφανίζονται κάτω από τη ρίζα.";

// Adds the node of a report row; `orphan` is set when its parent is missing.
std::int32_t AddRowNode(ResultTreeModel& tree, std::int32_t root, const AnalyshClass& row,
                        const std::string& text, const char* image, bool& orphan) {
    // The key splits at the first kRootKey. "Xroot" gives own "X" and parent key "root", the root
    // node, so the new node's key becomes "rootX". Then "YrootX" finds that node and makes
    // "rootXY". A parent is found only if its row came earlier in the report.
    const std::size_t split = row.key.find(kRootKey);
    const std::string own = row.key.substr(0, split);
    const std::string parentKey =
        split == std::string::npos ? std::string(kRootKey) : row.key.substr(split);
    std::int32_t parent = tree.Find(parentKey);
    // A missing parent (Find gives 0) or a key without kRootKey puts the node under the root and
    // raises a single orphan message at the end.
    if (parent == 0 || split == std::string::npos) {
        orphan = true;
        parent = root;
    }
    const std::string key = tree.Key(*tree.Node(parent)) + own;
    return tree.Add(parent, key, text, image, "openfolder");
}

} // namespace

bool AnalFillResultTree(ResultTreeModel& tree, std::int16_t printPosition,
                        const std::string& title) {
    AnalCopyOutputForReport(printPosition);
    AnalRoundOmadQuantities();
    tree.Clear();

    std::string error;
    std::optional<Database> db = OpenPrintDatabase(false, error);
    if (!db) {
        Ui().MsgBox(error, MsgButtons::Ok, "");
        return false;
    }

    PrintListGlobals& state = PrintList();
    const std::int32_t root = tree.Add(0, kRootKey, title, "folder", "openfolder");
    Prn1Writer prn1(*db);
    bool orphans = false;
    const AnalyshCollection& report = state.AnalyshReportCollection;
    const std::int32_t count = report.Count();
    tree.Reserve(count + 1); // at most a node per row, and the root
    for (std::int32_t i = 1; i <= count; ++i) {
        AnalSetStatusText("Sum - Επεξεργάστηκαν " + std::to_string(i) + " από " +
                          std::to_string(count));
        const AnalyshClass& row = *report.Item(i);
        switch (row.ctype) {
        case kItemDesignObject:
        case kItemCatalogueObject: {
            // Objects get a node and a print row whether or not they are shown.
            const std::int32_t node =
                AddRowNode(tree, root, row, AnalMakeObjNodeText(i), "level2bmp", orphans);
            prn1.Add(ObjectPrintRow(row, tree, node));
            break;
        }
        case kItemMaterialLine: {
            if (!row.show)
                break;
            const std::string text = MaterialNodeText(row);
            // Only shown material lines add their price with profit to the running partial total.
            state.PartialTotal =
                AddToPrintListTotal(state.PartialTotal, PriceWithProfit(row.TimhFun));
            const std::int32_t node = AddRowNode(tree, root, row, text, "level0bmp", orphans);
            tree.Node(node)->Tag = row.Creator;
            prn1.Add(MaterialPrintRow(row, tree, node, printPosition));
            break;
        }
        case kItemNote:
            // Notes get a node with their text but no print row.
            AddRowNode(tree, root, row, row.notes, "level0bmp", orphans);
            break;
        case kItemStructureLink:
        case kItemSubStructure:
        case kItemSubStructureItem:
            break;
        default:
            Ui().MsgBox(kErrorTypeRec, MsgButtons::Ok, "");
            break;
        }
    }
    if (orphans)
        Ui().MsgBox(kOrphanRows, MsgButtons::Ok, "");

    const bool written = prn1.Finish();
    if (!written)
        Ui().MsgBox(
            "Ο πίνακας εκτύπωσης prn1 δεν γράφτηκε. Κρατά τη λίστα που εμφανιζόταν πριν.\r" +
                CapitalizeFirst(prn1.Error()),
            MsgButtons::Ok, "");
    // The root is expanded whether or not the table was written.
    tree.Node(root)->Expanded = true;
    return written;
}

} // namespace analysis
