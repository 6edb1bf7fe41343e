#pragma once
// The output windows as real forms: StockValueChooser, OutputFolderChooser, the report viewers
// and the output chooser VordPrnFrm.
#include "analysis/outputs/OutputDialogs.h"

namespace analysis {

class QtOutputDialogs : public OutputDialogs {
public:
    std::optional<int> StockValueChooser(const std::string& caption, const std::string& prompt,
                                         const std::vector<std::string>& values) override;
    std::optional<std::string> OutputFolderChooser(const std::string& folder) override;
    void ShowReport(const std::string& viewer, const std::string& caption,
                    const morvi::ReportDocument& report) override;
    void OutputChooser() override;
};

} // namespace analysis
