/*
 * Reads a stored wardrobe back from the host's record and either edits it or reloads it.
 * XObjImport keeps the record address, copies the record into the current one and loads the design
 * from the record's buffer. It then passes control to Edit, which reruns the dialogs and replaces
 * the host object, or to Load, which rebuilds the nodes under a progress window and copies the
 * record back into the host's memory.
 */
#include "wardrobe/plugin/XObjImport.h"

#include <string>

#include "common/CatalogueLookups.h"
#include "common/HostCommands.h"
#include "common/NamedWardrobe.h"
#include "common/TransValueStream.h"
#include "wardrobe/model/DesignStream.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/plugin/DLLMain.h"
#include "wardrobe/plugin/DesignBuffer.h"
#include "wardrobe/plugin/DesignDialogs.h"
#include "wardrobe/plugin/NodeAssembly.h"
#include "wardrobe/plugin/ReleaseDesign.h"
#include "wardrobe/plugin/WardrobeDialogs.h"
#include "wardrobe/plugin/WardrobeRecord.h"

namespace wardrobe {

using morvi::HostObjRecord;

namespace {

constexpr std::int32_t kEditResult = 1;
constexpr std::int32_t kLoadResult = 0;

// ProgressFlag is -1 while the progress window builds the nodes, on every way out.
class ReloadProgress {
public:
    // The constructor sets the flag and the destructor clears it, so ProgressFlag returns to 0
    // even if ReloadNodes throws.
    ReloadProgress() { EditorState().ProgressFlag = -1; }
    ~ReloadProgress() { EditorState().ProgressFlag = 0; }
    ReloadProgress(const ReloadProgress&) = delete;
    ReloadProgress& operator=(const ReloadProgress&) = delete;
};

// Every path answers kEditResult, whether the object was replaced, the dialogs were left or the
// buffer was not saved.
std::int32_t Edit(HostObjRecord& record) {
    if (!RunDesignDialogs(true))
        return kEditResult;
    const DesignBuffer buffer;
    if (!buffer.Saved()) {
        DestroyAllObjNodes();
        ReleaseDesign();
        return kEditResult;
    }
    FillEditedRecord(record);
    AssembleObjectNodes(record);
    morvi::HostCmd10ReplaceObject(record);
    ReleaseDesign();
    return kEditResult;
}

std::int32_t Load(HostObjRecord& record, void* hostAddress) {
    {
        const ReloadProgress progress;
        CurrentWardrobeDialogs().ReloadNodes(WardrobeTitle(record.DimZ(), record.DimX()),
                                             DesignObjects().Count());
    }
    AssembleObjectNodes(record);
    // The catalogue id and depth are overwritten after assembly and before the record is copied to
    // the host's address.
    record.SetCatalogueId(morvi::CurrentCatalogue().TIM_ID);
    record.SetDimY(kWardrobeDepth);
    record.CopyTo(hostAddress);
    ReleaseDesign();
    return kLoadResult;
}

} // namespace

void* KeepHostRecordAddr(std::intptr_t address) {
    // The address is stored as decimal text and parsed back with stoll. For example, 140000
    // becomes "140000" and then 140000 again, so the pointer returned is the address passed in.
    InterfaceState().HostRecordAddr = std::to_string(address);
    return reinterpret_cast<void*>( // NOLINT(performance-no-int-to-ptr): the host passes an address
        std::stoll(InterfaceState().HostRecordAddr));
}

bool LoadRecordDesign(const HostObjRecord& record, std::string_view outcome) {
    InitDesignerData();
    // InitDesignerData runs first. Only the record's buffer handle is then given to the value
    // stream before reading.
    morvi::TransValueStream().TransBufferHandle = record.BufHandle();
    return LoadDesignFromBuffer(outcome);
}

std::int32_t XObjImport(std::intptr_t address, ImportMode mode) {
    void* hostAddress = KeepHostRecordAddr(address);
    HostObjRecord& record = CurrentObjRecord();
    record = HostObjRecord::FromAddress(hostAddress);
    const std::string outcome =
        morvi::NamedWardrobe(record) +
        (mode == ImportMode::Edit ? " δεν ανοίγει για επεξεργασία." : " δεν επαναφορτώνεται.");
    if (!LoadRecordDesign(record, outcome))
        return mode == ImportMode::Edit ? kEditResult : kLoadResult;
    if (mode == ImportMode::Edit)
        return Edit(record);
    return Load(record, hostAddress);
}

} // namespace wardrobe
