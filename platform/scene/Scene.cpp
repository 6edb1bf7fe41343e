/*
 * Draws the host's scene calls into off-screen frame buffers through one shared OpenGL 2.1
 * context. The context is made on first use and held in a GlWorkspace owned by the module
 * singleton, with one SceneState slot for the view scene and one for the pick scene. Each exported
 * call finds the workspace through OpenScene or CurrentScene, which also make the context current,
 * and answers 0 when the scene is closed. Drawing calls run PrepareDraw, then emit vertices, then
 * MarkDrawn, so a scene's matrices, viewport and lighting reach GL only at the moment of a draw.
 * In the view scene, draws with depth writes on go to back and draws with depth writes off go to
 * front; ShowBuffer blits back onto front, Publish copies front into the shown image, and Rebind
 * then puts the current scene's target back.
 */
#include "platform/scene/Scene.h"

#include <QGuiApplication>
#include <QImage>
#include <QMatrix4x4>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QVector4D>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/bridge/Node3D.h"
#include "platform/scene/CAMERATYPE.h"
#include "platform/ui/UiService.h"

namespace morvi {
namespace {

// Side in pixels of each buffer when a scene opens, kept until OglSetViewPort gives another size.
constexpr int kDefaultSize = 64;
// OglSetViewPort refuses a right or bottom of this value or more, so a buffer side is at most 8192
// pixels.
constexpr int kLargestSize = 8192;
constexpr double kDefaultNear = 1000;
// The far plane is near times this, so the default 1000 puts it at 100000.
constexpr double kFarPerNear = 100;
// A half angle of pi/6 gives a vertical view angle of 60 degrees when the camera's angle is
// unusable.
constexpr double kDefaultHalfAngle = std::numbers::pi / 6;
constexpr std::array<GLfloat, 4> kViewBackground{0.86F, 0.88F, 0.91F, 1.0F};
// With w at 0 this is a directional light; SetLighting loads it under an identity modelview, so it
// does not turn with the camera.
constexpr std::array<GLfloat, 4> kLightDirection{0.3F, 0.5F, 1.0F, 0.0F}; // from the viewer

// One scene's buffers, camera matrices and saved GL colour. Open, Release and a failed Open reset
// the whole slot to these defaults.
struct SceneState {
    bool open = false;
    // Kept from Open; no drawing here reads it.
    std::int32_t window = 0;
    std::unique_ptr<QOpenGLFramebufferObject> back;  // what is drawn
    std::unique_ptr<QOpenGLFramebufferObject> front; // the view scene's shown image
    QRect viewport{0, 0, kDefaultSize, kDefaultSize};
    // The record copied by SetCamera; projection and view are rebuilt from it, while model is
    // changed only by the OGL_ matrix calls.
    CAMERATYPE camera;
    QMatrix4x4 projection;
    QMatrix4x4 view;
    QMatrix4x4 model;
    // The GL current colour of this scene, saved and restored by OGL_MakeCurrent, because both
    // scenes share one context and so one current colour.
    std::array<GLfloat, 4> colour{1, 1, 1, 1};
    bool depthWrites = true;
    bool backDrawn = false;    // drawn since the last ShowBuffer
    bool frontDrawn = false;   // drawn onto the shown image since the last ShowBuffer
    bool frontPending = false; // drawn onto the shown image since it was last given out

