/*
 * Loads a stored wardrobe's design from the host record at the given address and writes its parts
 * to the print database through ExportTimObjs. A failed export is reported in a box that carries
 * the error text.
 */
#include "wardrobe/plugin/XObjExport2Vord.h"

#include <string>

#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"
#include "wardrobe/generator/ExportTimObjs.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/plugin/ReleaseDesign.h"
#include "wardrobe/plugin/XObjImport.h"

namespace wardrobe {

using morvi::HostObjRecord;

bool XObjExport2Vord(std::intptr_t address, std::int16_t clearfl) {
    HostObjRecord& record = CurrentObjRecord();
    record = HostObjRecord::FromAddress(KeepHostRecordAddr(address));
    // When the stream cannot be read, the loader's own message is the only report, and false is
    // returned at once.
    if (!LoadRecordDesign(record))
        return false;
    std::string error;
    const bool exported = ExportTimObjs(clearfl, &error);
    // The design is released before the result is checked, so it is freed whether or not the
    // export succeeded.
    ReleaseDesign();
    if (!exported)
        morvi::Ui().MsgBox("Σφάλμα: Τα τμήματα της ντουλάπας δεν γράφτηκαν στη βάση εκτυπώσεων.\r" +
                               morvi::CapitalizeFirst(error),
                           morvi::MsgButtons::Ok, "");
    return exported;
}

} // namespace wardrobe
