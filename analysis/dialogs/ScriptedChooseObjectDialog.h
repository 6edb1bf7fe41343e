#pragma once
// The item-register browser answered from the session's queue through the installed ui
// (UiService.h), for tests and the headless mode. The answer for "VordChooseObject" carries the
// tag and, unless the tag is "CANCEL", the chosen register object in the value "ID_TIMOBJ"; the
// values "LastModelId", "LastTypeId" and "LastColourId", when given, are stored as the browser
// would store the entries chosen. Without an answer the browser counts as left with "CANCEL".
// The tag is "ΟΚ" (Greek capitals, as "Επιλογή" gives it) or "CANCEL"; an answer with another
// tag, a value for another control, or a value that is no number (an id that a 16-bit integer
// cannot hold, for the three remembered ids) is refused: it counts as left with "CANCEL", stores
// nothing, and carries a failure text in Failures() and in the session's record.
// Each showing is recorded, as the other scripted dialogs record theirs, with the remembered
// ids its lists open on ("LastModelId", "LastTypeId", "LastColourId").
#include "analysis/dialogs/ChooseObjectDialog.h"
#include "platform/ui/ScriptedForms.h"

#include <vector>

namespace analysis {

class ScriptedChooseObjectDialog : public ChooseObjectDialog, public morvi::ScriptedForms {
public:
    ChooseObjectAnswer ChooseObject() override;

    // How many times the browser was asked.
    int TimesShown() const { return static_cast<int>(Record().size()); }
};

} // namespace analysis