    // Only the view scene is given a front buffer, so this tells the two slots apart.
    bool IsView() const { return front != nullptr; }
    // Only a view-scene draw with depth writes off goes onto the shown image; every other draw
    // goes to back.
    QOpenGLFramebufferObject* Target() const {
        return IsView() && !depthWrites ? front.get() : back.get();
    }
};

// The GL context with its surface, and both scenes; made when a scene is first opened and
// dropped when both are closed or when the application goes.
struct GlWorkspace {
    QOffscreenSurface surface;
    QOpenGLContext context;
    // Set in Workspace before the workspace is stored, so a stored workspace has it set.
    QOpenGLFunctions_2_1* gl = nullptr;
    std::array<SceneState, 2> scenes;
    // The slot later calls act on; OGL_MakeCurrent can set it to a closed scene, and then drawing
    // calls answer 0.
    std::int32_t current = kViewScene;
    std::int32_t recording = 0; // the list being recorded, 0 for none
    // The copy of the view's front buffer made by Publish and handed out by ShownSceneImage.
    QImage shown;
};

// State that outlives the workspace. faultShown keeps the message box to one showing until
// ResetScenes clears it.
struct SceneModule {
    std::unique_ptr<GlWorkspace> workspace;
    std::function<void()> listener;
    std::string fault;
    bool faultShown = false;
};

SceneModule& Module() {
    static SceneModule module;
    return module;
}

// Skips makeCurrent when this context is already current, since every call passes through here.
bool MakeContextCurrent(GlWorkspace& ws) {
    if (QOpenGLContext::currentContext() == &ws.context)
        return true;
    return ws.context.makeCurrent(&ws.surface);
}

// The frame buffers are reset while their context is current so their GL objects can be deleted.
// The workspace is dropped even when that fails. Removing the post routine keeps it from running
// again at application exit.
void DropWorkspace() {
    auto& module = Module();
    if (!module.workspace)
        return;
    GlWorkspace& ws = *module.workspace;
    if (MakeContextCurrent(ws)) {
        for (SceneState& scene : ws.scenes) {
            scene.back.reset();
            scene.front.reset();
        }
        ws.context.doneCurrent();
    }
    module.workspace.reset();
    qRemovePostRoutine(DropWorkspace);
}

// The latest reason always replaces fault, but only the first failure shows a message box.
void Fail(const std::string& reason) {
    auto& module = Module();
    module.fault =
        "Το OpenGL δεν είναι διαθέσιμο και η τρισδιάστατη προβολή δεν σχεδιάζεται: " + reason;
    if (!module.faultShown) {
        module.faultShown = true;
        Ui().MsgBox(module.fault, MsgButtons::Ok, "", MsgIcon::Critical);
    }
}

// The workspace, made when missing; nullptr (with the failure shown) when GL cannot be had.
GlWorkspace* Workspace() {
    auto& module = Module();
    if (module.workspace)
        return MakeContextCurrent(*module.workspace) ? module.workspace.get() : nullptr;
    // An offscreen surface needs a QGuiApplication; a plain core application, or none, fails here.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        Fail("το πρόγραμμα δεν έχει γραφική εφαρμογή");
        return nullptr;
    }
    auto ws = std::make_unique<GlWorkspace>();
    // A compatibility profile is asked for because all drawing uses fixed-function calls: glBegin,
    // display lists, lighting and matrix loads.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    ws->context.setFormat(format);
    if (!ws->context.create()) {
        Fail("σε αυτή την οθόνη δεν δημιουργείται περιβάλλον OpenGL");
        return nullptr;
    }
    // The surface takes the format the context actually got, so that makeCurrent can pair them.
    ws->surface.setFormat(ws->context.format());
    ws->surface.create();
    if (!ws->surface.isValid() || !ws->context.makeCurrent(&ws->surface)) {
        Fail("το περιβάλλον OpenGL δεν σχεδιάζει εκτός οθόνης");
        return nullptr;
    }
    ws->gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(&ws->context);
    // ShowBuffer needs framebuffer blit and every scene needs framebuffer objects, so a driver
    // lacking either is refused as a whole.
    if (ws->gl == nullptr || !ws->gl->initializeOpenGLFunctions() ||
        !QOpenGLFramebufferObject::hasOpenGLFramebufferObjects() ||
        !QOpenGLFramebufferObject::hasOpenGLFramebufferBlit()) {
        ws->context.doneCurrent();
        Fail("ο οδηγός OpenGL δεν έχει OpenGL 2.1 με frame buffer objects");
        return nullptr;
    }
    // The workspace is stored only after every check has passed; on a failure the local ws is
    // destroyed on return.
    module.workspace = std::move(ws);
    qAddPostRoutine(DropWorkspace); // GL goes before the application's display does
    return module.workspace.get();
}

// The workspace when the scene is open, else nullptr.
GlWorkspace* OpenScene(std::int32_t scene) {
    auto& module = Module();
    // Never makes a workspace. The range check guards the two-element scene array before open is
    // read.
    if (!module.workspace || scene < 0 || scene > 1 || !module.workspace->scenes[scene].open)
        return nullptr;
    return MakeContextCurrent(*module.workspace) ? module.workspace.get() : nullptr;
}

GlWorkspace* CurrentScene() {
    const auto& module = Module();
    // Also nullptr when the current slot names a closed scene.
    return module.workspace ? OpenScene(module.workspace->current) : nullptr;
}

// The depth attachment gives each scene its own depth buffer. Zero samples keeps the buffer
// single-sampled, so pick pixels read back as drawn.
std::unique_ptr<QOpenGLFramebufferObject> MakeBuffer(QSize size) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setSamples(0);
    return std::make_unique<QOpenGLFramebufferObject>(size, format);
}

