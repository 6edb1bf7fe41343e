#pragma once
// The questions of VordDialogs.h as real Qt forms, each shown modally over the active window.
#include "VordDialogs.h"
#include "VordItemNotFound.h"

class QtVordDialogs : public VordDialogs {
public:
    std::optional<ProdPathAnswer> ChooseNewProdPath(const ProdPathQuestion& question) override;
    std::optional<ItemNotFoundAnswer> ItemNotFound(std::int32_t currentIndex, Recordset& candidates,
                                                   std::int16_t reason) override;
    std::optional<SVordSelectionAnswer> SVordSelection(std::int32_t currentIndex, Recordset& items,
                                                       std::string_view remembered,
                                                       int frequency) override;

    // The item-register browser that the recipe choice opens (VordItemNotFound); the form's
    // default when none is set.
    void SetRegisterBrowser(VordItemNotFound::RegisterBrowser browser) {
        browser_ = std::move(browser);
    }

private:
    VordItemNotFound::RegisterBrowser browser_;
};
