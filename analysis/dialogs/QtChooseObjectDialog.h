#pragma once
// The item-register browser as the real form VordChooseObject, shown modally over the active
// window.
#include "ChooseObjectDialog.h"

class QtChooseObjectDialog : public ChooseObjectDialog {
public:
    ChooseObjectAnswer ChooseObject() override;
};
