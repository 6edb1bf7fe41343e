#pragma once
// The analysis dialogs as real Qt forms, each shown modally over the active window.
#include "analysis/foundation/AnalysisDialogs.h"

namespace analysis {

class QtAnalysisDialogs : public AnalysisDialogs {
public:
    std::optional<std::string> ParamDefine(const std::string& name,
                                           const std::string& value) override;
    std::optional<CatalogueChoiceAnswer> ChooseCatalogue(const CatalogueChoiceList& list) override;
    std::optional<std::string> ShowOlderAnalysh() override;
    std::optional<std::string>
    DefineSettings(const std::vector<VordParamSetting>& askOnceParameters,
                   const std::string& timUid) override;
};

} // namespace analysis
