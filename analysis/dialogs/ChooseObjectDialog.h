#pragma once
// The item-register browser as the analysis asks it, through one interface (as the other
// dialogs of the analysis), so that tests and the stand-in host's headless mode can answer it
// from a script. The plug-in's root installs the side it runs with: QtChooseObjectDialog
// (forms/) shows the form VordChooseObject; ScriptedChooseObjectDialog takes the answer the
// installed ui gives from the session's queue.
//
// The browser needs the catalogue database of the analysis open (CatalogueDb) and the current
// catalogue known (CurrentCatalogue).
#include <optional>
#include <string>

#include "platform/db/Recordset.h"

namespace analysis {

// What the caller reads once the browser has hidden itself.
struct ChooseObjectAnswer {
    std::string Tag; // "ΟΚ" (Greek capitals) or "CANCEL"
    std::optional<morvi::Recordset>
        retres; // the TIMOBJ rows of the leaf shown last, current row first
};

class ChooseObjectDialog {
public:
    virtual ~ChooseObjectDialog() = default;
    virtual ChooseObjectAnswer ChooseObject() = 0;
};

// The browser installed in this library; while none is, the scripted side, which asks the
// installed ui for its answer (so that, with no ui either, the question fails at once).
ChooseObjectDialog& ChooseObjectDialogs();
// Installs a browser (not owned; it must outlive its use); nullptr takes it away.
void SetChooseObjectDialog(ChooseObjectDialog* dialog);
// Takes the installed browser away.
void ResetChooseObjectDialog();

// Asks the browser and gives the rows of the object chosen, its current row the chosen one; or
// nothing when the browser answered "CANCEL" (or gave no rows).
std::optional<morvi::Recordset> ChooseRegisterObject();

} // namespace analysis