void UpdateProjection(SceneState& scene) {
    const CAMERATYPE& camera = scene.camera;
    // A camera with sine 0.5 and cosine 0.866 gives a half angle of pi/6, a 60-degree fovy. The
    // negated test also sends NaN to the default.
    double half = std::atan2(camera.Sine(), camera.Cosine());
    if (!(half > 0 && half < std::numbers::pi / 2))
        half = kDefaultHalfAngle;
    double nearPlane = camera.Near() > 0 ? camera.Near() : kDefaultNear;
    // For an 800 x 600 viewport this is 1.333. The height is at least 1, because OglSetViewPort
    // requires bottom >= top.
    double aspect = double(scene.viewport.width()) / scene.viewport.height();
    scene.projection.setToIdentity();
    scene.projection.perspective(float(2 * half * 180 / std::numbers::pi), float(aspect),
                                 float(nearPlane), float(nearPlane * kFarPerNear));
}

// The camera's look, with x reversed into model space; no turn at all when the record names no
// direction.
void UpdateView(SceneState& scene) {
    const CAMERATYPE& c = scene.camera;
    QVector3D eye(-float(c.Eye(0)), float(c.Eye(1)), float(c.Eye(2)));
    QVector3D center(-float(c.LookAt(0)), float(c.LookAt(1)), float(c.LookAt(2)));
    QVector3D up(-float(c.Up(0)), float(c.Up(1)), float(c.Up(2)));
    scene.view.setToIdentity();
    QVector3D forward = center - eye;
    // If the eye is on the point looked at, or up is parallel to the line of sight, lookAt has no
    // defined turn, so the view stays identity.
    if (forward.lengthSquared() == 0 || QVector3D::crossProduct(forward, up).lengthSquared() == 0)
        return;
    scene.view.lookAt(eye, center, up);
}

// The view scene is lit; the pick scene is drawn flat. With colour material, glColor sets both the
// ambient and the diffuse of a surface, and two-sided lighting also lights faces seen from behind.
void SetLighting(QOpenGLFunctions_2_1& gl, bool lit) {
    if (lit) {
        gl.glEnable(GL_LIGHTING);
        gl.glEnable(GL_LIGHT0);
        gl.glEnable(GL_COLOR_MATERIAL);
        gl.glEnable(GL_NORMALIZE);
        gl.glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        gl.glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        gl.glShadeModel(GL_SMOOTH);
        gl.glMatrixMode(GL_MODELVIEW);
        gl.glLoadIdentity(); // the light stays where the viewer is
        gl.glLightfv(GL_LIGHT0, GL_POSITION, kLightDirection.data());
    } else {
        gl.glDisable(GL_LIGHTING);
        gl.glDisable(GL_COLOR_MATERIAL);
        gl.glShadeModel(GL_FLAT);
    }
    // These settings hold in both modes. With blending, dithering and multisampling off, pick
    // colours land unchanged. LEQUAL lets a second draw at equal depth, such as edges over faces,
    // pass the depth test.
    gl.glDisable(GL_BLEND);
    gl.glDisable(GL_DITHER);
    gl.glDisable(GL_MULTISAMPLE);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LEQUAL);
}

// Makes the current scene's target, viewport, lighting and matrices those of the next draw.
// Nothing is done while a list is recorded: these calls would go into the list.
void PrepareDraw(GlWorkspace& ws) {
    if (ws.recording != 0)
        return;
    SceneState& scene = ws.scenes[ws.current];
    QOpenGLFunctions_2_1& gl = *ws.gl;
    // The scene's matrices are loaded afresh on each draw, so a model change made by
    // OGL_Translatef takes effect at the next draw. Each scene keeps its own matrices although
    // both share one GL state.
    scene.Target()->bind();
    const QRect& vp = scene.viewport;
    gl.glViewport(vp.x(), vp.y(), vp.width(), vp.height());
    SetLighting(gl, scene.IsView());
    gl.glDepthMask(scene.depthWrites ? GL_TRUE : GL_FALSE);
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadMatrixf(scene.projection.constData());
    gl.glMatrixMode(GL_MODELVIEW);
    // view * model: the model transforms act on the vertices first, then the camera.
    gl.glLoadMatrixf((scene.view * scene.model).constData());
}

