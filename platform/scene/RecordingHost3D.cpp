/*
 * Wraps another Host3D and appends one text line per call, turning handles into stable names
 * through three maps. Calls whose result appears in the log call the inner Host3D first and log
 * afterwards, because the name or value exists only then. These are Create3D1,
 * Call_PrepareQRMParams, qmtGetNodePtr, PickObj and OGL_gluUnProject. All other calls log first
 * and then forward. Names are given only when a handle is first returned and are never removed.
 * Every result goes back to the caller unchanged.
 */
#include "platform/scene/RecordingHost3D.h"

#include <array>
#include <charconv>
#include <initializer_list>

#include "platform/scene/CAMERATYPE.h"

namespace morvi {
namespace {

// Without a format or precision, std::to_chars writes the shortest text that reads back to the
// same value: 0.5 becomes "0.5" and 1.0 becomes "1". Float arguments pick the float overload, so
// 0.1f shows as "0.1". 64 chars hold any value in this form.
template <class T> std::string Shortest(T value) {
    std::array<char, 64> text{};
    auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string Num(std::int32_t value) {
    return std::to_string(value);
}

// Shows only whether the pointer is null, so a log stays the same from run to run whatever address
// the record has.
std::string Record(const void* record) {
    return record == nullptr ? "null" : "rec";
}

// The separator goes in only after some text exists, so an empty first part drops out: {"", "a"}
// gives "a".
std::string Join(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty())
            joined += ", ";
        joined += part;
    }
    return joined;
}

// Unnamed values, including 0 and handles made outside the recorder, show as decimal numbers.
std::string Named(const std::map<std::int32_t, std::string>& names, std::int32_t value) {
    auto it = names.find(value);
    return it == names.end() ? Num(value) : it->second;
}

// Copies the 128 bytes into a CAMERATYPE and prints only the fields CAMERATYPE reads. Integers are
// printed as decimals and doubles in their shortest form.
std::string CameraText(const void* address) {
    if (address == nullptr)
        return "null";
    CAMERATYPE c = CAMERATYPE::FromAddress(address);
    return "eye " + Num(c.Eye(0)) + " " + Num(c.Eye(1)) + " " + Num(c.Eye(2)) + ", at " +
           Num(c.LookAt(0)) + " " + Num(c.LookAt(1)) + " " + Num(c.LookAt(2)) + ", up " +
           Shortest(c.Up(0)) + " " + Shortest(c.Up(1)) + " " + Shortest(c.Up(2)) + ", near " +
           Num(c.Near()) + ", sin " + Shortest(c.Sine()) + ", cos " + Shortest(c.Cosine());
}

} // namespace

std::string RecordingHost3D::LogText() const {
    std::string text;
    for (const std::string& line : log_)
        text += line + "\n";
    return text;
}

std::string RecordingHost3D::Node(std::int32_t node) const {
    return Named(nodes_, node);
}

std::string RecordingHost3D::Data(std::int32_t data) const {
    return Named(data_, data);
}

std::string RecordingHost3D::Params(std::int32_t handle) const {
    return Named(params_, handle);
}

// The " = result" part appears only when the result is nonempty: "Destroy3D(n1)" has none, while
// "Create3D1(…) = n1" does. A call without arguments logs as "ShowBuffer()".
void RecordingHost3D::Add(const std::string& call, const std::string& args,
                          const std::string& result) {
    log_.push_back(call + "(" + args + ")" + (result.empty() ? "" : " = " + result));
}

std::int32_t RecordingHost3D::Create3D1(std::int32_t code, std::int32_t l, std::int32_t w,
                                        std::int32_t h, std::int32_t st, std::int32_t flags) {
    // A zero handle gets no name and logs as "= 0", and a handle already in the map keeps its
    // first name. The next name is one past the map size, so the third distinct node becomes n3.
    // Because Destroy3D erases nothing, a handle the library gives out again later shows under its
    // earlier name.
    std::int32_t node = inner_.Create3D1(code, l, w, h, st, flags);
    if (node != 0 && nodes_.count(node) == 0)
        nodes_[node] = "n" + std::to_string(nodes_.size() + 1);
    Add("Create3D1", Join({Num(code), Num(l), Num(w), Num(h), Num(st), Num(flags)}), Node(node));
    return node;
}

std::int32_t RecordingHost3D::Destroy3D(std::int32_t node) {
    Add("Destroy3D", Node(node));
    return inner_.Destroy3D(node);
}

std::int32_t RecordingHost3D::T3dMovePointsTo(std::int32_t node, std::int32_t dx, std::int32_t dy,
                                              std::int32_t dz, double sine, double cosine) {
    Add("T3dMovePointsTo",
        Join({Node(node), Num(dx), Num(dy), Num(dz), Shortest(sine), Shortest(cosine)}));
    return inner_.T3dMovePointsTo(node, dx, dy, dz, sine, cosine);
}

