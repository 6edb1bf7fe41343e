/*
 * Appends a design object to the work list and seeds it. AnalItemCount is read after the add, so
 * Creator is the new object's own position.
 */
#include "analysis/engine/AnalAppendDesignObject.h"

#include "analysis/engine/AnalMakeDefaultPrnFl.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

std::shared_ptr<AnalyshClass> AnalAppendDesignObject() {
    EngineState& engine = Engine();
    AnalyshCollection& list = AnalyshWorkList();
    std::shared_ptr<AnalyshClass> design = list.Add();
    engine.AnalItemCount = list.Count();
    design->ClientSerial = 1;
    design->Creator = engine.AnalItemCount;
    design->RECID = 1;
    design->tk = 1;
    design->prnfl = AnalMakeDefaultPrnFl() + "000";
    return design;
}

} // namespace analysis
