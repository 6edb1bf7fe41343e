#pragma once
// What keeps a run over damaged catalogue data finite. Every item appended below a design
// object remembers the chain of catalogue rows it was derived from (kept only until the run has
// processed the item); a chain longer than kMaxDerivationDepth (a structure leading back to
// itself, a sub-structure containing itself, a redirection loop) or a design object that gives
// more than kMaxItemsPerDesignObject items stops the run with one message that names the design
// object and the chain. A query that fails stops the run the same way. A stopped run ends as if
// the user had stopped it (-9999).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace analysis {

class AnalyshClass;

inline constexpr int kMaxDerivationDepth = 100;
inline constexpr std::int32_t kMaxItemsPerDesignObject = 100000;

// One step of a derivation chain: the kind of item and the id of the catalogue row it came from.
struct OriginNode {
    std::uint8_t kind = 0;
    std::int32_t recid = 0;
    int depth = 0; // steps from the design object
    std::shared_ptr<const OriginNode> parent;
};

struct EngineGuard {
    // Chains of the items not yet processed.
    std::unordered_map<const AnalyshClass*, std::shared_ptr<const OriginNode>> origins;
    // Items appended so far below each design object (by its position).
    std::unordered_map<std::int32_t, std::int32_t> appendsPerObject;
    bool stopped = false; // the run must end now, as a stop
};

// Before an item of this kind from the catalogue row recid is appended below `parent` (the item
// being processed): its chain, or nullptr when the run is stopped or this append passes a bound
// (the message has been shown then and the run stopped).
std::shared_ptr<const OriginNode> GuardAppend(const AnalyshClass& parent, std::uint8_t kind,
                                              std::int32_t recid);
// Remembers the chain of an item just appended.
void GuardKeep(const AnalyshClass& item, std::shared_ptr<const OriginNode> origin);
// Forgets the chain of an item that was processed, dropped or removed.
void GuardForget(const AnalyshClass& item);

// Shows the message (once per run) and stops the run.
void StopRun(const std::string& message);
// Stops the run over a fault of the catalogue in an item of the design object `creator` that
// comes from the chain of rows `origin`: the message names the fault, the design object and the
// chain.
void StopRunAtOrigin(std::int32_t creator, const OriginNode* origin, const std::string& fault);
bool RunStopped();
// A fresh guard for a new run.
void ResetGuard();

// The chain as the message names it: "TIMOBJ 101 > TIMVORD 8 > SVORD 3 > ...", a long chain
// shortened to its first and last steps.
std::string OriginChainText(const OriginNode* origin);

} // namespace analysis
