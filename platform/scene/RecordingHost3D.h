#pragma once
// A Host3D that logs every call with its arguments, and the results that callers use, before
// passing it to another Host3D; for tests that check the calls a routine makes and their order.
//
// One line per call, e.g. "Create3D1(1263, 80, 18, 2400, 0, 291) = n1". Nodes made through the
// recorder are named n1, n2, ... in the order made, construction parameters p1, p2, ..., and a
// node's data address d(n1), so that a log does not depend on the handles the libraries give.
// Other handles show as numbers; a record address shows as "rec" ("null" when none); floats
// show in their shortest exact form.
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Host3D.h"

namespace morvi {

class RecordingHost3D : public Host3D {
public:
    explicit RecordingHost3D(Host3D& inner) : inner_(inner) {}

    const std::vector<std::string>& Log() const { return log_; }
    // The log as one text, a line feed after every line.
    std::string LogText() const;
    // Empties the log; names given so far stay.
    void ClearLog() { log_.clear(); }

    std::int32_t Create3D1(std::int32_t code, std::int32_t l, std::int32_t w, std::int32_t h,
                           std::int32_t st, std::int32_t flags) override;
    std::int32_t Destroy3D(std::int32_t node) override;
    std::int32_t T3dMovePointsTo(std::int32_t node, std::int32_t dx, std::int32_t dy,
                                 std::int32_t dz, double sine, double cosine) override;
    std::int32_t T3dRotateNormals(std::int32_t node, double sine, double cosine) override;
    std::int32_t T3dMultPointsTo(std::int32_t node, double fx, double fy, double fz) override;
    std::int32_t T3dMultNormals(std::int32_t node, double fx, double fy, double fz) override;
    std::int32_t T3dReversePoints(std::int32_t node) override;
    std::int32_t Call_T3dSetCurMdCtCl(void* record, std::int16_t st, std::int16_t Md,
                                      std::int16_t CT, std::int16_t cl) override;
    std::int32_t Call_PrepareQRMParams(void* record, std::int16_t code) override;
    std::int32_t Call_DestroyQRMParams(void* record, std::int32_t& handle) override;
    std::int32_t Call_ApplyMaterialsToNode(void* record, std::int32_t node) override;
    std::int32_t qmtApplyQRMParams(std::int32_t handle) override;
    std::int32_t qmtAttachNode(std::int32_t child, std::int32_t parent) override;
    std::int32_t qmtGetNodePtr(std::int32_t node, std::int32_t selector) override;
    std::int32_t qmtMergeNodes(std::int32_t from, std::int32_t into) override;
    std::int32_t InitScene(std::int32_t window) override;
    std::int32_t InitScene2Pick(std::int32_t window) override;
    std::int32_t ReleaseScene(std::int32_t window) override;
    std::int32_t ReleaseScene2Pick(std::int32_t window) override;
    std::int32_t OGL_MakeCurrent(std::int32_t scene) override;
    std::int32_t OglSetViewPort(std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom) override;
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
    std::int32_t OGL_gluUnProject(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& wx,
                                  std::int32_t& wy, std::int32_t& wz) override;

private:
    std::string Node(std::int32_t node) const;
    std::string Data(std::int32_t data) const;
    std::string Params(std::int32_t handle) const;
    void Add(const std::string& call, const std::string& args, const std::string& result = "");

    Host3D& inner_;
    std::vector<std::string> log_;
    std::map<std::int32_t, std::string> nodes_;
    std::map<std::int32_t, std::string> data_;
    std::map<std::int32_t, std::string> params_;
};

} // namespace morvi
