/*
 * Settles the production-specification codes of a material line or a catalogue object.
 * ChooseProdSpec first checks the requested codes with the exact query. If they are not found, it
 * falls back through the offered rows: none, one, a remembered answer, and finally the user's
 * question, whose answer Remember stores as the chosen frequency says. Answers travel as
 * "MD…CT…CL…" texts, built by ProdSpecAnswerText and read back by ProdSpecAnswerCodes.
 */
#include "analysis/engine/ProdSpecChoice.h"

#include <optional>

#include "analysis/dialogs/ProdSpecTree.h"
#include "analysis/dialogs/QuestionFrequency.h"
#include "analysis/dialogs/VordDialogs.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/RememberedAnswerKey.h"
#include "analysis/engine/RowValues.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/RegistrySettings.h"
#include "platform/numbers/NumberText.h"

namespace analysis {

using morvi::DbValue;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::RoundHalfEven;
using morvi::ToInteger16;

namespace {

ProdSpecCodes RowCodes(const Recordset& rows) {
    return {RowInteger(rows, "ID_SMD_MD"), RowInteger(rows, "ID_SMD_CT"),
            RowInteger(rows, "ID_SMD_CL")};
}

// The number at the start of text from position `from` on, rounded; 0 when there is none.
std::int16_t CodeAt(const std::string& text, std::size_t from) {
    // A marker that is not found (npos) or a start past the end gives 0, so a damaged answer text
    // yields zero codes instead of failing.
    if (from == std::string::npos || from > text.size())
        return 0;
    // The number is rounded half to even and then narrowed to 16 bits; a value out of range gives
    // 0.
    return ToInteger16(RoundHalfEven(ReadNumber(text.substr(from)))).value_or(0);
}

std::size_t After(const std::string& text, const char* word) {
    const std::size_t at = text.find(word);
    // Skips the two letters of the marker. In "MD3CT12CL5", "CT" is found at 3, so reading starts
    // at 5 and gives 12; "CL" is at 7, so 9 gives 5.
    return at == std::string::npos ? at : at + 2;
}

// A remembered answer: this order, then (material) all orders in the store, then the registry,
// whose answer is put into the store at once.
std::optional<std::string> RememberedAnswer(const ProdSpecSource& source) {
    // Both kinds check the this-order store; a catalogue object stops here.
    if (std::optional<std::string> answer = StoredAnswer(source.thisOrderKey))
        return answer;
    if (!source.material)
        return std::nullopt;
    if (std::optional<std::string> answer = StoredAnswer(source.allOrdersKey))
        return answer;
    // A registry answer is copied into the store under the all-orders key, so later calls find it
    // in the store first.
    std::optional<std::string> kept = KeptAnswer(kVordSetQuest, source.allOrdersKey);
    if (kept)
        FunSetVar(kSetQuestAnswerKind, *kept, kAskNextOrderSet, source.allOrdersKey);
    return kept;
}

void Remember(const ProdSpecSource& source, const ProdSpecCodes& chosen, int frequency) {
    const std::string value = ProdSpecAnswerText(chosen);
    // Any other frequency remembers nothing, and so does a catalogue object given the all-orders
    // frequency.
    if (frequency == kAskNextOrder) {
        FunSetVar(kSetQuestAnswerKind, value, kAskNextOrder, source.thisOrderKey);
    } else if (frequency == kAskNextOrderSet && source.material) {
        FunSetVar(kSetQuestAnswerKind, value, kAskNextOrderSet, source.allOrdersKey);
        KeepAnswer(kVordSetQuest, source.allOrdersKey, value);
    }
}

} // namespace

std::string ProdSpecAnswerText(const ProdSpecCodes& codes) {
    return "MD" + std::to_string(codes.md) + "CT" + std::to_string(codes.ct) + "CL" +
           std::to_string(codes.cl);
}

ProdSpecCodes ProdSpecAnswerCodes(const std::string& text) {
    return {CodeAt(text, 2), CodeAt(text, After(text, "CT")), CodeAt(text, After(text, "CL"))};
}

ProdSpecOutcome ChooseProdSpec(const ProdSpecSource& source, ProdSpecCodes& codes) {
    const DbValue catalogue = CatalogueIdValue();
    // Stands when a specification row holds all three codes for this source and catalogue; codes
    // is left unchanged.
    const Recordset exact = OpenEngineQuery(
        source.exactQuery, {source.filterId, codes.md, codes.ct, codes.cl, catalogue});
    if (exact.RecordCount() > 0)
        return ProdSpecOutcome::Stands;
    Recordset offered = OpenEngineQuery(source.offeredQuery, {source.filterId, catalogue});
    // In the fallback, a material line's codes are reset to zeros while a catalogue object keeps
    // the requested codes. Both count as Settled.
    const auto noOfferedRow = [&] {
        if (source.material)
            codes = ProdSpecCodes{};
        return ProdSpecOutcome::Settled;
    };
    if (offered.RecordCount() == 0)
        return noOfferedRow();
    if (offered.RecordCount() == 1) {
        // A single offered row is taken without asking.
        codes = RowCodes(offered);
        return ProdSpecOutcome::Settled;
    }
    if (std::optional<std::string> answer = RememberedAnswer(source)) {
        codes = ProdSpecAnswerCodes(*answer);
        return ProdSpecOutcome::Settled;
    }

    ProdPathQuestion question;
    question.currentIndex = Engine().AnalCurrentIndex;
    question.nodes = ProdSpecTreeNodes(ProdSpecRows(offered));
    // Without a colour leaf the question is never shown and the fallback applies.
    if (!HasProdSpecColourLeaf(question.nodes))
        return noOfferedRow(); // the question could not be left without a colour to choose
    question.subObject = source.subObject;
    question.disableNextOrderSet = !source.material;
    // For catalogue objects the next-order-set choice is disabled, and a negative model code makes
    // the question ask every time.
    question.askEveryTime = !source.material && codes.md < 0;
    const std::optional<ProdPathAnswer> answer = VordDialogService().ChooseNewProdPath(question);
    const std::optional<long> row =
        answer ? ProdSpecRowOfKey(answer->selectedKey) : std::optional<long>();
    // The selected key must map to a row index inside the offered set before the recordset is
    // moved to it.
    if (!row || *row < 0 || *row >= offered.RecordCount()) {
        // Nobody answered: a catalogue object's question counts as stopped; a material line keeps
        // the requested codes.
        return source.material ? ProdSpecOutcome::Settled : ProdSpecOutcome::Stopped;
    }
    // Moving from the first row makes the index relative to it, so index 0 is the first offered
    // row.
    offered.MoveFirst();
    offered.Move(*row);
    const ProdSpecCodes chosen = RowCodes(offered);
    Remember(source, chosen, answer->frequency);
    codes = chosen;
    return ProdSpecOutcome::Settled;
}

} // namespace analysis