// A depth-off draw on the view sets frontDrawn for ShowBuffer and frontPending for OGL_Flush.
// Nothing is marked while recording, because a list only draws when it is called.
void MarkDrawn(GlWorkspace& ws) {
    if (ws.recording != 0)
        return;
    SceneState& scene = ws.scenes[ws.current];
    if (scene.IsView() && !scene.depthWrites)
        scene.frontDrawn = scene.frontPending = true;
    else
        scene.backDrawn = true;
}

// Gives out the shown image.
void Publish(GlWorkspace& ws) {
    SceneState& view = ws.scenes[kViewScene];
    // Replaces the shown image before the listener runs, so the listener sees the new image.
    ws.shown = view.front->toImage();
    view.frontPending = false;
    auto& module = Module();
    if (module.listener)
        module.listener();
}

// Clears, blits and readbacks bind other buffers; this rebinds the current scene's target, when
// that scene is open.
void Rebind(GlWorkspace& ws) {
    const SceneState& scene = ws.scenes[ws.current];
    if (scene.open)
        scene.Target()->bind();
}

// The colour is r + 256 g + 65536 b with red in the low byte; 65280 becomes (0, 255, 0). Alpha is
// always 255 and bits above 23 are dropped.
void SetColourBytes(QOpenGLFunctions_2_1& gl, std::int32_t colour) {
    auto value = static_cast<std::uint32_t>(colour);
    gl.glColor4ub(GLubyte(value & 0xFF), GLubyte((value >> 8) & 0xFF),
                  GLubyte((value >> 16) & 0xFF), 255);
}

// All faces go into one GL_QUADS batch, so every four corners sent make one quad. The index of
// each corner selects both its point and its normal. Normals are mirrored in x along with the
// points so lighting stays right.
void EmitFaces(QOpenGLFunctions_2_1& gl, const NodeMesh& mesh) {
    gl.glBegin(GL_QUADS);
    for (const NodeFace& face : mesh.faces) {
        for (auto corner = face.rbegin(); corner != face.rend(); ++corner) {
            // x reversed: corners in reverse order keep the faces counter-clockwise outside
            const NodePoint& n = mesh.normals[static_cast<std::size_t>(*corner)];
            const NodePoint& p = mesh.points[static_cast<std::size_t>(*corner)];
            gl.glNormal3d(-n.x, n.y, n.z);
            gl.glVertex3d(-p.x, p.y, p.z);
        }
    }
    gl.glEnd();
}

// One line loop per face, with the corners in stored order, because winding does not matter for
// lines. No normals are sent, since the wireframe is drawn unlit.
void EmitEdges(QOpenGLFunctions_2_1& gl, const NodeMesh& mesh) {
    for (const NodeFace& face : mesh.faces) {
        gl.glBegin(GL_LINE_LOOP);
        for (std::int32_t corner : face) {
            const NodePoint& p = mesh.points[static_cast<std::size_t>(corner)];
            gl.glVertex3d(-p.x, p.y, p.z);
        }
        gl.glEnd();
    }
}

// Resetting the slot throws away an open scene's buffers, matrices and colour. The pick scene
// starts black, which reads back as 0, nothing picked. If a buffer is invalid the slot is reset
// again, but the workspace stays.
std::int32_t Open(std::int32_t which, std::int32_t window) {
    GlWorkspace* ws = Workspace();
    if (ws == nullptr)
        return 0;
    SceneState& scene = ws->scenes[which];
    scene = SceneState{};
    scene.open = true;
    scene.window = window;
    scene.back = MakeBuffer({kDefaultSize, kDefaultSize});
    if (which == kViewScene)
        scene.front = MakeBuffer({kDefaultSize, kDefaultSize});
    else
        scene.colour = {0, 0, 0, 1};
    UpdateProjection(scene);
    UpdateView(scene);
    if (!scene.back->isValid() || (scene.front && !scene.front->isValid())) {
        scene = SceneState{};
        Fail("δεν δημιουργείται frame buffer");
        return 0;
    }
    // Binds the target of the current scene, which may be the other slot.
    Rebind(*ws);
    return 1;
}

