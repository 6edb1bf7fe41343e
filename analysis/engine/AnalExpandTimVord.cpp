/*
 * Appends a structure link for each TIMVORD row of the catalogue object at the current index whose
 * model, type and colour each match the object's codes or are 0. The query is keyed by the
 * object's RECID and the current catalogue.
 */
#include "analysis/engine/AnalExpandTimVord.h"

#include <memory>

#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/EngineQueries.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

using morvi::DbValue;
using morvi::Recordset;

namespace {

// A link's model, type or colour: 0 (any) or the object's own; a column without a value
// never applies.
bool Applies(const DbValue& linkCode, std::int16_t objectCode) {
    // A null column never applies, while 0 matches any code. For example, a link with model 0,
    // type 5 and colour null is skipped for every object.
    if (linkCode.IsNull())
        return false;
    const std::int64_t code = linkCode.AsLong();
    return code == 0 || code == objectCode;
}

} // namespace

std::int16_t AnalExpandTimVord() {
    const std::shared_ptr<AnalyshClass> object = AnalyshWorkList().Item(Engine().AnalCurrentIndex);
    if (!object)
        return 0;
    Recordset links =
        OpenEngineQuery(EngineQueryId::TimVordOfObject, {object->RECID, CatalogueIdValue()});
    for (links.MoveFirst(); !links.Eof(); links.MoveNext()) {
        if (!Applies(links.Field("TIMVORD_MD"), object->Md) ||
            !Applies(links.Field("TIMVORD_CT"), object->CT) ||
            !Applies(links.Field("TIMVORD_CL"), object->cl))
            continue;
        if (AnalAddItemFromRec(kItemStructureLink, links) == kAnalStop)
            return kAnalStop;
    }
    return 0;
}

} // namespace analysis
