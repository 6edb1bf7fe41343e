#pragma once
// The item-register browser as the real form VordChooseObject, shown modally over the active
// window.
#include "analysis/dialogs/ChooseObjectDialog.h"

namespace analysis {

class QtChooseObjectDialog : public ChooseObjectDialog {
public:
    ChooseObjectAnswer ChooseObject() override;
};

} // namespace analysis
