#pragma once
// The wardrobe editor's deciding code: everything the editor window does, as plain C++ over the
// designer's state and the host's 3D libraries, driven by the window's events. The window
// (forms/BrimoMainFrm, or HeadlessEditorView) forwards its events here and shows Controls().
//
// Modes are the states of the toolbar's "SelectItem", "InsertNew" and "MoveItem"; the doors'
// visibility ("ShowDoorsFL") is EditorState().ShowDoorsFL. An inner item is a part whose
// ObjType is above 99. Keys equal positions throughout: deleting renumbers the parts after the
// deleted ones, their children following their parents under the new keys.
//
// No event runs inside another: an event that arrives while one is being handled (a message
// box, the progress window) is dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/CAMERATYPE.h"
#include "wardrobe/editor/EditorView.h"
#include "wardrobe/editor/PartsList.h"
#include "wardrobe/editor/PropertyRows.h"
#include "wardrobe/model/BRMOBJ.h"
#include "wardrobe/model/Variant.h"

namespace wardrobe {

// Key codes and mouse buttons of the events.
namespace EditorKeys {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
} // namespace EditorKeys
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The toolbar's keys.
namespace ToolbarKeys {
inline constexpr const char* SelectItem = "SelectItem";
inline constexpr const char* InsertNew = "InsertNew";
inline constexpr const char* MoveItem = "MoveItem";
inline constexpr const char* DeleteItem = "DeleteItem";
inline constexpr const char* ShowDoorsFL = "ShowDoorsFL";
inline constexpr const char* MoveSceneLeft = "MoveSceneLeft";
inline constexpr const char* MoveSceneRight = "MoveSceneRight";
inline constexpr const char* PrintOut = "PrintOut";
} // namespace ToolbarKeys

// What the window's controls show.
struct EditorControls {
    bool SelectItem = false;
    bool InsertNew = false;
    bool MoveItem = false;
    bool ListViewVisible = false;
    int ListSelected = 1; // the item list's selected item, 1 to 19; 0 for none
    std::string Label2 = "0";
    ViewPointer Pointer = ViewPointer::Default;
    std::vector<PartsListRow> PartsList;
    std::vector<PropertyRow> Properties;
    int PartsListVersion = 0; // raised whenever PartsList is filled
    int PropertiesVersion = 0;
};

class BrimoEditor {
public:
    explicit BrimoEditor(EditorView& view);

    // Window events.
    void Load();
    // The scenes' viewports and cameras from the view's size, and the wardrobe drawn again.
    void Resize();
    void Paint();
    void Unload();
    void KeyUp(int keyCode, int shift);     // the window's (it sees every key first)
    void ViewKeyUp(int keyCode, int shift); // the view's, after the window's
    void ViewMouseDown(int button, int shift, double x, double y);
    void ViewMouseMove(int button, int shift, double x, double y);
    // A toolbar button clicked; `pressed` is a two-state button's new state.
    void ToolbarClick(const std::string& key, bool pressed);
    // An item of the item list (1 to 19) clicked.
    void ListItemClick(int index);
    // An exit button: 0 "OK", 1 "BACK", 2 "CANCEL".
    void CommandClick(int index);

    // The window's public operations.
    void RedoDrawObjects();
    void InsertNewObject();
    // Removes the last new item with its children; a picked item (taken up as the last new item)
    // goes back instead, as it stood before the pick.
    void DelLastNewObject();
    void DelLastNewObjectChilds();
    void DrawLastNewObject();
    void AlterLastNewObj(std::int16_t areaid);
    // The properties of the part at CurObj; without one the panel keeps what it shows.
    void ShowProperties();
    void DeleteUserItem(std::int16_t DelChildsOnly, std::int16_t redrawfl);
    // Places CurObj at the wished point, or leaves it where it was: -1 placed, 0 refused.
    std::int16_t MoveCurObjectTo(double x, double y, double z);

    // Sequences of the modes.
    void LeaveInsertion();
    void ReturnToSelectMode();
    void StartInsertion();

    const EditorControls& Controls() const { return controls_; }
    const std::string& Tag() const { return tag_; }
    bool PlacementAccepted() const { return placementAccepted_; }
    const morvi::CAMERATYPE& Camera() const { return camera_; }
    // The design point under a view point (millimetres, z up) on the wardrobe's front plane.
    void ViewPointToDesign(double x, double y, double& designX, double& designZ);

private:
    class EventScope;

    // The event handlers, run inside an event.
    void OnKeyUp(int keyCode);
    void OnViewKeyUp(int keyCode, int shift);
    void OnMouseDown(int button, double x, double y);
    void OnMouseMove(double x, double y);
    void OnToolbarClick(const std::string& key, bool pressed);
    void Confirm();
    void Step(bool up);
    void Jump(bool up);
    void AlignOrChangeArea(bool left);
    void Pick(double x, double y);
    void TakeUpInnerItem(std::int32_t position);
    // Adds an item and its children (the item first) as the last parts, under the keys that
    // follow, with their nodes; answers the item's position.
    std::int32_t AddGroupAtEnd(std::vector<BRMOBJ> group);
    void OpenDoor(double y);
    void Highlight();
    void DrawHighlight();
    void FillPartsListGrid();
    // The parts list and the properties of CurObj (those shown last without a selection) as the
    // design now stands; shown at the end of every event.
    void ShowCurrentState();
    void ResizeScenes();
    void MoveScene(std::int32_t by);
    void ReleaseModes();
    // Where a refused placement leaves the part.
    std::int16_t Refuse(BRMOBJ& part, const BRMOBJ& clone, bool savedAccepted);

    EditorView& view_;
    EditorControls controls_;
    morvi::CAMERATYPE camera_;
    std::string tag_;
    bool placementAccepted_ = false;
    // A picked inner item as it stood before it was taken up (the item, then its children), and
    // its position as the last new item; 0 when the last new item is no picked one.
    std::vector<BRMOBJ> pickedGroup_;
    std::int32_t pickedItem_ = 0;
    bool inEvent_ = false;
    bool scenesOpen_ = false;
};

// The number a key value of the editor's state holds (LastNewObj, InsertPending, ...).
std::int32_t EditorNumber(const Variant& value);

} // namespace wardrobe
