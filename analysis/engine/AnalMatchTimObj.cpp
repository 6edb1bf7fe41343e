/*
 * Matches the design object at the current work position against the catalogue's object register,
 * trying the tightest query first, and hands the candidates to a choice that takes one directly or
 * asks the user through the item-not-found dialog. Each query gets the catalogue id, the six class
 * codes and whichever sizes that query compares. The choice appends a catalogue object, a note for
 * a special construction, or nothing, and its result becomes the design object's status.
 * AnalCurrentIndex picks the item. SpecialConstructionNote receives the answer's note before the
 * note item is appended.
 */
#include "analysis/engine/AnalMatchTimObj.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/dialogs/ItemNotFoundReason.h"
#include "analysis/dialogs/VordDialogs.h"
#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/EngineQueries.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::DbParams;
using morvi::MsgButtons;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::RoundHalfEven;
using morvi::ToLong;
using morvi::Ui;

namespace {

// The candidates of one query: the catalogue, the six class codes, then the sizes given.
Recordset Candidates(EngineQueryId query, const AnalyshClass& design,
                     const std::vector<float>& sizes) {
    // The seven fixed values always come first, in this order, and the sizes are appended after
    // them in the order the caller lists them.
    DbParams params = {CatalogueIdValue(), design.ca,  design.sc, design.gr,
                       design.sg,          design.ass, design.sa};
    params.insert(params.end(), sizes.begin(), sizes.end());
    return OpenEngineQuery(query, params);
}

// The whole number after the seventh character of an answer.
long AnswerNumber(const std::string& tag) {
    // A tag is a seven-character word followed by a number, and a tag of seven or fewer characters
    // is read as empty text. The number is rounded half to even, and when ToLong gives no value
    // the result is -1, which the candidate-line check rejects.
    return ToLong(RoundHalfEven(ReadNumber(tag.size() > 7 ? tag.substr(7) : std::string())))
        .value_or(-1);
}

// Appends the recordset's current row as a catalogue object and reports kChoiceTaken; the value
// returned by the append is not looked at.
std::uint8_t TakeCandidate(const Recordset& rows) {
    AnalAddItemFromRec(kItemCatalogueObject, rows);
    return kChoiceTaken;
}

} // namespace

// A single candidate is taken without asking. With no candidates, the reason becomes
// kNothingMatches whatever the caller passed. The loop repeats only while an answer names a
// register id with no row or a line outside the candidates.
std::uint8_t AnalChooseTimObj(Recordset& candidates, std::int16_t reason) {
    if (candidates.RecordCount() == 1) {
        candidates.MoveFirst();
        return TakeCandidate(candidates);
    }
    if (candidates.RecordCount() == 0)
        reason = kNothingMatches;
    for (;;) {
        const std::optional<ItemNotFoundAnswer> answer =
            VordDialogService().ItemNotFound(Engine().AnalCurrentIndex, candidates, reason);
        const std::string tag = answer ? answer->tag : std::string();
        // The first seven characters select the action. An absent answer gives an empty tag, which
        // matches none of the three words and so ends in the error message.
        const std::string word = tag.substr(0, 7);
        if (word == kSpecialConstructionAnswer) {
            // The note is stored in engine state first, then the note item is appended from an
            // empty recordset.
            Engine().SpecialConstructionNote = answer->note;
            Recordset none;
            AnalAddItemFromRec(kItemNote, none);
            return kChoiceSpecial;
        }
        if (word == kRegisterObjectAnswer) {
            Recordset chosen =
                OpenEngineQuery(EngineQueryId::TimObjById, {AnswerNumber(tag), CatalogueIdValue()});
            if (chosen.RecordCount() > 0)
                return TakeCandidate(chosen);
            continue; // an id of no register object: asked again
        }
        if (word == kSelectedCandidateAnswer) {
            const long line = AnswerNumber(tag);
            if (line >= 0 && line < candidates.RecordCount()) {
                candidates.MoveFirst();
                candidates.Move(line);
                return TakeCandidate(candidates);
            }
            continue; // a line that is not listed: asked again
        }
        Ui().MsgBox("Error redirection return flag", MsgButtons::Ok, "");
        return kChoiceUnusable;
    }
}

void AnalMatchTimObj() {
    const std::shared_ptr<AnalyshClass> design = AnalyshWorkList().Item(Engine().AnalCurrentIndex);
    if (!design)
        return;
    const AnalyshClass& d = *design;
    // Kind 51 is queried once with length 100 and its own width, height and st. With no match it
    // still reaches the choice, which swaps kSeveralExactMatches for kNothingMatches.
    if (d.tk == kLengthHundredKind) {
        Recordset rows = Candidates(EngineQueryId::MatchAllSizes, d, {100.0F, d.w, d.h, d.st});
        design->status = AnalChooseTimObj(rows, kSeveralExactMatches);
        return;
    }
    Recordset exact = Candidates(EngineQueryId::MatchAllSizes, d, {d.l, d.w, d.h, d.st});
    if (exact.RecordCount() > 0) {
        design->status = AnalChooseTimObj(exact, kSeveralExactMatches);
        return;
    }
    // These are tried in order only after the exact query found nothing. The first query that
    // returns any row decides, and its reason is what the dialog is shown.
    struct Relaxation {
        EngineQueryId query;
        std::vector<float> sizes;
        std::int16_t reason;
    };
    const Relaxation relaxations[] = {
        {EngineQueryId::MatchWithoutLength, {d.w, d.h, d.st}, kLengthDiffers},
        {EngineQueryId::MatchWithoutWidth, {d.l, d.h, d.st}, kWidthDiffers},
        {EngineQueryId::MatchWithoutHeight, {d.l, d.w, d.st}, kHeightDiffers},
        {EngineQueryId::MatchClassOnly, {}, kAllSizesDiffer},
    };
    for (const Relaxation& relaxation : relaxations) {
        Recordset rows = Candidates(relaxation.query, d, relaxation.sizes);
        if (rows.RecordCount() > 0) {
            design->status = AnalChooseTimObj(rows, relaxation.reason);
            return;
        }
    }
    // Nothing matched at all, so the choice gets an empty recordset and asks with kNothingMatches.
    Recordset none;
    design->status = AnalChooseTimObj(none, kNothingMatches);
}

} // namespace analysis
