#pragma once
// The analysis dialogs answered from the dialog queue of the current ScriptedUi (UiService.h),
// for tests and the headless mode. Each dialog takes the next queued answer for its name; the
// answer's values are the controls the dialog reads back ("Text1" of DParamDefineFrm). What
// each dialog showed is recorded here, in order.
#include "AnalysisDialogs.h"

#include <map>
#include <string>
#include <vector>

struct ShownDialog {
    std::string dialog;                        // the form's name
    std::map<std::string, std::string> values; // controls as the caller set them
};

class ScriptedAnalysisDialogs : public AnalysisDialogs {
public:
    std::optional<std::string> ParamDefine(const std::string& name,
                                           const std::string& value) override;

    const std::vector<ShownDialog>& Record() const { return record_; }
    void Clear() { record_.clear(); }

private:
    std::vector<ShownDialog> record_;
};
