#pragma once
// The questions of VordDialogs.h as real Qt forms, each shown modally over the active window.
#include "analysis/dialogs/VordDialogs.h"

namespace analysis {

class QtVordDialogs : public VordDialogs {
public:
    std::optional<ProdPathAnswer> ChooseNewProdPath(const ProdPathQuestion& question) override;
    std::optional<ItemNotFoundAnswer> ItemNotFound(std::int32_t currentIndex,
                                                   morvi::Recordset& candidates,
                                                   std::int16_t reason) override;
    std::optional<SVordSelectionAnswer> SVordSelection(std::int32_t currentIndex,
                                                       morvi::Recordset& items,
                                                       std::string_view remembered,
                                                       int frequency) override;
};

} // namespace analysis