// OpenScene has made the context current, so resetting the slot deletes its buffers properly. A
// list still being recorded is ended before the context goes, since every list goes with it.
std::int32_t Release(std::int32_t which) {
    GlWorkspace* ws = OpenScene(which);
    if (ws == nullptr)
        return 0;
    ws->scenes[which] = SceneState{};
    if (which == kViewScene)
        ws->shown = QImage();
    if (!ws->scenes[kViewScene].open && !ws->scenes[kPickScene].open) {
        if (ws->recording != 0)
            ws->gl->glEndList();
        DropWorkspace();
    }
    return 1;
}

// Clears all of back (the viewport set here is the buffer's full size) and never the front, so
// depth-off draws stay shown until the next ShowBuffer. It is refused while recording so the clear
// is not compiled into a list. backDrawn makes the next ShowBuffer blit.
std::int32_t Clear(std::int32_t which, const std::array<GLfloat, 4>& background) {
    GlWorkspace* ws = OpenScene(which);
    if (ws == nullptr || ws->recording != 0)
        return 0;
    SceneState& scene = ws->scenes[which];
    QOpenGLFunctions_2_1& gl = *ws->gl;
    scene.back->bind();
    gl.glViewport(0, 0, scene.back->width(), scene.back->height());
    gl.glDepthMask(GL_TRUE); // a clear obeys the depth mask
    gl.glClearColor(background[0], background[1], background[2], background[3]);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene.backDrawn = true;
    // The full-buffer viewport set above is replaced by the scene's own at the next PrepareDraw.
    Rebind(*ws);
    return 1;
}

} // namespace

std::int32_t InitScene(std::int32_t window) {
    return Open(kViewScene, window);
}

std::int32_t InitScene2Pick(std::int32_t window) {
    return Open(kPickScene, window);
}

std::int32_t ReleaseScene(std::int32_t /*window*/) {
    return Release(kViewScene);
}

std::int32_t ReleaseScene2Pick(std::int32_t /*window*/) {
    return Release(kPickScene);
}

// Switching saves the GL current colour into the slot being left, since called lists may have
// changed it, and restores the colour of the scene entered. current changes even when the target
// scene is closed, and then the call answers 0.
std::int32_t OGL_MakeCurrent(std::int32_t which) {
    const auto& module = Module();
    if (!module.workspace || which < 0 || which > 1)
        return 0;
    GlWorkspace& ws = *module.workspace;
    // The same scene: nothing is saved or restored.
    if (ws.current == which)
        return ws.scenes[which].open ? 1 : 0;
    if (MakeContextCurrent(ws) && ws.scenes[ws.current].open) // keep what lists set
        ws.gl->glGetFloatv(GL_CURRENT_COLOR, ws.scenes[ws.current].colour.data());
    ws.current = which;
    if (OpenScene(which) == nullptr)
        return 0;
    const auto& colour = ws.scenes[which].colour;
    ws.gl->glColor4f(colour[0], colour[1], colour[2], colour[3]);
    Rebind(ws);
    return 1;
}

// The buffer is sized from right and bottom, not from the width, so an offset viewport still fits.
// For instance 0, 0, 799, 599 gives an 800 x 600 buffer and viewport.
std::int32_t OglSetViewPort(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr || left < 0 || top < 0 || right < left || bottom < top ||
        right >= kLargestSize || bottom >= kLargestSize)
        return 0;
    SceneState& scene = ws->scenes[ws->current];
    QSize size(right + 1, bottom + 1);
    // A new size replaces the buffers, which leaves them empty, and marks back drawn so the next
    // ShowBuffer shows the new size.
    if (scene.back->size() != size) {
        scene.back = MakeBuffer(size);
        if (scene.IsView())
            scene.front = MakeBuffer(size);
        scene.backDrawn = true;
    }
    scene.viewport = QRect(left, top, right - left + 1, bottom - top + 1);
    UpdateProjection(scene);
    Rebind(*ws);
    return 1;
}

std::int32_t SetCamera(void* camera) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr || camera == nullptr)
        return 0;
    SceneState& scene = ws->scenes[ws->current];
    // The projection and view are rebuilt from the new record; the model matrix is kept.
    scene.camera = CAMERATYPE::FromAddress(camera);
    UpdateProjection(scene);
    UpdateView(scene);
    return 1;
}

