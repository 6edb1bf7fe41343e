#pragma once
// The item-register browser answered from the dialog queue of the current ScriptedUi
// (UiService.h), for tests and the headless mode. The answer for "VordChooseObject" carries the
// tag and, unless the tag is "CANCEL", the chosen register object in the value "ID_TIMOBJ"; the
// values "LastModelId", "LastTypeId" and "LastColourId", when given, are stored as the browser
// would store the entries chosen. Without an answer the browser counts as left with "CANCEL".
// Each showing is recorded, as the other scripted dialogs record theirs, with the remembered
// ids its lists open on ("LastModelId", "LastTypeId", "LastColourId").
#include "analysis/dialogs/ChooseObjectDialog.h"
#include "analysis/foundation/ScriptedAnalysisDialogs.h"

#include <vector>

namespace analysis {

class ScriptedChooseObjectDialog : public ChooseObjectDialog {
public:
    ChooseObjectAnswer ChooseObject() override;

    const std::vector<ShownDialog>& Record() const { return record_; }
    // How many times the browser was asked.
    int TimesShown() const { return static_cast<int>(record_.size()); }

private:
    std::vector<ShownDialog> record_;
};

} // namespace analysis
