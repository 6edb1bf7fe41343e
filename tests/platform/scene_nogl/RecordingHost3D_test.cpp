/*
 * Wraps the real Host3DLibraries in RecordingHost3D and checks the text log it keeps, one line per
 * call. Each line gives the arguments as passed, any result after " = ", and a record buffer as
 * rec or null. Handles are renamed by order of appearance: p1 and p2 for parameter sets, n1 and n2
 * for nodes, d(n) for a node's pointer. Calls still reach the libraries, as the destroyed strip
 * and the panel's 12 faces show. ClearLog empties the log but keeps the names, so the panel is
 * still n1 afterwards.
 */
#include "platform/scene/RecordingHost3D.h"

#include <gtest/gtest.h>

#include "platform/bridge/Node3D.h"
#include "platform/scene/CAMERATYPE.h"
#include "platform/scene/Host3DLibraries.h"

using namespace morvi;

namespace {

TEST(RecordingHost3D, LogsEveryCallWithNamesThatDoNotDependOnHandles) {
    Host3DLibraries real;
    RecordingHost3D host(real);
    // A zeroed record buffer; the log writes it as rec whatever it holds.
    char record[244] = {};
    host.Call_T3dSetCurMdCtCl(record, 1, 0, 4, 4);
    std::int32_t params = host.Call_PrepareQRMParams(record, 165);
    host.qmtApplyQRMParams(params);
    std::int32_t panel = host.Create3D1(1268, 60, 9, 245, 0, 291);
    std::int32_t strip = host.Create3D1(1268, 60, 9, 245, 0, 291);
    host.T3dMovePointsTo(strip, 60, 0, 0, 0.0, 1.0);
    // Item 5 answers 1 and is logged as a plain number, while item 1 answers a pointer logged as
    // d(n).
    host.qmtGetNodePtr(panel, 5);
    std::int32_t from = host.qmtGetNodePtr(strip, 1);
    std::int32_t into = host.qmtGetNodePtr(panel, 1);
    host.qmtMergeNodes(from, into);
    host.Destroy3D(strip);
    host.Call_DestroyQRMParams(record, params);
    host.Call_ApplyMaterialsToNode(record, panel);
    host.OGL_Translatef(-1020.5F, 600, 96);
    host.OGL_Rotatef(-85, 0, 0, 1);
    host.Ogl_DrawWireFrame(0, 65280);
    CAMERATYPE camera;
    camera.SetEye(0, 1500);
    camera.SetNear(1000);
    camera.SetUp(2, 1.0);
    host.SetCamera(camera.Data());
    host.PickObj(3, 4);
    // A null record is logged as null, and the second parameter set made becomes p2.
    host.Call_PrepareQRMParams(nullptr, 1250);

    EXPECT_EQ(host.LogText(),
              "Call_T3dSetCurMdCtCl(rec, 1, 0, 4, 4)\n"
              "Call_PrepareQRMParams(rec, 165) = p1\n"
              "qmtApplyQRMParams(p1)\n"
              "Create3D1(1268, 60, 9, 245, 0, 291) = n1\n"
              "Create3D1(1268, 60, 9, 245, 0, 291) = n2\n"
              "T3dMovePointsTo(n2, 60, 0, 0, 0, 1)\n"
              "qmtGetNodePtr(n1, 5) = 1\n"
              "qmtGetNodePtr(n2, 1) = d(n2)\n"
              "qmtGetNodePtr(n1, 1) = d(n1)\n"
              "qmtMergeNodes(d(n2), d(n1))\n"
              "Destroy3D(n2)\n"
              "Call_DestroyQRMParams(rec, p1)\n"
              "Call_ApplyMaterialsToNode(rec, n1)\n"
              "OGL_Translatef(-1020.5, 600, 96)\n"
              "OGL_Rotatef(-85, 0, 0, 1)\n"
              "Ogl_DrawWireFrame(0, 65280)\n"
              "SetCamera(eye 1500 0 0, at 0 0 0, up 0 0 1, near 1000, sin 0, cos 0)\n"
              "PickObj(3, 4) = 0\n"
              "Call_PrepareQRMParams(null, 1250) = p2\n");
    // The calls reached the real libraries.
    EXPECT_FALSE(NodeExists(strip));
    EXPECT_EQ(NodeOwnMesh(panel).faces.size(), 12u);
    host.ClearLog();
    host.Destroy3D(panel);
    EXPECT_EQ(host.Log(), std::vector<std::string>{"Destroy3D(n1)"});
}

} // namespace
