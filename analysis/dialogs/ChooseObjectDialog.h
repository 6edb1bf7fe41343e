#pragma once
// The item-register browser as the analysis asks it, through one interface (as the other
// dialogs of the analysis), so that tests and the stand-in host's headless mode can answer it
// from a script. QtChooseObjectDialog shows the form VordChooseObject; ScriptedChooseObjectDialog
// takes the answer from the dialog queue of the current ScriptedUi.
//
// The browser needs the catalogue database of the analysis open (CatalogueDb) and the current
// catalogue known (CurrentCatalogue).
#include <optional>
#include <string>

#include "platform/db/Recordset.h"

namespace analysis {

// What the caller reads once the browser has hidden itself.
struct ChooseObjectAnswer {
    std::string Tag;                 // "ΟΚ" (Greek capitals) or "CANCEL"
    std::optional<morvi::Recordset> retres; // the TIMOBJ rows of the leaf shown last, current row first
};

class ChooseObjectDialog {
public:
    virtual ~ChooseObjectDialog() = default;
    virtual ChooseObjectAnswer ChooseObject() = 0;
};

// The browser of this library. Unless one was set, the Qt form when a QApplication exists, else
// the scripted one.
ChooseObjectDialog& ChooseObjectDialogs();
// Puts a browser in place (not owned; it must outlive its use); nullptr goes back to the default.
void SetChooseObjectDialog(ChooseObjectDialog* dialog);
// Back to the default, with a fresh record for the scripted default.
void ResetChooseObjectDialog();

// Asks the browser and gives the rows of the object chosen, its current row the chosen one; or
// nothing when the browser answered "CANCEL" (or gave no rows).
std::optional<morvi::Recordset> ChooseRegisterObject();

} // namespace analysis
