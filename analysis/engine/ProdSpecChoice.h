#pragma once
// The algorithm both production-specification choosers share (AnalChooseTimObjProdSpec.h,
// AnalChooseYlikoProdSpec.h): the requested codes stand when the source row's specifications
// hold them; otherwise none offered gives the chooser's fallback, one offered is taken, and
// several are settled by a remembered answer or by the question VordChooseNewProdPath, whose
// answer is remembered as long as the frequency chosen says.
#include <cstdint>
#include <string>

#include "analysis/engine/EngineQueries.h"

namespace analysis {

// A production specification: model, type and colour codes.
struct ProdSpecCodes {
    std::int16_t md = 0;
    std::int16_t ct = 0;
    std::int16_t cl = 0;
    bool operator==(const ProdSpecCodes&) const = default;
};

// What differs between the choosers.
struct ProdSpecSource {
    bool material = false;        // a material line, else a catalogue object
    EngineQueryId exactQuery{};   // the specification table with the codes
    EngineQueryId offeredQuery{}; // the specification table, every row of the source
    std::int32_t filterId = 0;    // ID_YLIKO, ID_TIMOBJ or the shared set's ID_SMD_ST
    std::string thisOrderKey;     // remembered answers (RememberedAnswerKey.h)
    std::string allOrdersKey;     // material only
    std::string subObject;        // Label3 of the question
};

enum class ProdSpecOutcome {
    Stands,  // the requested codes are among the specifications
    Settled, // the codes were settled otherwise
    Stopped, // the question was stopped (catalogue object only)
};

// The choice for the requested codes in `codes`, which it changes as it settles them.
ProdSpecOutcome ChooseProdSpec(const ProdSpecSource& source, ProdSpecCodes& codes);

// The value text of an answer: "MD" md "CT" ct "CL" cl.
std::string ProdSpecAnswerText(const ProdSpecCodes& codes);
// The codes of an answer's value text: the model from its third character on, the type after
// its first "CT", the colour after its first "CL", each the leading number rounded.
ProdSpecCodes ProdSpecAnswerCodes(const std::string& text);

} // namespace analysis
