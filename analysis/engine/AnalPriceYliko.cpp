/*
 * Prices the material line at the end of the work list and adds its cost to its ancestors. The
 * line first gets its specification codes. The material row then supplies the description,
 * grouping fields and supplier id, and further catalogue queries give the supplier name, the unit
 * price with its costing method, and the supplier code. On entry TimhFun holds the id of the
 * line's cost formula; that formula is valued and replaced by the cost text, which RollUp adds
 * into each ancestor's TimhFun. A material missing from the catalogue ends early with cost 0 and
 * no roll-up.
 */
#include "analysis/engine/AnalPriceYliko.h"

#include <memory>

#include "analysis/engine/AnalChooseYlikoProdSpec.h"
#include "analysis/engine/AnalEvalItemFun.h"
#include "analysis/engine/EngineQueries.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/RowValues.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/RoundTo3Decimals.h"
#include "platform/numbers/NumberText.h"

namespace analysis {

using morvi::DbValue;
using morvi::DoubleText;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::RoundHalfEven;
using morvi::ToLong;

namespace {

// Zero and zero are the answer when no price is found, and method 0 then costs P times quantity.
struct UnitPrice {
    double price = 0;
    std::int16_t method = 0;
};

// The unit price and costing method of the line's specification; 0 and 0 when the
// specification or its price category has no price.
UnitPrice FindUnitPrice(const AnalyshClass& line, std::int32_t sharedSet) {
    const DbValue catalogue = CatalogueIdValue();
    // A material whose YL_SMODEL is 0 looks up its own specification; any other value names a
    // shared set that is looked up instead. Either way, the row's ID_SMD_PC selects the price row.
    const Recordset spec = sharedSet == 0
                               ? OpenEngineQuery(EngineQueryId::MaterialOwnSpecPrice,
                                                 {line.yl_id, line.Md, line.CT, line.cl, catalogue})
                               : OpenEngineQuery(EngineQueryId::SharedSpec,
                                                 {sharedSet, line.Md, line.CT, line.cl, catalogue});
    if (spec.RecordCount() == 0)
        return {};
    const Recordset price = OpenEngineQuery(EngineQueryId::YlPrice,
                                            {line.yl_id, RowInteger(spec, "ID_SMD_PC"), catalogue});
    if (price.RecordCount() == 0)
        return {};
    // The unit price is cut to three decimals before any cost is computed from it.
    return {RoundTo3Decimals(RowDouble(price, "YL_PRICE_VAL")),
            RowInteger(price, "TROP_KOSTOL_YLIKO")};
}

double Cost(const AnalyshClass& line, double p) {
    // A line is grouped only when grouping is allowed and a stock length is set. Example with P
    // 2.5 and quantity 4: ungrouped gives 10; grouped of type 2 with stock length 6 gives 15;
    // grouped of another type gives 2.5.
    const bool grouped = line.yl_omad_allow != 0 && line.yl_omad_diast != 0;
    switch (line.yl_trop_kostol) {
    case -1:
    case 0:
        if (!grouped)
            return p * line.fun_noofitems;
        return line.yl_omad_type == 2 ? p * line.yl_omad_diast : p;
    case 1:
        // Method 1 multiplies by the number read from colfun1: P 2, quantity 3 and colfun1 "1.5"
        // give 9.
        return RoundTo3Decimals(line.fun_noofitems * (p * ReadNumber(line.colfun1)));
    default:
        return 0;
    }
}

// Adds the line's cost to every ancestor, up to the design object. Parents stand before their
// children; a position that does not is a damaged list and ends the walk.
void RollUp(const AnalyshCollection& list, std::int32_t position, const AnalyshClass& line) {
    // The cost is read back from the text just written, so each ancestor adds exactly the value
    // the line shows.
    const double cost = ReadNumber(line.TimhFun);
    std::int32_t child = position;
    // Parent 0 ends the walk, and requiring each parent to stand before its child bounds it.
    // Example: a line at 12 with Parent 7, item 7 with Parent 3, and item 3 with Parent 0; items 7
    // and 3 each gain the cost.
    for (std::int32_t a = line.Parent; a != 0 && a < child;) {
        const std::shared_ptr<AnalyshClass> ancestor = list.Item(a);
        if (!ancestor)
            return;
        ancestor->TimhFun = DoubleText(ReadNumber(ancestor->TimhFun) + cost);
        child = a;
        a = ancestor->Parent;
    }
}

} // namespace

void AnalPriceYliko() {
    const AnalyshCollection& list = AnalyshWorkList();
    // The line to price is the last item, at position Count.
    const std::int32_t position = list.Count();
    const std::shared_ptr<AnalyshClass> line = list.Item(position);
    if (!line)
        return;
    std::int16_t md = 0;
    std::int16_t ct = 0;
    std::int16_t cl = 0;
    // The chosen codes are stored on the line before any query, because FindUnitPrice reads Md, CT
    // and cl from the line.
    AnalChooseYlikoProdSpec(md, ct, cl);
    line->Md = md;
    line->CT = ct;
    line->cl = cl;

    const DbValue catalogue = CatalogueIdValue();
    const Recordset material = OpenEngineQuery(EngineQueryId::YlikoById, {line->yl_id, catalogue});
    if (material.RecordCount() == 0) {
        // The cost formula's id stays no cost: the line costs nothing and adds nothing.
        line->descr = "Not Found";
        line->TimhFun = "0";
        return;
    }
    line->descr = RowText(material, "PER_YLIKO");
    line->yl_omad_allow = RowByte(material, "OMAD_ALLOW");
    line->yl_omad_type = line->yl_omad_allow != 0 ? RowByte(material, "OMAD_TYPE") : 0;
    line->yl_omad_diast = RowDouble(material, "OMAD_DIAST");
    line->yl_omad_pros_mhkos = RowSingle(material, "PROSTH_MHKOS");
    line->yl_promid = RowLong(material, "ID_PROM");

    const Recordset supplier =
        OpenEngineQuery(EngineQueryId::PromById, {line->yl_promid, catalogue});
    line->yl_prom_name = supplier.RecordCount() > 0 ? RowText(supplier, "PER_PROM") : "";

    const UnitPrice unit = FindUnitPrice(*line, RowLong(material, "YL_SMODEL"));
    line->yl_timh = unit.price;
    line->yl_trop_kostol = unit.method;

    const Recordset code =
        OpenEngineQuery(EngineQueryId::YlCode, {line->yl_id, md, ct, cl, catalogue});
    line->yl_per_prom = code.RecordCount() > 0 ? RowText(code, "YL_CODE_TXT") : "";

    // TimhFun still holds the cost formula's id here, and an unreadable id becomes 0. The valued
    // result P goes to Cost, and the cost text replaces the id.
    const auto costFormula = ToLong(RoundHalfEven(ReadNumber(line->TimhFun))).value_or(0);
    const double p = ItemFunNumber(AnalEvalItemFun(kFunPrice, costFormula));
    line->TimhFun = DoubleText(Cost(*line, p));
    RollUp(list, position, *line);
}

} // namespace analysis