std::int32_t ClearScene(std::int32_t /*flag*/) {
    return Clear(kViewScene, kViewBackground);
}

std::int32_t ClearScene2Pick(std::int32_t /*flag*/) {
    return Clear(kPickScene, {0, 0, 0, 1});
}

std::int32_t ShowBuffer() {
    GlWorkspace* ws = OpenScene(kViewScene);
    if (ws == nullptr || ws->recording != 0)
        return 0;
    SceneState& view = ws->scenes[kViewScene];
    // Skips the blit only when nothing was drawn and an image was already shown, so the first
    // ShowBuffer always shows.
    if (!view.backDrawn && !view.frontDrawn && !ws->shown.isNull())
        return 1; // nothing new to show
    // The depth is copied with the colour, so later depth-off draws onto front are tested against
    // the scene's depth. Both buffers always share one size.
    QOpenGLFramebufferObject::blitFramebuffer(
        view.front.get(), view.back.get(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    view.backDrawn = view.frontDrawn = false;
    Publish(*ws);
    Rebind(*ws);
    return 1;
}

// The list is only compiled, not run. While it is recorded, PrepareDraw and MarkDrawn do nothing,
// so only vertex and colour calls are kept. Only one list can be recorded at a time.
std::int32_t OGL_NewList(std::int32_t list) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr || list <= 0 || ws->recording != 0)
        return 0;
    ws->gl->glNewList(GLuint(list), GL_COMPILE);
    ws->recording = list;
    return 1;
}

std::int32_t OGL_EndList() {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr || ws->recording == 0)
        return 0;
    ws->gl->glEndList();
    ws->recording = 0;
    return 1;
}

// The matrices are loaded from the scene that calls the list, so a list recorded for the view
// draws through the pick scene's camera and model when the pick scene calls it.
std::int32_t OGL_CallList(std::int32_t list) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr || list <= 0)
        return 0;
    PrepareDraw(*ws);
    ws->gl->glCallList(GLuint(list));
    MarkDrawn(*ws);
    return 1;
}

std::int32_t Ogl3dDrawNode(std::int32_t node) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr || !NodeExists(node))
        return 0;
    PrepareDraw(*ws);
    // The subtree's mesh is drawn in whatever GL colour is current, which a called list may also
    // have set.
    EmitFaces(*ws->gl, NodeTreeMesh(node));
    MarkDrawn(*ws);
    return 1;
}

std::int32_t Ogl_DrawWireFrame(std::int32_t node, std::int32_t colour) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr || !NodeExists(node))
        return 0;
    PrepareDraw(*ws);
    QOpenGLFunctions_2_1& gl = *ws->gl;
    // Saving the enable bits and the current colour restores lighting and colour afterwards, so
    // the edge colour does not carry into later draws.
    gl.glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    gl.glDisable(GL_LIGHTING);
    SetColourBytes(gl, colour);
    EmitEdges(gl, NodeTreeMesh(node));
    gl.glPopAttrib();
    MarkDrawn(*ws);
    return 1;
}

std::int32_t Ogl_SetColor(std::int32_t colour) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr)
        return 0;
    // While a list is recorded the colour goes only into the list; the slot's colour is left
    // alone, and OGL_MakeCurrent later reads back the GL colour instead. Outside recording, 255 is
    // stored as (1, 0, 0, 1).
    SetColourBytes(*ws->gl, colour);
    if (ws->recording == 0) {
        auto value = static_cast<std::uint32_t>(colour);
        ws->scenes[ws->current].colour = {GLfloat(value & 0xFF) / 255,
                                          GLfloat((value >> 8) & 0xFF) / 255,
                                          GLfloat((value >> 16) & 0xFF) / 255, 1};
    }
    return 1;
}

std::int32_t OGL_LoadIdentity() {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr)
        return 0;
    // Changes only the stored matrix; GL receives it at the next draw.
    ws->scenes[ws->current].model.setToIdentity();
    return 1;
}

std::int32_t OGL_Translatef(float x, float y, float z) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr)
        return 0;
    // Post-multiplies as glTranslatef does, so each call acts in the frame left by the calls
    // before it.
    ws->scenes[ws->current].model.translate(x, y, z);
    return 1;
}

std::int32_t OGL_Rotatef(float angle, float x, float y, float z) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr)
        return 0;
    // The angle is in degrees, about the axis (x, y, z), composed like the translation.
    ws->scenes[ws->current].model.rotate(angle, x, y, z);
    return 1;
}

