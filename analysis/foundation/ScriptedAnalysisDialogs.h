#pragma once
// The analysis dialogs answered from the session's queue through the installed ui
// (UiService.h), for tests and the headless mode. Each dialog takes the next queued answer for
// its form's name; what each form showed is recorded here, in order (ScriptedForms.h).
//
// Answers (ScriptedDialogAnswer: tag and values by control name):
//   DParamDefineFrm       value "Text1" (default: the value shown); no tag.
//   ChooseCat2Analyse     tag "OK" with value "List1", the TIM_UID of a catalogue in List1
//                         (default: List1's first item, selected at opening), or tag "CANCEL".
//                         No answer is taken when List1 has one item or none: the form answers
//                         by itself.
//   VordShowOlderAnalysh  tag "DOLAST" or "DOAGAIN" (the choice of Option1 is the tag).
//   DefSettings           tag "" ("Οκ") or "CANCEL" ("Άκυρο"); values "Text1" (the profit
//                         percentage; default as shown), "Spread1" (the new values, one line per
//                         grid row; default: the values at opening) and "Command2" ("1" when
//                         "Ακύρωση Προεπιλογών" was clicked first; default "0").
// An answer the form could not give (a tag or a control the form does not have, a catalogue not
// in List1, a grid of another length, a Command2 other than "1" or "0") is refused: it gets
// nothing and changes nothing, with a failure text in Failures() and in the session's record.
#include "analysis/foundation/AnalysisDialogs.h"
#include "platform/ui/ScriptedForms.h"

#include <string>
#include <vector>

namespace analysis {

class ScriptedAnalysisDialogs : public AnalysisDialogs, public morvi::ScriptedForms {
public:
    std::optional<std::string> ParamDefine(const std::string& name,
                                           const std::string& value) override;
    std::optional<CatalogueChoiceAnswer> ChooseCatalogue(const CatalogueChoiceList& list) override;
    std::optional<std::string> ShowOlderAnalysh() override;
    std::optional<std::string>
    DefineSettings(const std::vector<VordParamSetting>& askOnceParameters,
                   const std::string& timUid) override;

    // Record() gives what each form showed: its controls by name (List1, List2 one line per item
    // as the catalogue's trimmed TIM_UID, a tab and the item's text; Spread1 one line per row as
    // the parameter's name, a tab and its value at opening).
};

} // namespace analysis
