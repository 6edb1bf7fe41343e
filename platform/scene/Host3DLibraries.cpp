/*
 * Forwards each Host3D call to the free function of the same name in namespace morvi. It passes
 * the arguments on unchanged and returns that function's result as it comes. The class adds no
 * state, checks or conversions of its own, so any behaviour seen through it is the library
 * function's.
 */
#include "platform/scene/Host3DLibraries.h"

#include "platform/bridge/ConstructionParams.h"
#include "platform/bridge/Node3D.h"
#include "platform/construction/Qrmdll.h"
#include "platform/scene/Scene.h"

namespace morvi {

// Every forwarder needs the morvi:: qualification. Inside a member function, an unqualified call
// to the same name finds this member first and would call itself without end.
std::int32_t Host3DLibraries::Create3D1(std::int32_t code, std::int32_t l, std::int32_t w,
                                        std::int32_t h, std::int32_t st, std::int32_t flags) {
    return morvi::Create3D1(code, l, w, h, st, flags);
}

std::int32_t Host3DLibraries::Destroy3D(std::int32_t node) {
    return morvi::Destroy3D(node);
}

// The sine and cosine go on as the caller gave them; nothing here relates them to one angle or
// normalises them.
std::int32_t Host3DLibraries::T3dMovePointsTo(std::int32_t node, std::int32_t dx, std::int32_t dy,
                                              std::int32_t dz, double sine, double cosine) {
    return morvi::T3dMovePointsTo(node, dx, dy, dz, sine, cosine);
}

std::int32_t Host3DLibraries::T3dRotateNormals(std::int32_t node, double sine, double cosine) {
    return morvi::T3dRotateNormals(node, sine, cosine);
}

std::int32_t Host3DLibraries::T3dMultPointsTo(std::int32_t node, double fx, double fy, double fz) {
    return morvi::T3dMultPointsTo(node, fx, fy, fz);
}

std::int32_t Host3DLibraries::T3dMultNormals(std::int32_t node, double fx, double fy, double fz) {
    return morvi::T3dMultNormals(node, fx, fy, fz);
}

std::int32_t Host3DLibraries::T3dReversePoints(std::int32_t node) {
    return morvi::T3dReversePoints(node);
}

// The four codes arrive as int16, so a caller's wider value is already narrowed by the time it
// reaches this method.
std::int32_t Host3DLibraries::Call_T3dSetCurMdCtCl(void* record, std::int16_t st, std::int16_t Md,
                                                   std::int16_t CT, std::int16_t cl) {
    return morvi::Call_T3dSetCurMdCtCl(record, st, Md, CT, cl);
}

// The returned handle is passed back as the library gives it, including 0.
std::int32_t Host3DLibraries::Call_PrepareQRMParams(void* record, std::int16_t code) {
    return morvi::Call_PrepareQRMParams(record, code);
}

// The handle stays bound by reference all the way through, so whatever the library function writes
// to it reaches the caller's own variable.
std::int32_t Host3DLibraries::Call_DestroyQRMParams(void* record, std::int32_t& handle) {
    return morvi::Call_DestroyQRMParams(record, handle);
}

std::int32_t Host3DLibraries::Call_ApplyMaterialsToNode(void* record, std::int32_t node) {
    return morvi::Call_ApplyMaterialsToNode(record, node);
}

std::int32_t Host3DLibraries::qmtApplyQRMParams(std::int32_t handle) {
    return morvi::qmtApplyQRMParams(handle);
}

std::int32_t Host3DLibraries::qmtAttachNode(std::int32_t child, std::int32_t parent) {
    return morvi::qmtAttachNode(child, parent);
}

// The meaning of the returned value depends on `selector`; this layer does not interpret it.
std::int32_t Host3DLibraries::qmtGetNodePtr(std::int32_t node, std::int32_t selector) {
    return morvi::qmtGetNodePtr(node, selector);
}

std::int32_t Host3DLibraries::qmtMergeNodes(std::int32_t from, std::int32_t into) {
    return morvi::qmtMergeNodes(from, into);
}

std::int32_t Host3DLibraries::InitScene(std::int32_t window) {
    return morvi::InitScene(window);
}

std::int32_t Host3DLibraries::InitScene2Pick(std::int32_t window) {
    return morvi::InitScene2Pick(window);
}

std::int32_t Host3DLibraries::ReleaseScene(std::int32_t window) {
    return morvi::ReleaseScene(window);
}

std::int32_t Host3DLibraries::ReleaseScene2Pick(std::int32_t window) {
    return morvi::ReleaseScene2Pick(window);
}

std::int32_t Host3DLibraries::OGL_MakeCurrent(std::int32_t scene) {
    return morvi::OGL_MakeCurrent(scene);
}

std::int32_t Host3DLibraries::OglSetViewPort(std::int32_t left, std::int32_t top,
                                             std::int32_t right, std::int32_t bottom) {
    return morvi::OglSetViewPort(left, top, right, bottom);
}

// The pointer is passed on without being read. The record it points to is laid out as the 128
// bytes of CAMERATYPE.
std::int32_t Host3DLibraries::SetCamera(void* camera) {
    return morvi::SetCamera(camera);
}

std::int32_t Host3DLibraries::ClearScene(std::int32_t flag) {
    return morvi::ClearScene(flag);
}

std::int32_t Host3DLibraries::ClearScene2Pick(std::int32_t flag) {
    return morvi::ClearScene2Pick(flag);
}

std::int32_t Host3DLibraries::ShowBuffer() {
    return morvi::ShowBuffer();
}

std::int32_t Host3DLibraries::OGL_NewList(std::int32_t list) {
    return morvi::OGL_NewList(list);
}

std::int32_t Host3DLibraries::OGL_EndList() {
    return morvi::OGL_EndList();
}

std::int32_t Host3DLibraries::OGL_CallList(std::int32_t list) {
    return morvi::OGL_CallList(list);
}

std::int32_t Host3DLibraries::Ogl3dDrawNode(std::int32_t node) {
    return morvi::Ogl3dDrawNode(node);
}

std::int32_t Host3DLibraries::Ogl_DrawWireFrame(std::int32_t node, std::int32_t colour) {
    return morvi::Ogl_DrawWireFrame(node, colour);
}

std::int32_t Host3DLibraries::Ogl_SetColor(std::int32_t colour) {
    return morvi::Ogl_SetColor(colour);
}

std::int32_t Host3DLibraries::OGL_LoadIdentity() {
    return morvi::OGL_LoadIdentity();
}

// The floats stay floats here and are not widened to double at this layer.
std::int32_t Host3DLibraries::OGL_Translatef(float x, float y, float z) {
    return morvi::OGL_Translatef(x, y, z);
}

std::int32_t Host3DLibraries::OGL_Rotatef(float angle, float x, float y, float z) {
    return morvi::OGL_Rotatef(angle, x, y, z);
}

std::int32_t Host3DLibraries::OGL_DepthMask(std::int32_t flag) {
    return morvi::OGL_DepthMask(flag);
}

std::int32_t Host3DLibraries::OGL_Flush() {
    return morvi::OGL_Flush();
}

// The result goes back unchanged, whether or not it names a node.
std::int32_t Host3DLibraries::PickObj(std::int32_t x, std::int32_t y) {
    return morvi::PickObj(x, y);
}

// wx, wy and wz are bound by reference, so the coordinates the library function writes land
// directly in the caller's variables.
std::int32_t Host3DLibraries::OGL_gluUnProject(std::int32_t x, std::int32_t y, std::int32_t z,
                                               std::int32_t& wx, std::int32_t& wy,
                                               std::int32_t& wz) {
    return morvi::OGL_gluUnProject(x, y, z, wx, wy, wz);
}

} // namespace morvi
