#pragma once
// The questions the analysis engine asks through the dialogs of this folder, behind one
// interface so that tests and the stand-in host's headless mode can answer them from a script
// (the analysis' other dialogs are in analysis/foundation/AnalysisDialogs.h, its message and
// input boxes in UiService.h). The plug-in's root installs the side it runs with: QtVordDialogs
// (forms/) shows the real forms; ScriptedVordDialogs takes the answers the installed ui gives
// from the session's queue.
//
// Each question names the work item being processed (AnalCurrentIndex) in the work list of
// Analysis(); the dialogs find the design object to show from it. An answer is nothing when
// nobody answered the question (a scripted session without an answer queued for it).
#include "analysis/dialogs/ProdSpecTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

// VordChooseNewProdPath: the production specification of a sub-object.
struct ProdPathQuestion {
    std::int32_t currentIndex = 0;    // its creator is the design object shown
    std::vector<ProdSpecNode> nodes;  // Tree1, as ProdSpecTreeNodes gives them
    std::string subObject;            // Label3
    bool disableNextOrderSet = false; // Option1(4) disabled
    bool askEveryTime = false;        // Option1(2) chosen and all three disabled
};
// Tag "" and no key is no choice: the tree offered no colour leaf (the form is then never
// shown) or the form was closed without one. The chooser answers then as for no offered row.
struct ProdPathAnswer {
    std::string tag;         // "OK", or "" for no choice
    std::string selectedKey; // key of the selected node (a colour key)
    int frequency = 0;       // QuestionFrequency
};

// VordItemNotFound: the recipe of a design object without exactly one register object.
struct ItemNotFoundAnswer {
    std::string tag;  // "SELECID" n, "SPECIAL" or "TIMOKID" id
    std::string note; // Text1: the note of a special construction
};

// VordSVORDSelection: the items of a sub-structure.
struct SVordSelectionAnswer {
    std::string tag;   // always empty
    std::string ticks; // one "1" or "0" per item row
    int frequency = 0; // QuestionFrequency, the sub-structure's new question type
};

class VordDialogs {
public:
    virtual ~VordDialogs() = default;

    virtual std::optional<ProdPathAnswer> ChooseNewProdPath(const ProdPathQuestion& question) = 0;

    // `candidates`: the TIMOBJ rows with a complete record count (any position); `reason`: an
    // ItemNotFoundReason. The design object shown is the work item at currentIndex.
    virtual std::optional<ItemNotFoundAnswer>
    ItemNotFound(std::int32_t currentIndex, morvi::Recordset& candidates, std::int16_t reason) = 0;

    // `items`: the sub-structure's SVORD_ITEM rows; the sub-structure is the work item at
    // currentIndex. `remembered` presets the ticks; `frequency` is the option chosen at opening
    // (the sub-structure's question type).
    virtual std::optional<SVordSelectionAnswer> SVordSelection(std::int32_t currentIndex,
                                                               morvi::Recordset& items,
                                                               std::string_view remembered,
                                                               int frequency) = 0;
};

// The dialogs installed in this library; while none are, the scripted side, which asks the
// installed ui for its answers (so that, with no ui either, a question fails at once).
VordDialogs& VordDialogService();
// Installs dialogs (not owned; they must outlive their use); nullptr takes them away.
void SetVordDialogs(VordDialogs* dialogs);
// Takes the installed dialogs away.
void ResetVordDialogs();

} // namespace analysis
