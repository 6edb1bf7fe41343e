/*
 * Declares the forwarding class that Host3D.cpp keeps by value as the fallback in its slot.
 * Because it is held by value, it must override every pure virtual of Host3D. It does so with the
 * same signatures and has no data members, so any two instances behave alike.
 */
#pragma once
// The real host 3D libraries behind the Host3D interface: the bridge's nodes and scenes and the
// construction library's node trees.
#include "platform/scene/Host3D.h"

namespace morvi {

// Has no fields; the one instance in use lives in the slot of Host3D.cpp and is returned by
// CurrentHost3D whenever no other Host3D has been put in place.
class Host3DLibraries : public Host3D {
public:
    // Takes the arguments in the order code, l, w, h, st, flags. The result is the library's node
    // handle; RecordingHost3D names each nonzero handle n1, n2, … and leaves 0 unnamed.
    std::int32_t Create3D1(std::int32_t code, std::int32_t l, std::int32_t w, std::int32_t h,
                           std::int32_t st, std::int32_t flags) override;
    std::int32_t Destroy3D(std::int32_t node) override;
    std::int32_t T3dMovePointsTo(std::int32_t node, std::int32_t dx, std::int32_t dy,
                                 std::int32_t dz, double sine, double cosine) override;
    std::int32_t T3dRotateNormals(std::int32_t node, double sine, double cosine) override;
    std::int32_t T3dMultPointsTo(std::int32_t node, double fx, double fy, double fz) override;
    std::int32_t T3dMultNormals(std::int32_t node, double fx, double fy, double fz) override;
    std::int32_t T3dReversePoints(std::int32_t node) override;
    // The four codes are int16 in the interface, so a caller holding an int has it narrowed
    // implicitly at the call.
    std::int32_t Call_T3dSetCurMdCtCl(void* record, std::int16_t st, std::int16_t Md,
                                      std::int16_t CT, std::int16_t cl) override;
    std::int32_t Call_PrepareQRMParams(void* record, std::int16_t code) override;
    // The handle is a reference, which lets the library function write back to the caller's
    // variable.
    std::int32_t Call_DestroyQRMParams(void* record, std::int32_t& handle) override;
    std::int32_t Call_ApplyMaterialsToNode(void* record, std::int32_t node) override;
    std::int32_t qmtApplyQRMParams(std::int32_t handle) override;
    std::int32_t qmtAttachNode(std::int32_t child, std::int32_t parent) override;
    // For selector 1, RecordingHost3D names a nonzero result after the node and shows the
    // arguments of qmtMergeNodes by those names.
    std::int32_t qmtGetNodePtr(std::int32_t node, std::int32_t selector) override;
    std::int32_t qmtMergeNodes(std::int32_t from, std::int32_t into) override;
    std::int32_t InitScene(std::int32_t window) override;
    std::int32_t InitScene2Pick(std::int32_t window) override;
    std::int32_t ReleaseScene(std::int32_t window) override;
    std::int32_t ReleaseScene2Pick(std::int32_t window) override;
    std::int32_t OGL_MakeCurrent(std::int32_t scene) override;
    std::int32_t OglSetViewPort(std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom) override;
    // The argument is the address of a 128-byte CAMERATYPE record, for example the one returned by
    // CAMERATYPE::Data().
    std::int32_t SetCamera(void* camera) override;
    std::int32_t ClearScene(std::int32_t flag) override;
    std::int32_t ClearScene2Pick(std::int32_t flag) override;
    std::int32_t ShowBuffer() override;
    std::int32_t OGL_NewList(std::int32_t list) override;
    std::int32_t OGL_EndList() override;
    std::int32_t OGL_CallList(std::int32_t list) override;
    std::int32_t Ogl3dDrawNode(std::int32_t node) override;
    std::int32_t Ogl_DrawWireFrame(std::int32_t node, std::int32_t colour) override;
    std::int32_t Ogl_SetColor(std::int32_t colour) override;
    std::int32_t OGL_LoadIdentity() override;
    std::int32_t OGL_Translatef(float x, float y, float z) override;
    std::int32_t OGL_Rotatef(float angle, float x, float y, float z) override;
    std::int32_t OGL_DepthMask(std::int32_t flag) override;
    std::int32_t OGL_Flush() override;
    std::int32_t PickObj(std::int32_t x, std::int32_t y) override;
    // The last three parameters are outputs written by the library function.
    std::int32_t OGL_gluUnProject(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& wx,
                                  std::int32_t& wy, std::int32_t& wz) override;
};

} // namespace morvi