std::int32_t RecordingHost3D::T3dRotateNormals(std::int32_t node, double sine, double cosine) {
    Add("T3dRotateNormals", Join({Node(node), Shortest(sine), Shortest(cosine)}));
    return inner_.T3dRotateNormals(node, sine, cosine);
}

std::int32_t RecordingHost3D::T3dMultPointsTo(std::int32_t node, double fx, double fy, double fz) {
    Add("T3dMultPointsTo", Join({Node(node), Shortest(fx), Shortest(fy), Shortest(fz)}));
    return inner_.T3dMultPointsTo(node, fx, fy, fz);
}

std::int32_t RecordingHost3D::T3dMultNormals(std::int32_t node, double fx, double fy, double fz) {
    Add("T3dMultNormals", Join({Node(node), Shortest(fx), Shortest(fy), Shortest(fz)}));
    return inner_.T3dMultNormals(node, fx, fy, fz);
}

std::int32_t RecordingHost3D::T3dReversePoints(std::int32_t node) {
    Add("T3dReversePoints", Node(node));
    return inner_.T3dReversePoints(node);
}

std::int32_t RecordingHost3D::Call_T3dSetCurMdCtCl(void* record, std::int16_t st, std::int16_t Md,
                                                   std::int16_t CT, std::int16_t cl) {
    Add("Call_T3dSetCurMdCtCl", Join({Record(record), Num(st), Num(Md), Num(CT), Num(cl)}));
    return inner_.Call_T3dSetCurMdCtCl(record, st, Md, CT, cl);
}

std::int32_t RecordingHost3D::Call_PrepareQRMParams(void* record, std::int16_t code) {
    // Uses the same naming rule as Create3D1, with a separate count for p1, p2, ….
    std::int32_t handle = inner_.Call_PrepareQRMParams(record, code);
    if (handle != 0 && params_.count(handle) == 0)
        params_[handle] = "p" + std::to_string(params_.size() + 1);
    Add("Call_PrepareQRMParams", Join({Record(record), Num(code)}), Params(handle));
    return handle;
}

std::int32_t RecordingHost3D::Call_DestroyQRMParams(void* record, std::int32_t& handle) {
    // The handle is logged as it was before the inner call, which may change it through the
    // reference.
    Add("Call_DestroyQRMParams", Join({Record(record), Params(handle)}));
    return inner_.Call_DestroyQRMParams(record, handle);
}

std::int32_t RecordingHost3D::Call_ApplyMaterialsToNode(void* record, std::int32_t node) {
    Add("Call_ApplyMaterialsToNode", Join({Record(record), Node(node)}));
    return inner_.Call_ApplyMaterialsToNode(record, node);
}

std::int32_t RecordingHost3D::qmtApplyQRMParams(std::int32_t handle) {
    Add("qmtApplyQRMParams", Params(handle));
    return inner_.qmtApplyQRMParams(handle);
}

std::int32_t RecordingHost3D::qmtAttachNode(std::int32_t child, std::int32_t parent) {
    Add("qmtAttachNode", Join({Node(child), Node(parent)}));
    return inner_.qmtAttachNode(child, parent);
}

std::int32_t RecordingHost3D::qmtGetNodePtr(std::int32_t node, std::int32_t selector) {
    std::int32_t value = inner_.qmtGetNodePtr(node, selector);
    std::string shown = Num(value);
    // Only a nonzero result for selector 1 gets a name, built from the node's name: node n2 gives
    // d(n2). If a later call for another node returns the same value, the entry is renamed. Other
    // selectors and zero show as numbers.
    if (selector == 1 && value != 0) {
        data_[value] = "d(" + Node(node) + ")";
        shown = data_[value];
    }
    Add("qmtGetNodePtr", Join({Node(node), Num(selector)}), shown);
    return value;
}

std::int32_t RecordingHost3D::qmtMergeNodes(std::int32_t from, std::int32_t into) {
    // Both arguments are looked up among the data names, so values from qmtGetNodePtr(node, 1)
    // appear as d(n1) and so on, while raw node handles show as numbers.
    Add("qmtMergeNodes", Join({Data(from), Data(into)}));
    return inner_.qmtMergeNodes(from, into);
}

std::int32_t RecordingHost3D::InitScene(std::int32_t window) {
    Add("InitScene", Num(window));
    return inner_.InitScene(window);
}

std::int32_t RecordingHost3D::InitScene2Pick(std::int32_t window) {
    Add("InitScene2Pick", Num(window));
    return inner_.InitScene2Pick(window);
}

std::int32_t RecordingHost3D::ReleaseScene(std::int32_t window) {
    Add("ReleaseScene", Num(window));
    return inner_.ReleaseScene(window);
}

