/*
 * Builds a work list of one object from a line of keyed numbers and analyses it at once. Each
 * field is read by GetCommandParam, which rewrites the caller's line with "." for "," and takes
 * the number after the first occurrence of its key. Integer fields go through ToInteger16 and fall
 * back to 0 when the number does not fit.
 */
#include "analysis/engine/AddOriginalObject2Test.h"

#include <memory>

#include "analysis/engine/AnalAppendDesignObject.h"
#include "analysis/engine/AnalRunLoop.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/ReplaceInPlace.h"
#include "platform/numbers/NumberText.h"

namespace analysis {

using morvi::DoubleText;
using morvi::ReadNumber;
using morvi::ToInteger16;

namespace {

// Every test object gets this fixed price.
constexpr float kLinePrice = 10000;

// Real sizes are stored with "." even when DoubleText writes ",".
std::string TextWithPoint(double value) {
    std::string text = DoubleText(value);
    ReplaceInPlace(text, ",", ".");
    return text;
}

} // namespace

double GetCommandParam(std::string_view key, std::string& command) {
    ReplaceInPlace(command, ",", ".");
    // The first occurrence wins, so the order of keys matters. In "…H72ST1.8…HDL1…", the key "H"
    // reads 72 from "H72", which stands before "HDL".
    const std::size_t at = command.find(key);
    if (key.empty() || at == std::string::npos)
        return 0;
    return ReadNumber(std::string_view(command).substr(at + key.size()));
}

void AddOriginalObject2Test(std::string& command) {
    EngineState& engine = Engine();
    engine.AnalCurrentIndex = 0;
    engine.AnalItemCount = 0;
    AnalyshWorkList() = AnalyshCollection();
    const auto param = [&command](std::string_view key) { return GetCommandParam(key, command); };
    const auto integer = [&param](std::string_view key) {
        return ToInteger16(param(key)).value_or(0);
    };
    const std::shared_ptr<AnalyshClass> design = AnalAppendDesignObject();
    design->ca = integer("CA");
    design->sc = integer("SC");
    design->gr = integer("GR");
    design->sg = integer("SG");
    design->ass = integer("AS");
    design->sa = integer("SA");
    design->l = static_cast<float>(param("L"));
    design->w = static_cast<float>(param("W"));
    design->h = static_cast<float>(param("H"));
    design->st = static_cast<float>(param("ST"));
    design->Md = integer("MD");
    design->CT = integer("CT");
    design->cl = integer("CL");
    design->price = kLinePrice;
    design->handle = integer("HDL");
    design->colfun1 = TextWithPoint(param("FL"));
    design->colfun2 = TextWithPoint(param("FW"));
    design->colfun3 = TextWithPoint(param("FH"));
    design->colfun4 = TextWithPoint(param("FST"));
    design->fun_noofitems = 1;
    design->notes = DoubleText(param("DC"));

    // The variable store is emptied before and after the run, so no values carry in from an
    // earlier analysis or out to the next one.
    FunResetVars();
    FunOpenCatalogue();
    AnalRunLoop();
    FunResetVars();
}

} // namespace analysis
