/*
 * Settles the production specification of the catalogue object just appended to the work list,
 * starting from the codes of the item being processed. The object's TIMOBJ row decides where the
 * offered specifications come from: its own list when TOBJ_SMODEL is 0, else the shared set that
 * value names. ChooseProdSpec then keeps the codes, settles others or is stopped. The appended
 * item only supplies the caption shown with the question.
 */
#include "analysis/engine/AnalChooseTimObjProdSpec.h"

#include <memory>

#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/ProdSpecChoice.h"
#include "analysis/engine/RememberedAnswerKey.h"
#include "analysis/engine/RowValues.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/ParamLists.h"
#include "platform/numbers/NumberText.h"

namespace analysis {

using morvi::Recordset;
using morvi::SingleText;

namespace {

constexpr const char* kNoSpecCaptions = "******,******,******";

// Label3: the captions of the object's six class codes, its sizes, and three blank names.
std::string ObjectCaption(const AnalyshClass& item) {
    // The loop below indexes this array by kind, so the six kinds must run consecutively from
    // kParamCA at 0. A caption reads as six class texts each followed by a comma, then
    // "(LxWxH),(ST)," and the three blank names.
    const int classCodes[] = {item.ca, item.sc, item.gr, item.sg, item.ass, item.sa};
    std::string caption;
    for (int kind = kParamCA; kind <= kParamSA; ++kind)
        caption += GetParamText(kind, classCodes[kind]) + ",";
    caption += "(" + SingleText(item.l) + "x" + SingleText(item.w) + "x" + SingleText(item.h) +
               "),(" + SingleText(item.st) + "),";
    return caption + kNoSpecCaptions;
}

} // namespace

std::int16_t AnalChooseTimObjProdSpec(const Recordset& rows, std::int16_t& Md, std::int16_t& CT,
                                      std::int16_t& cl) {
    const EngineState& engine = Engine();
    const AnalyshCollection& list = AnalyshWorkList();
    // The parent's codes are written to the outputs before asking, so a stopped question hands
    // them back unchanged. Without a parent, the outputs are the ProdSpecCodes defaults.
    const std::shared_ptr<AnalyshClass> parent = list.Item(engine.AnalCurrentIndex);
    const std::shared_ptr<AnalyshClass> appended = list.Item(engine.AnalItemCount);
    ProdSpecCodes codes;
    if (parent)
        codes = {parent->Md, parent->CT, parent->cl};
    Md = codes.md;
    CT = codes.ct;
    cl = codes.cl;

    ProdSpecSource source;
    const std::int32_t set = RowLong(rows, "TOBJ_SMODEL");
    source.exactQuery = set == 0 ? EngineQueryId::ObjectOwnSpec : EngineQueryId::SharedSpec;
    source.offeredQuery = set == 0 ? EngineQueryId::ObjectOwnSpecs : EngineQueryId::SharedSpecs;
    source.filterId = set == 0 ? RowLong(rows, "ID_TIMOBJ") : set;
    source.thisOrderKey =
        ObjectSpecThisOrderKey(codes.md, codes.ct, codes.cl, ClientIndex().CurrentClientSerial);
    source.subObject = appended ? ObjectCaption(*appended) : std::string(kNoSpecCaptions);

    const ProdSpecOutcome outcome = ChooseProdSpec(source, codes);
    if (outcome == ProdSpecOutcome::Stopped)
        return kAnalStop;
    Md = codes.md;
    CT = codes.ct;
    cl = codes.cl;
    return outcome == ProdSpecOutcome::Stands ? -1 : 0;
}

} // namespace analysis
