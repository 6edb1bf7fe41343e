#pragma once
// The scene calls of the host's bridge library: the view scene (0) that the user sees and the
// pick scene (1) from which a pixel gives back the value drawn there, drawn with OpenGL over the
// bridge's nodes. This is the only part of the system that uses OpenGL.
//
// Conventions of the scenes:
// - Each scene draws into an off-screen frame buffer of its viewport's size (OglSetViewPort
//   0, 0, width - 1, height - 1). One GL context serves both scenes, so display lists are shared:
//   the pick scene calls the lists recorded for the view scene.
// - Model space is the design space with x reversed: the view's x runs opposite to the design's
//   X, so callers place a part with OGL_Translatef(-X, Y, z). A node's own x is drawn reversed
//   as well: a box node 0..l placed at -X shows over -X - l .. -X, the mirror of the design
//   extent X .. X + l, and its own origin, about which doors turn, is its right edge there. The
//   camera record (CAMERATYPE) is given in design coordinates and reversed likewise, so the
//   wardrobe shows with its X running to the right as seen from the front.
// - The camera is a perspective one: eye, point looked at and up direction of the record, a
//   vertical view angle of twice the record's angle (its sine and cosine), the near plane at the
//   record's near distance (1000 when that is not above 0), the far plane 100 times further.
// - Colours are r + 256 g + 65536 b; a colour is drawn as the bytes (r, g, b), so higher bits
//   are lost. The view scene is lit (the colour is the surface's); the pick scene is drawn flat,
//   without lighting, blending, multisampling or dithering, so PickObj reads back exactly the
//   value drawn, and 0 where nothing is.
// - A node is drawn in the colour current when it is drawn; a list recorded with a node holds
//   the node's points as they were then and stays when the node is destroyed; recording a list
//   number again replaces its list.
// - ShowBuffer makes the view scene drawn so far the shown image. Draws made while depth writes
//   are off (OGL_DepthMask 0) go onto the shown image instead, are tested against its depth,
//   show at OGL_Flush, and last until the next ShowBuffer.
// - OGL_gluUnProject takes its y as a window row counted from the bottom, as OpenGL does: a
//   caller that passes a mouse y counted from the top gets the point mirrored about the view's
//   middle row (the wardrobe editor's conversion reverses it).
// - Without a GL context (no application, no display, or a context that cannot be made)
//   InitScene and InitScene2Pick answer 0 and the first failure shows one message; every
//   drawing call answers 0 and does nothing while its scene is not open.
// - Calls answer 1 when done and 0 when refused, unless said otherwise.
#include <cstdint>
#include <functional>
#include <string>

class QImage;

namespace morvi {

inline constexpr std::int32_t kViewScene = 0;
inline constexpr std::int32_t kPickScene = 1;

// Opens the view or the pick scene on a window (the handle is kept, not used for drawing), or
// opens it anew when it is open: an empty scene of 64 x 64 pixels with the model matrix reset.
std::int32_t InitScene(std::int32_t window);
std::int32_t InitScene2Pick(std::int32_t window);
// Closes the scene. When both are closed the GL context goes, with every display list.
std::int32_t ReleaseScene(std::int32_t window);
std::int32_t ReleaseScene2Pick(std::int32_t window);

// Later calls draw into scene 0 (view) or 1 (pick).
std::int32_t OGL_MakeCurrent(std::int32_t scene);
// Viewport of the current scene in pixels; its frame buffer becomes (right + 1) x (bottom + 1).
std::int32_t OglSetViewPort(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom);
// Camera of the current scene, from the 128-byte record at the address (read, not written).
std::int32_t SetCamera(void* camera);
// Empties the view scene (the flag is accepted and not used), or the pick scene.
std::int32_t ClearScene(std::int32_t flag);
std::int32_t ClearScene2Pick(std::int32_t flag);
// The view scene drawn so far becomes the shown image.
std::int32_t ShowBuffer();

// Display lists (numbers above 0).
std::int32_t OGL_NewList(std::int32_t list);
std::int32_t OGL_EndList();
std::int32_t OGL_CallList(std::int32_t list);

// Draws a node with its subtree in the current colour, or its faces' edges in the colour given.
std::int32_t Ogl3dDrawNode(std::int32_t node);
std::int32_t Ogl_DrawWireFrame(std::int32_t node, std::int32_t colour);
std::int32_t Ogl_SetColor(std::int32_t colour);

// The model matrix of the current scene, as OpenGL's own calls change it.
std::int32_t OGL_LoadIdentity();
std::int32_t OGL_Translatef(float x, float y, float z);
std::int32_t OGL_Rotatef(float angle, float x, float y, float z);

// 0 turns depth writes off (and draws onto the shown image), any other value on.
std::int32_t OGL_DepthMask(std::int32_t flag);
std::int32_t OGL_Flush();

// The value drawn at the pixel (x, y counted from the bottom) of the pick scene; 0 for none,
// outside the viewport, or without a pick scene.
std::int32_t PickObj(std::int32_t x, std::int32_t y);

// The model point under the window point (x, y; y as a row from the bottom) at window depth z
// (0 the near plane, 1 the far plane) of the current scene, rounded to whole millimetres.
// Answers 0 and sets the point to 0 without a scene.
std::int32_t OGL_gluUnProject(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& wx,
                              std::int32_t& wy, std::int32_t& wz);

// For the widget that shows the view scene, and for tests.

// Whether the scene is open.
bool SceneOpen(std::int32_t scene);
// The shown image of the view scene (a null image when it is not open).
QImage ShownSceneImage();
// The pick scene as drawn (a null image when it is not open); a pixel's value is
// red + 256 green + 65536 blue.
QImage PickSceneImage();
// Called whenever the shown image changes (ShowBuffer, or OGL_Flush after depth-off draws); an
// empty function takes the listener away.
void SetSceneShownListener(std::function<void()> listener);
// Why the GL context could not be made; "" when it could or was never tried.
std::string SceneFault();
// Closes both scenes and forgets an earlier failure, so that the next one is shown again (tests).
void ResetScenes();

} // namespace morvi
