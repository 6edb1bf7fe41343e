/*
 * Builds a framed door leaf from boxes: two stiles, rails, cross bars and eight panels, each moved
 * into place and attached under the first stile. Panel heights and band spacing come from the leaf
 * height alone. CreateDoorPanelNode makes the panels, grooved ones as 60-mm strips merged into the
 * first strip.
 */
#include "wardrobe/model/FramedDoorNode.h"

#include "platform/scene/Host3D.h"
#include "wardrobe/model/HostCall.h"

namespace wardrobe {
namespace {

constexpr std::int32_t kStile = 1263;
constexpr std::int32_t kRail = 1264;
constexpr std::int32_t kCrossBar = 1266;
constexpr std::int32_t kGroovedStrip = 1268;
constexpr std::int32_t kPlainPanelCode = 1269;
constexpr double kStripLength = 60;

// A piece moved into place and hung under the first stile.
void Place(std::int32_t piece, std::int32_t stile, double dx, double dy, double dz) {
    MovePoints(piece, dx, dy, dz);
    morvi::CurrentHost3D().qmtAttachNode(piece, stile);
}

std::int32_t GroovedPanel(double l, double w, double st, double B) {
    morvi::Host3D& host = morvi::CurrentHost3D();
    // For l = 500, n = 350 / 60 + 1, about 6.83, so the loop makes 6 strips, 360 long, for a panel
    // 350 wide.
    const double n = ((l - 160) + 10) / kStripLength + 1;
    std::int32_t panel = 0;
    for (int j = 1; j <= n; ++j) {
        std::int32_t strip = CreateBox(kGroovedStrip, kStripLength, w / 2, B, st);
        MovePoints(strip, kStripLength * (j - 1), 0, 0);
        if (j == 1) {
            panel = strip;
            continue;
        }
        // Merges only when slot 5 of both nodes reads 1; otherwise the strip is dropped unmerged
        // and the panel ends shorter.
        std::int32_t panelMergeable = host.qmtGetNodePtr(panel, 5);
        std::int32_t stripMergeable = host.qmtGetNodePtr(strip, 5);
        if (panelMergeable == 1 && stripMergeable == 1) {
            std::int32_t from = host.qmtGetNodePtr(strip, 1);
            std::int32_t into = host.qmtGetNodePtr(panel, 1);
            host.qmtMergeNodes(from, into);
        }
        host.Destroy3D(strip); // merged or not, the strip is not handed on
    }
    return panel;
}

} // namespace

std::optional<std::int32_t> CreateDoorPanelNode(double l, double w, double /*h*/, double st,
                                                double B, int kind) {
    CheckHostSizes({l, w, st, B});
    if (kind == kPlainPanel)
        return CreateBox(kPlainPanelCode, (l - 160) + 10, w / 2, B, st);
    if (kind == kGroovedPanel)
        return GroovedPanel(l, w, st, B);
    return std::nullopt;
}

std::int32_t CreateFramedDoorNode(double l, double w, double h, double st) {
    CheckHostSizes({l, w, h, st});
    // For h = 2000, B = 1480 / 8 + 10 = 195 and P = 110 + 370 = 480, which equals (2000 - 80) / 4.
    const double B = ((h - 400) - 120) / 8 + 10; // panel height
    const double P = 110 + 2 * (B - 10);         // band pitch, (h - 80) / 4
    std::int32_t stile = CreateBox(kStile, 80, w, h, st);
    // The second stile sits at the far end, l - 80.
    Place(CreateBox(kStile, 80, w, h, st), stile, l - 80, 0, 0);
    Place(CreateBox(kRail, l - 160, w, 80, st), stile, 80, 0, 0);
    Place(CreateBox(kRail, l - 160, w, 80, st), stile, 80, 0, h - 80);
    for (int k = 1; k <= 3; ++k)
        Place(CreateBox(kRail, l - 160, w, 80, st), stile, 80, 0, k * (h - 80) / 4);
    for (int k = 0; k <= 3; ++k)
        Place(CreateBox(kCrossBar, l - 160, w, 30, st), stile, 80, 0, k * P + B + 70);
    for (int i = 1; i <= 8; ++i) {
        int band = (i - 1) / 2;
        int above = i % 2; // panels 1, 3, 5, 7 sit above their band's cross bar
        int kind = i <= 2 ? kGroovedPanel : kPlainPanel;
        // kind is always 2 or 4 here, so the optional always holds a node.
        std::int32_t panel = *CreateDoorPanelNode(l, w, h, st, B, kind);
        // For h = 2000, panel 1 sits at z = 80 + 215 - 5 = 290 and panel 2 at 75. Panels 1 and 2,
        // the grooved ones, are in the lowest band.
        Place(panel, stile, 75, w / 4, band * P + 80 + above * (B + 20) - 5);
    }
    return stile;
}

} // namespace wardrobe
