#pragma once
// The Qt side of the analysis window: Vord_ShowOneObjAnalysh shown modally over the dialogs'
// owner window.
#include "analysis/window/AnalysisWindowDialog.h"

namespace analysis {

class QtAnalysisWindow : public analysis::AnalysisWindowDialog {
public:
    void Show(analysis::ShowOneObjAnalysh& window) override;
};

} // namespace analysis
