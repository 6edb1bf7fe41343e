/*
 * Builds the host 3D node of one design part and, on request, its display list. Create3DObjNode
 * checks the code and sizes before touching the host, writes D3d and DrawDim onto the part, then
 * calls the host in a fixed order: product codes, construction parameters, the node, release of
 * the parameters, materials. Each host call that takes the working object record goes through
 * WithRecord, which hands the host a copy of the record's bytes and stores back what the host
 * wrote, so each later call sees the earlier calls' changes.
 */
#include "wardrobe/model/Create3DObjNode.h"

#include <stdexcept>

#include "platform/numbers/NumberText.h"
#include "platform/scene/Host3D.h"
#include "platform/scene/Scene.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/FramedDoorNode.h"
#include "wardrobe/model/HostCall.h"

namespace wardrobe {

using morvi::HostObjRecord;
using morvi::ToInteger16;
namespace {

constexpr double kFramedDoorMaterial = 3;
constexpr double kMdfDoorMaterial = 4;

// Narrows the code's number to 16 bits; a value ToInteger16 cannot give throws overflow_error
// naming the code, so a bad code stops the build before any host call.
std::int16_t Code16(const Variant& code) {
    auto value = ToInteger16(code.Number());
    if (!value)
        throw std::overflow_error("Υπερχείλιση: ο τρισδιάστατος κωδικός " + code.Display() +
                                  " δεν είναι αριθμός 16 bit");
    return *value;
}

// A host call that takes the working record: it gets a fresh copy of the record's bytes, and
// what the host writes into the copy goes back into the record.
template <class Call> std::int32_t WithRecord(Call call) {
    HostObjRecord& record = CurrentObjRecord();
    HostObjRecord::Bytes copy = record.RawBytes();
    std::int32_t result = call(copy.data());
    // Rebuilding the record from the copy keeps what the host wrote; without it the next call
    // would get the record as it was before this one.
    record = HostObjRecord(copy);
    return result;
}

} // namespace

std::int32_t Create3DObjNode(std::int32_t key, const Variant& code, float /*x*/, float /*y*/,
                             float /*z*/, float l, float w, float h, float st,
                             std::int32_t makeList) {
    BRMOBJ& part = DesignObjects().Item(key);
    const std::int16_t passed = Code16(code);
    CheckHostSizes({l, w, h, st});
    // The door case is decided by the code passed, not by the part's own D3d or ObjType.
    const bool door = code == DoorNodeCode();
    part.D3d = passed;
    part.DrawDim = {l, w, h, st};
    // A door whose tmModel is 4 is built with kMdfDoorNodeCode, while D3d above still records the
    // code passed.
    const std::int16_t built =
        door && part.tmModel == Variant(kMdfDoorMaterial) ? kMdfDoorNodeCode : passed;
    morvi::Host3D& host = morvi::CurrentHost3D();
    const Prodset codes = part.ProdInfo;
    WithRecord([&](void* record) {
        return host.Call_T3dSetCurMdCtCl(record, codes.st, codes.Md, codes.CT, codes.cl);
    });
    std::int32_t params =
        WithRecord([&](void* record) { return host.Call_PrepareQRMParams(record, built); });
    host.qmtApplyQRMParams(params);
    // A door whose tmModel is 3 takes the framed-door builder instead of CreateBox; both get the
    // same sizes, and the built code applies only to the box.
    std::int32_t node = door && part.tmModel == Variant(kFramedDoorMaterial)
                            ? CreateFramedDoorNode(l, w, h, st)
                            : CreateBox(built, l, w, h, st);
    // The parameters are released only after the node exists, and materials go on last, once the
    // node is there to take them.
    WithRecord([&](void* record) { return host.Call_DestroyQRMParams(record, params); });
    WithRecord([&](void* record) { return host.Call_ApplyMaterialsToNode(record, node); });
    if (makeList != 0) {
        // The list is numbered by the part's key and drawn in the view scene, which is made
        // current first.
        host.OGL_MakeCurrent(morvi::kViewScene);
        host.OGL_NewList(key);
        host.Ogl3dDrawNode(node);
        host.OGL_EndList();
    }
    return node;
}

} // namespace wardrobe
