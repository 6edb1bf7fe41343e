#pragma once
// The analysis plug-in's own dialogs, asked through one interface so that tests and the
// stand-in host's headless mode can answer them from a script (the message and input boxes go
// through UiService.h). The plug-in's root installs the side it runs with: QtAnalysisDialogs
// (forms/) shows the real forms; ScriptedAnalysisDialogs takes the answers the installed ui
// gives from the session's queue.
//
// An answer is nothing when nobody answered the dialog (a scripted session without an answer
// queued for it, or with one the form could not have given); the dialog then changed nothing.
#include <optional>
#include <string>
#include <vector>

#include "analysis/foundation/CatalogueChoiceList.h"
#include "analysis/foundation/RegistrySettings.h"

namespace analysis {

class AnalysisDialogs {
public:
    virtual ~AnalysisDialogs() = default;

    // DParamDefineFrm: shows the parameter's name in Label2 and `value` in Text1, and gives
    // Text1 once the dialog has hidden itself.
    virtual std::optional<std::string> ParamDefine(const std::string& name,
                                                   const std::string& value) = 0;

    // ChooseCat2Analyse on the catalogues of `list` (as LoadCatalogueChoice filled it): Tag "OK"
    // with the chosen catalogue's 36-character TIM_UID, or "CANCEL" with "NOT_FOUND". A single
    // catalogue in List1 is taken and an empty List1 answers "CANCEL" without asking anybody.
    virtual std::optional<CatalogueChoiceAnswer>
    ChooseCatalogue(const CatalogueChoiceList& list) = 0;

    // VordShowOlderAnalysh: "DOLAST" (show the stored analysis) or "DOAGAIN" (analyse anew);
    // empty when the form was closed from outside without an answer.
    virtual std::optional<std::string> ShowOlderAnalysh() = 0;

    // DefSettings for the catalogue of unique id timUid, listing `askOnceParameters` (name and
    // catalogue default) with their stored values and ProfitPercent in Text1. "Οκ" stores the
    // new values and takes the profit percentage typed; "Άκυρο" keeps both as they were;
    // "Ακύρωση Προεπιλογών" clears the answers kept for all orders, whichever button follows.
    // Gives the Tag: "" after "Οκ", "CANCEL" after "Άκυρο".
    virtual std::optional<std::string>
    DefineSettings(const std::vector<VordParamSetting>& askOnceParameters,
                   const std::string& timUid) = 0;
};

// The dialogs installed in this library; while none are, the scripted side, which asks the
// installed ui for its answers (so that, with no ui either, a dialog fails at once).
AnalysisDialogs& Dialogs();
// Installs dialogs (not owned; they must outlive their use); nullptr takes them away.
void SetDialogs(AnalysisDialogs* dialogs);
// Takes the installed dialogs away.
void ResetDialogs();

} // namespace analysis
