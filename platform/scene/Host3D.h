#pragma once
// The host's 3D libraries as one interface, with the names and arguments the wardrobe calls them
// by: the nodes, construction parameters, materials and scenes of the bridge library and the
// node trees of the construction library. Host3DLibraries forwards to the real ones;
// RecordingHost3D logs every call around another Host3D.
//
// Each library (plug-in) holds its own current Host3D: the real libraries unless a test or the
// plug-in's root puts another in place.
#include <cstdint>

namespace morvi {

class Host3D {
public:
    virtual ~Host3D() = default;

    // Nodes (bridge library).
    virtual std::int32_t Create3D1(std::int32_t code, std::int32_t l, std::int32_t w,
                                   std::int32_t h, std::int32_t st, std::int32_t flags) = 0;
    virtual std::int32_t Destroy3D(std::int32_t node) = 0;
    virtual std::int32_t T3dMovePointsTo(std::int32_t node, std::int32_t dx, std::int32_t dy,
                                         std::int32_t dz, double sine, double cosine) = 0;
    virtual std::int32_t T3dRotateNormals(std::int32_t node, double sine, double cosine) = 0;
    virtual std::int32_t T3dMultPointsTo(std::int32_t node, double fx, double fy, double fz) = 0;
    virtual std::int32_t T3dMultNormals(std::int32_t node, double fx, double fy, double fz) = 0;
    virtual std::int32_t T3dReversePoints(std::int32_t node) = 0;

    // Product codes, construction parameters and materials (bridge library).
    virtual std::int32_t Call_T3dSetCurMdCtCl(void* record, std::int16_t st, std::int16_t Md,
                                              std::int16_t CT, std::int16_t cl) = 0;
    virtual std::int32_t Call_PrepareQRMParams(void* record, std::int16_t code) = 0;
    virtual std::int32_t Call_DestroyQRMParams(void* record, std::int32_t& handle) = 0;
    virtual std::int32_t Call_ApplyMaterialsToNode(void* record, std::int32_t node) = 0;

    // Node trees (construction library).
    virtual std::int32_t qmtApplyQRMParams(std::int32_t handle) = 0;
    virtual std::int32_t qmtAttachNode(std::int32_t child, std::int32_t parent) = 0;
    virtual std::int32_t qmtGetNodePtr(std::int32_t node, std::int32_t selector) = 0;
    virtual std::int32_t qmtMergeNodes(std::int32_t from, std::int32_t into) = 0;

    // Scenes (bridge library; see Scene.h).
    virtual std::int32_t InitScene(std::int32_t window) = 0;
    virtual std::int32_t InitScene2Pick(std::int32_t window) = 0;
    virtual std::int32_t ReleaseScene(std::int32_t window) = 0;
    virtual std::int32_t ReleaseScene2Pick(std::int32_t window) = 0;
    virtual std::int32_t OGL_MakeCurrent(std::int32_t scene) = 0;
    virtual std::int32_t OglSetViewPort(std::int32_t left, std::int32_t top, std::int32_t right,
                                        std::int32_t bottom) = 0;
    virtual std::int32_t SetCamera(void* camera) = 0;
    virtual std::int32_t ClearScene(std::int32_t flag) = 0;
    virtual std::int32_t ClearScene2Pick(std::int32_t flag) = 0;
    virtual std::int32_t ShowBuffer() = 0;
    virtual std::int32_t OGL_NewList(std::int32_t list) = 0;
    virtual std::int32_t OGL_EndList() = 0;
    virtual std::int32_t OGL_CallList(std::int32_t list) = 0;
    virtual std::int32_t Ogl3dDrawNode(std::int32_t node) = 0;
    virtual std::int32_t Ogl_DrawWireFrame(std::int32_t node, std::int32_t colour) = 0;
    virtual std::int32_t Ogl_SetColor(std::int32_t colour) = 0;
    virtual std::int32_t OGL_LoadIdentity() = 0;
    virtual std::int32_t OGL_Translatef(float x, float y, float z) = 0;
    virtual std::int32_t OGL_Rotatef(float angle, float x, float y, float z) = 0;
    virtual std::int32_t OGL_DepthMask(std::int32_t flag) = 0;
    virtual std::int32_t OGL_Flush() = 0;
    virtual std::int32_t PickObj(std::int32_t x, std::int32_t y) = 0;
    virtual std::int32_t OGL_gluUnProject(std::int32_t x, std::int32_t y, std::int32_t z,
                                          std::int32_t& wx, std::int32_t& wy, std::int32_t& wz) = 0;
};

// The current Host3D of this library: the one put in place, else the real libraries.
Host3D& CurrentHost3D();
// Puts a Host3D in place (not owned; it must outlive its use); nullptr goes back to the real one.
void SetHost3D(Host3D* host3d);

} // namespace morvi