std::int32_t RecordingHost3D::ReleaseScene2Pick(std::int32_t window) {
    Add("ReleaseScene2Pick", Num(window));
    return inner_.ReleaseScene2Pick(window);
}

std::int32_t RecordingHost3D::OGL_MakeCurrent(std::int32_t scene) {
    Add("OGL_MakeCurrent", Num(scene));
    return inner_.OGL_MakeCurrent(scene);
}

std::int32_t RecordingHost3D::OglSetViewPort(std::int32_t left, std::int32_t top,
                                             std::int32_t right, std::int32_t bottom) {
    Add("OglSetViewPort", Join({Num(left), Num(top), Num(right), Num(bottom)}));
    return inner_.OglSetViewPort(left, top, right, bottom);
}

std::int32_t RecordingHost3D::SetCamera(void* camera) {
    Add("SetCamera", CameraText(camera));
    return inner_.SetCamera(camera);
}

std::int32_t RecordingHost3D::ClearScene(std::int32_t flag) {
    Add("ClearScene", Num(flag));
    return inner_.ClearScene(flag);
}

std::int32_t RecordingHost3D::ClearScene2Pick(std::int32_t flag) {
    Add("ClearScene2Pick", Num(flag));
    return inner_.ClearScene2Pick(flag);
}

std::int32_t RecordingHost3D::ShowBuffer() {
    Add("ShowBuffer", "");
    return inner_.ShowBuffer();
}

std::int32_t RecordingHost3D::OGL_NewList(std::int32_t list) {
    Add("OGL_NewList", Num(list));
    return inner_.OGL_NewList(list);
}

std::int32_t RecordingHost3D::OGL_EndList() {
    Add("OGL_EndList", "");
    return inner_.OGL_EndList();
}

std::int32_t RecordingHost3D::OGL_CallList(std::int32_t list) {
    Add("OGL_CallList", Num(list));
    return inner_.OGL_CallList(list);
}

std::int32_t RecordingHost3D::Ogl3dDrawNode(std::int32_t node) {
    Add("Ogl3dDrawNode", Node(node));
    return inner_.Ogl3dDrawNode(node);
}

std::int32_t RecordingHost3D::Ogl_DrawWireFrame(std::int32_t node, std::int32_t colour) {
    Add("Ogl_DrawWireFrame", Join({Node(node), Num(colour)}));
    return inner_.Ogl_DrawWireFrame(node, colour);
}

std::int32_t RecordingHost3D::Ogl_SetColor(std::int32_t colour) {
    Add("Ogl_SetColor", Num(colour));
    return inner_.Ogl_SetColor(colour);
}

std::int32_t RecordingHost3D::OGL_LoadIdentity() {
    Add("OGL_LoadIdentity", "");
    return inner_.OGL_LoadIdentity();
}

std::int32_t RecordingHost3D::OGL_Translatef(float x, float y, float z) {
    Add("OGL_Translatef", Join({Shortest(x), Shortest(y), Shortest(z)}));
    return inner_.OGL_Translatef(x, y, z);
}

std::int32_t RecordingHost3D::OGL_Rotatef(float angle, float x, float y, float z) {
    Add("OGL_Rotatef", Join({Shortest(angle), Shortest(x), Shortest(y), Shortest(z)}));
    return inner_.OGL_Rotatef(angle, x, y, z);
}

std::int32_t RecordingHost3D::OGL_DepthMask(std::int32_t flag) {
    Add("OGL_DepthMask", Num(flag));
    return inner_.OGL_DepthMask(flag);
}

std::int32_t RecordingHost3D::OGL_Flush() {
    Add("OGL_Flush", "");
    return inner_.OGL_Flush();
}

std::int32_t RecordingHost3D::PickObj(std::int32_t x, std::int32_t y) {
    std::int32_t value = inner_.PickObj(x, y);
    Add("PickObj", Join({Num(x), Num(y)}), Num(value));
    return value;
}

std::int32_t RecordingHost3D::OGL_gluUnProject(std::int32_t x, std::int32_t y, std::int32_t z,
                                               std::int32_t& wx, std::int32_t& wy,
                                               std::int32_t& wz) {
    // The line is logged after the inner call, so it shows the coordinates written into wx, wy and
    // wz, for example "OGL_gluUnProject(10, 20, 0) = (5, 6, 7)". The returned value itself is not
    // logged.
    std::int32_t done = inner_.OGL_gluUnProject(x, y, z, wx, wy, wz);
    Add("OGL_gluUnProject", Join({Num(x), Num(y), Num(z)}),
        "(" + Join({Num(wx), Num(wy), Num(wz)}) + ")");
    return done;
}

} // namespace morvi
