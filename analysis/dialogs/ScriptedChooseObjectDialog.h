#pragma once
// The item-register browser answered from the dialog queue of the current ScriptedUi
// (UiService.h), for tests and the headless mode. The answer for "VordChooseObject" carries the
// tag and, unless the tag is "CANCEL", the chosen register object in the value "ID_TIMOBJ"; the
// values "LastModelId", "LastTypeId" and "LastColourId", when given, are stored as the browser
// would store the entries chosen. Without an answer the browser counts as left with "CANCEL".
#include "ChooseObjectDialog.h"

class ScriptedChooseObjectDialog : public ChooseObjectDialog {
public:
    ChooseObjectAnswer ChooseObject() override;

    // How many times the browser was asked.
    int TimesShown() const { return shown_; }

private:
    int shown_ = 0;
};
