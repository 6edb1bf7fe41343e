/*
 * Settles the production specification of the newest material line before it is priced. The line's
 * own codes are the starting point and the first outputs. The material's YLIKO row decides whether
 * its own specifications or a shared set (YL_SMODEL not 0) are offered. ChooseProdSpec settles the
 * codes, with keys given for this order and for all orders.
 */
#include "analysis/engine/AnalChooseYlikoProdSpec.h"

#include <memory>

#include "analysis/engine/EngineState.h"
#include "analysis/engine/ProdSpecChoice.h"
#include "analysis/engine/RememberedAnswerKey.h"
#include "analysis/engine/RowValues.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::MsgButtons;
using morvi::Recordset;
using morvi::Ui;

bool AnalChooseYlikoProdSpec(std::int16_t& Md, std::int16_t& CT, std::int16_t& cl) {
    const AnalyshCollection& list = AnalyshWorkList();
    const std::shared_ptr<AnalyshClass> line = list.Item(list.Count());
    if (!line)
        return true;
    ProdSpecCodes codes{line->Md, line->CT, line->cl};
    Md = codes.md;
    CT = codes.ct;
    cl = codes.cl;
    // The material is looked up by its id within the current catalogue. No row means there is
    // nothing to choose from, so the line's codes are kept.
    const Recordset material =
        OpenEngineQuery(EngineQueryId::YlikoById, {line->yl_id, CatalogueIdValue()});
    if (material.RecordCount() == 0) {
        Ui().MsgBox("Το υλικό δεν βρέθηκε ....", MsgButtons::Ok, "");
        return true;
    }

    ProdSpecSource source;
    source.material = true;
    const std::int32_t set = RowLong(material, "YL_SMODEL");
    source.exactQuery = set == 0 ? EngineQueryId::MaterialOwnSpec : EngineQueryId::SharedSpec;
    source.offeredQuery = set == 0 ? EngineQueryId::MaterialOwnSpecs : EngineQueryId::SharedSpecs;
    source.filterId = set == 0 ? line->yl_id : set;
    source.thisOrderKey = MaterialSpecThisOrderKey(codes.md, codes.ct, codes.cl, line->yl_id,
                                                   ClientIndex().CurrentClientSerial);
    source.allOrdersKey = MaterialSpecAllOrdersKey(codes.md, codes.ct, codes.cl, line->yl_id);
    // The material's PER_YLIKO text is joined straight onto the three blank names, with no comma
    // between them.
    source.subObject = RowText(material, "PER_YLIKO") + "******,******,******";

    const ProdSpecOutcome outcome = ChooseProdSpec(source, codes);
    // The outputs take ChooseProdSpec's codes whatever the outcome; only Stands makes the answer
    // true.
    Md = codes.md;
    CT = codes.ct;
    cl = codes.cl;
    return outcome == ProdSpecOutcome::Stands;
}

} // namespace analysis
