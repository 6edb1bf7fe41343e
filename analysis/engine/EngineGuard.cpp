/*
 * Tracks where each pending item came from and how many items each design object has given, and
 * stops the run when a chain gets too deep or a design object gives too many items. GuardAppend
 * builds the new item's chain node on top of the node kept for its parent, so the caller must
 * GuardKeep the result for the new item and GuardForget items once they are processed. StopRun
 * sets the flag that GuardAppend and RunStopped read, and shows a message only the first time.
 * ResetGuard clears the chains, the counts and the flag for a new run.
 */
#include "analysis/engine/EngineGuard.h"

#include <vector>

#include "analysis/dialogs/ItemNotFoundReason.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalyshClass.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::MsgButtons;
using morvi::Ui;

namespace {

// A chain of more than 16 steps shows its first 4 steps and its last 12, with " > ..." between
// them.
constexpr std::size_t kChainHead = 4;
constexpr std::size_t kChainTail = 12;

// Any kind outside the five listed falls back to the generic label.
std::string KindTable(std::uint8_t kind) {
    switch (kind) {
    case kItemCatalogueObject:
        return "TIMOBJ";
    case kItemStructureLink:
        return "TIMVORD";
    case kItemSubStructure:
        return "SVORD";
    case kItemSubStructureItem:
        return "SVORD_ITEM";
    case kItemMaterialLine:
        return "VORD";
    default:
        return "ΓΡΑΜΜΗ";
    }
}

// If the work list has no item at position `creator`, the bare number is shown instead of the
// caption.
std::string DesignObjectText(std::int32_t creator) {
    const std::shared_ptr<AnalyshClass> design = AnalyshWorkList().Item(creator);
    return design ? DesignObjectCaption(*design) : std::to_string(creator);
}

} // namespace

// The steps are collected from the item up to the root, then written from the end so the root
// comes first. With 20 steps, i 0..3 writes steps[19..16], then " > ..." is added, i jumps to 8
// and steps[11..0] follow. A null origin gives the empty text.
std::string OriginChainText(const OriginNode* origin) {
    std::vector<std::string> steps;
    for (const OriginNode* node = origin; node != nullptr; node = node->parent.get())
        steps.push_back(KindTable(node->kind) + " " + std::to_string(node->recid));
    std::string text;
    const std::size_t count = steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (count > kChainHead + kChainTail && i == kChainHead) {
            text += " > ...";
            // This skips to the last kChainTail steps. The loop's ++i is bypassed here, so
            // steps[kChainTail - 1] is the next one written.
            i = count - kChainTail;
        }
        // The separator also follows " > ...", because the text is no longer empty at that point.
        if (!text.empty())
            text += " > ";
        text += steps[count - 1 - i];
    }
    return text;
}

std::shared_ptr<const OriginNode> GuardAppend(const AnalyshClass& parent, std::uint8_t kind,
                                              std::int32_t recid) {
    EngineGuard& guard = Engine().Guard;
    // A stopped run appends nothing more and shows no further message.
    if (guard.stopped)
        return nullptr;
    auto node = std::make_shared<OriginNode>();
    node->kind = kind;
    node->recid = recid;
    // A parent with no kept chain, such as the design object itself, makes the new node a root at
    // depth 0.
    if (auto found = guard.origins.find(&parent); found != guard.origins.end()) {
        node->parent = found->second;
        node->depth = found->second->depth + 1;
    }
    // The count goes up before the bounds are checked, so an append that trips a bound is counted
    // too. The key is the parent's Creator, so all descendants of a design object share one count.
    const std::int32_t appended = ++guard.appendsPerObject[parent.Creator];
    if (node->depth >= kMaxDerivationDepth) {
        StopRun("Η ανάλυση διακόπηκε: ο κατάλογος έχει κυκλική δομή στο αντικείμενο " +
                DesignObjectText(parent.Creator) + ".\rΑλυσίδα: " + OriginChainText(node.get()));
        return nullptr;
    }
    // The count is compared after being raised, so the 100001st append below one design object
    // stops the run.
    if (appended > kMaxItemsPerDesignObject) {
        StopRun("Η ανάλυση διακόπηκε: το αντικείμενο " + DesignObjectText(parent.Creator) +
                " δίνει περισσότερες από " + std::to_string(kMaxItemsPerDesignObject) +
                " γραμμές.\rΑλυσίδα: " + OriginChainText(node.get()));
        return nullptr;
    }
    return node;
}

void GuardKeep(const AnalyshClass& item, std::shared_ptr<const OriginNode> origin) {
    Engine().Guard.origins[&item] = std::move(origin);
}

void GuardForget(const AnalyshClass& item) {
    Engine().Guard.origins.erase(&item);
}

void StopRun(const std::string& message) {
    EngineGuard& guard = Engine().Guard;
    // Only the first stop of a run shows its message.
    if (guard.stopped)
        return;
    guard.stopped = true;
    Ui().MsgBox(message, MsgButtons::Ok, "");
}

void StopRunAtOrigin(std::int32_t creator, const OriginNode* origin, const std::string& fault) {
    StopRun("Η ανάλυση διακόπηκε: " + fault + " στο αντικείμενο " + DesignObjectText(creator) +
            ".\rΑλυσίδα: " + OriginChainText(origin));
}

bool RunStopped() {
    return Engine().Guard.stopped;
}

void ResetGuard() {
    // Replaces the whole guard: chains, per-object counts and the stopped flag.
    Engine().Guard = EngineGuard{};
}

} // namespace analysis
