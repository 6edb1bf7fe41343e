#pragma once
// The questions of VordDialogs.h answered from the session's queue through the installed ui
// (UiService.h), for tests and the headless mode. Each question takes the next queued answer
// for its form's name; what each form would have shown is recorded here, in order
// (ScriptedForms.h).
//
// Answers (ScriptedDialogAnswer: tag and values by control name):
//   VordChooseNewProdPath  values "Tree1" (the selected node's key, a colour key of the tree)
//                          and "Option1" (frequency; default: the option on at opening);
//                          tag "OK", the form's only one (none counts as "OK").
//   VordItemNotFound       tag "SELECID" n (a listed line), "SPECIAL" or "TIMOKID" id (a Long);
//                          value "Text1" (the note; default "Σημείωση :", cut to 30 characters).
//   VordSVORDSelection     values "Spread1" (one "1"/"0" per item row; default: the remembered
//                          ticks) and "Option1" (frequency; default: the one given); no tag.
// An answer the form could not give (a tag or a control the form does not have, a key that is
// no colour leaf, a disabled option, a line that is not listed, ticks of another length) is
// refused: it gets nothing, with a failure text in Failures() and in the session's record.
#include "analysis/dialogs/VordDialogs.h"
#include "platform/ui/ScriptedForms.h"

#include <string>
#include <vector>

namespace analysis {

class ScriptedVordDialogs : public VordDialogs, public morvi::ScriptedForms {
public:
    std::optional<ProdPathAnswer> ChooseNewProdPath(const ProdPathQuestion& question) override;
    std::optional<ItemNotFoundAnswer> ItemNotFound(std::int32_t currentIndex,
                                                   morvi::Recordset& candidates,
                                                   std::int16_t reason) override;
    std::optional<SVordSelectionAnswer> SVordSelection(std::int32_t currentIndex,
                                                       morvi::Recordset& items,
                                                       std::string_view remembered,
                                                       int frequency) override;

    // Record() gives what each form showed: its controls by name (Tree1, List1 and Spread1 one
    // line per node, list line or grid row; a grid row as kind, a tab, description).
};

} // namespace analysis
