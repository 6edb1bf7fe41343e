/*
 * Creates a new wardrobe: it clears the doors flag, starts fresh designer data and runs the design
 * dialogs. It then writes the design into its buffer, fills the current record, builds its nodes
 * and adds it to the host.
 */
#include "wardrobe/plugin/XObjCreateNew.h"

#include "common/HostCommands.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/plugin/DesignBuffer.h"
#include "wardrobe/plugin/DesignDialogs.h"
#include "wardrobe/plugin/NodeAssembly.h"
#include "wardrobe/plugin/ReleaseDesign.h"
#include "wardrobe/plugin/WardrobeRecord.h"

namespace wardrobe {

std::int32_t XObjCreateNew() {
    ShowDoorsFlag() = std::int32_t{0};
    InitDesignerData();
    if (!RunDesignDialogs(false))
        return 1;
    const DesignBuffer buffer;
    // When the buffer was not saved, the nodes built so far are destroyed and the design is
    // released, so nothing reaches the host.
    if (!buffer.Saved()) {
        DestroyAllObjNodes();
        ReleaseDesign();
        return 1;
    }
    morvi::HostObjRecord& record = CurrentObjRecord();
    FillNewRecord(record);
    AssembleObjectNodes(record);
    record.SetObjAttr(kWardrobeObjAttr);
    morvi::HostCmd5AddObject(record);
    ReleaseDesign();
    return 0;
}

} // namespace wardrobe
