/*
 * Draws a part by loading the identity matrix, applying its placement and replaying a display
 * list, in the view scene, the pick scene or both. BuildSelectionLists records one highlight list
 * per group member with a node. DrawObj with all set replays those lists, so it shows the group as
 * last built.
 */
#include "wardrobe/model/DrawObj.h"

#include "platform/scene/Host3D.h"
#include "platform/scene/Scene.h"
#include "wardrobe/model/ApplyObjPlacement.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/HostCall.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace wardrobe {
namespace {

constexpr std::int32_t kSelectionBoxCode = 1249;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 65280;

// Packs r into the low byte, then g, then b. Rgb(255, 128, 128) is 255 + 32768 + 8388608 =
// 8421631; kRed and kGreen are Rgb(255, 0, 0) and Rgb(0, 255, 0).
constexpr std::int32_t Rgb(std::int32_t r, std::int32_t g, std::int32_t b) {
    return r + 256 * g + 65536 * b;
}

// Slot 1 gives list 30000 and slot 3 gives 30002.
std::int32_t HighlightList(std::int32_t slot) {
    return kFirstGroupList + slot - 1;
}

void DrawPlaced(morvi::Host3D& host, std::int32_t key, std::int32_t list) {
    // Resetting first keeps placements from piling up across the parts drawn one after another.
    host.OGL_LoadIdentity();
    ApplyObjPlacement(key);
    host.OGL_CallList(list);
}

} // namespace

std::int32_t ViewColour(std::int16_t objType) {
    using namespace ObjTypeCodes;
    switch (objType) {
    case Door:
        return Rgb(255, 128, 128);
    case EndUpright:
    case MiddleUpright:
    case BottomPanel:
    case BackPanel:
    case BaseCrossStrip:
    case BaseStrip:
    case AccordionStrip:
    case SlidingLath:
        return Rgb(201, 174, 148);
    case AluHandle:
    case NarrowAluHandle:
    case Knob:
        return Rgb(255, 0, 0);
    case DrawerUnitTop:
    case Shelf:
    case DrawerUnit3S45:
        return Rgb(28, 155, 28);
    default:
        return Rgb(150, 150, 150);
    }
}

std::int32_t PickColour(std::int32_t key) {
    // Key 7 is drawn in colour 70.
    return 10 * key;
}

void DrawObj(std::int32_t key, std::int32_t mode, bool all) {
    morvi::Host3D& host = morvi::CurrentHost3D();
    if (mode == kDrawView || mode == kDrawBoth) {
        host.OGL_MakeCurrent(morvi::kViewScene);
        if (!all) {
            host.Ogl_SetColor(ViewColour(DesignObjects().Item(key).ObjType));
            DrawPlaced(host, key, key);
        } else {
            // Members with no node are skipped, matching BuildSelectionLists, which records no
            // list for them.
            const SelectionGroup& group = wardrobe::GroupList();
            for (std::int32_t slot = 1; slot <= group.Count(); ++slot) {
                std::int32_t member = group.Slot(slot);
                if (DesignObjects().Item(member).LPNODEDATA > 0)
                    DrawPlaced(host, member, HighlightList(slot));
            }
        }
    }
    // A group highlight is never drawn into the pick scene.
    if ((mode == kDrawPick || mode == kDrawBoth) && !all) {
        host.OGL_MakeCurrent(morvi::kPickScene);
        host.Ogl_SetColor(PickColour(key));
        DrawPlaced(host, key, key);
    }
}

void BuildSelectionLists(std::int32_t key) {
    // Refills GroupList, so the slots used here are the ones DrawObj walks later with all set.
    CollectObjGroup(key);
    morvi::Host3D& host = morvi::CurrentHost3D();
    const SelectionGroup& group = wardrobe::GroupList();
    for (std::int32_t slot = 1; slot <= group.Count(); ++slot) {
        const BRMOBJ& member = DesignObjects().Item(group.Slot(slot));
        if (member.LPNODEDATA <= 0)
            continue;
        const Dimensions& d = member.DrawDim;
        // Checks the sizes before CreateBox, so sizes the host cannot take stop the build before a
        // box exists.
        CheckHostSizes({d.l, d.w, d.h, d.st});
        std::int32_t box = CreateBox(kSelectionBoxCode, d.l, d.w, d.h, d.st);
        host.OGL_MakeCurrent(morvi::kViewScene);
        host.OGL_NewList(HighlightList(slot));
        host.Ogl_SetColor(kRed);
        host.Ogl3dDrawNode(member.LPNODEDATA);
        host.Ogl_SetColor(kGreen);
        host.Ogl_DrawWireFrame(box, kGreen);
        host.OGL_EndList();
        host.Destroy3D(box); // the box lives only in the list
    }
}

} // namespace wardrobe
