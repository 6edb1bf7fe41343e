/*
 * Answers the three questions with the real forms. Each builds its form over DialogOwner(), fills
 * it from the question and from the work item found in Analysis()'s work list, runs it modally
 * with exec, and then reads the answer from the form's controls. Every path returns an answer, so
 * this side never gives "nothing"; a closed form yields whatever tag and values it held.
 */
#include "analysis/dialogs/forms/QtVordDialogs.h"

#include "analysis/dialogs/QuestionFrequency.h"
#include "analysis/dialogs/RootDesignObject.h"
#include "analysis/dialogs/forms/QuestionDialogParts.h"
#include "analysis/dialogs/forms/QuestionFrequencyFrame.h"
#include "analysis/dialogs/forms/VordChooseNewProdPath.h"
#include "analysis/dialogs/forms/VordItemNotFound.h"
#include "analysis/dialogs/forms/VordSVORDSelection.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/AnalysisState.h"
#include "platform/ui/qt/QtUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace analysis {

using morvi::DialogOwner;
using morvi::Recordset;

namespace {

// The work item at currentIndex in the analysis work list, together with the root design object of
// its chain; either may be null.
WorkItemChain CurrentChain(std::int32_t currentIndex) {
    return WorkItemAndRoot(Analysis().AnalyshWorkList, currentIndex);
}

} // namespace

std::optional<ProdPathAnswer> QtVordDialogs::ChooseNewProdPath(const ProdPathQuestion& question) {
    // With no colour leaf, the selection could never be enabled; the empty answer is tag "", no
    // key and frequency 0.
    if (!HasProdSpecColourLeaf(question.nodes))
        return ProdPathAnswer{}; // nothing to choose: the form could not be left
    VordChooseNewProdPath form(CurrentChain(question.currentIndex).root, DialogOwner());
    // The last option is locked on its own here; askEveryTime below locks all three anyway.
    if (question.disableNextOrderSet)
        form.Frame1->Option(kAskNextOrderSet)->setEnabled(false);
    // Cleared before filling, so only the question's nodes are in the tree.
    form.Tree1->clear();
    form.AddNodes(question.nodes);
    form.Label3->setText(QString::fromStdString(question.subObject));
    // Forces "next occurrence" on and then disables every option, so the user cannot change the
    // frequency.
    if (question.askEveryTime) {
        form.Frame1->Choose(kAskNextOccurrence);
        for (int frequency = kAskNextOccurrence; frequency <= kAskNextOrderSet; ++frequency)
            form.Frame1->Option(frequency)->setEnabled(false);
    }
    form.exec();
    return ProdPathAnswer{form.Tag().toStdString(), form.SelectedKey().toStdString(),
                          form.Frequency()};
}

std::optional<ItemNotFoundAnswer>
QtVordDialogs::ItemNotFound(std::int32_t currentIndex, Recordset& candidates, std::int16_t reason) {
    VordItemNotFound form(DialogOwner());
    const AnalyshClass* item = CurrentChain(currentIndex).item;
    // A missing work item is shown as a default-constructed AnalyshClass rather than skipped.
    form.InitializeFromAnalMat(item != nullptr ? *item : AnalyshClass{}, candidates, reason);
    form.exec();
    return ItemNotFoundAnswer{form.Tag().toStdString(), form.Text1->text().toStdString()};
}

std::optional<SVordSelectionAnswer> QtVordDialogs::SVordSelection(std::int32_t currentIndex,
                                                                  Recordset& items,
                                                                  std::string_view remembered,
                                                                  int frequency) {
    VordSVORDSelection form(DialogOwner());
    const WorkItemChain chain = CurrentChain(currentIndex);
    // The item falls back to a default AnalyshClass when missing, while the root is passed as it
    // is, null included.
    form.SVORDSelectInitSpread(chain.item != nullptr ? *chain.item : AnalyshClass{}, chain.root,
                               items);
    form.PresetAnswer(remembered);
    form.ChooseFrequency(frequency);
    form.exec();
    // The ticks are taken from the spread through AnswerText, with the frequency that is on when
    // the form closes.
    return SVordSelectionAnswer{form.Tag().toStdString(), form.AnswerText(), form.Frequency()};
}

} // namespace analysis