std::int32_t OGL_DepthMask(std::int32_t flag) {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr)
        return 0;
    ws->scenes[ws->current].depthWrites = flag != 0;
    // For the view scene the target switches between back and front, so the binding must follow.
    Rebind(*ws);
    return 1;
}

std::int32_t OGL_Flush() {
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr)
        return 0;
    // glFlush acts on the current scene. The check below publishes depth-off view draws whichever
    // scene is current, without blitting back onto front.
    ws->gl->glFlush();
    GlWorkspace* view = OpenScene(kViewScene);
    if (view != nullptr && view->scenes[kViewScene].frontPending) {
        Publish(*view);
        Rebind(*view);
    }
    return 1;
}

std::int32_t PickObj(std::int32_t x, std::int32_t y) {
    GlWorkspace* ws = OpenScene(kPickScene);
    if (ws == nullptr)
        return 0;
    const SceneState& pick = ws->scenes[kPickScene];
    // (x, y) are buffer pixels with y counted from the bottom. A point outside the viewport
    // answers 0, as a black pixel does.
    if (!pick.viewport.contains(x, y))
        return 0;
    std::array<GLubyte, 4> pixel{};
    pick.back->bind();
    ws->gl->glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    Rebind(*ws);
    // Reassembles the value SetColourBytes split up; bytes (1, 2, 0) give 1 + 512 = 513.
    return pixel[0] + 256 * pixel[1] + 65536 * pixel[2];
}

std::int32_t OGL_gluUnProject(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& wx,
                              std::int32_t& wy, std::int32_t& wz) {
    wx = wy = wz = 0;
    GlWorkspace* ws = CurrentScene();
    if (ws == nullptr)
        return 0;
    const SceneState& scene = ws->scenes[ws->current];
    bool invertible = false;
    // Inverts the scene's full transform, so the point comes out in model space, with x reversed
    // relative to the design.
    QMatrix4x4 inverse = (scene.projection * scene.view * scene.model).inverted(&invertible);
    if (!invertible)
        return 0;
    const QRect& vp = scene.viewport;
    // Maps the window point to normalized device coordinates; in an 800-wide viewport at x 0, x =
    // 400 becomes 0. z is an integer, so only 0 and 1 reach the near and far planes.
    QVector4D window(float(2.0 * (x - vp.x()) / vp.width() - 1),
                     float(2.0 * (y - vp.y()) / vp.height() - 1), float(2.0 * z - 1), 1.0F);
    QVector4D point = inverse * window;
    // A w of 0 has no finite point, so the call answers 0 with the outputs left at 0.
    if (point.w() == 0)
        return 0;
    wx = static_cast<std::int32_t>(std::lround(point.x() / point.w()));
    wy = static_cast<std::int32_t>(std::lround(point.y() / point.w()));
    wz = static_cast<std::int32_t>(std::lround(point.z() / point.w()));
    return 1;
}

bool SceneOpen(std::int32_t scene) {
    const auto& module = Module();
    // Never makes a workspace or touches GL.
    return module.workspace && scene >= 0 && scene <= 1 && module.workspace->scenes[scene].open;
}

QImage ShownSceneImage() {
    const auto& module = Module();
    // Returns a copy of the image. It is null before the first publish and after the view is
    // released.
    return module.workspace ? module.workspace->shown : QImage();
}

QImage PickSceneImage() {
    GlWorkspace* ws = OpenScene(kPickScene);
    if (ws == nullptr)
        return {};
    // Reads back the pick scene's back buffer whatever scene is current; Rebind afterwards
    // restores the current scene's binding.
    QImage image = ws->scenes[kPickScene].back->toImage();
    Rebind(*ws);
    return image;
}

void SetSceneShownListener(std::function<void()> listener) {
    // Only one listener is kept; a new one replaces the old.
    Module().listener = std::move(listener);
}

std::string SceneFault() {
    return Module().fault;
}

void ResetScenes() {
    // Both releases answer 0 for a scene already closed. DropWorkspace also handles a workspace
    // left with no open scene, such as after an Open whose buffers failed.
    ReleaseScene(0);
    ReleaseScene2Pick(0);
    DropWorkspace();
    auto& module = Module();
    module.fault.clear();
    module.faultShown = false;
}

} // namespace morvi
