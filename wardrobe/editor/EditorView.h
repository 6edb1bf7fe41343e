#pragma once
// What the editor's deciding code asks of the window it runs in: the handles and size of the
// view, the keyboard focus, the progress window that builds the nodes, printing the parts list,
// showing what changed and hiding. The Qt window (forms/BrimoMainFrm) is one; HeadlessEditorView
// serves scripted sessions and tests.
#include <cstdint>
#include <string>

namespace wardrobe {

// Mouse pointers of the view.
enum class ViewPointer { Default, Arrow, Hourglass, NoDrop };

class EditorView {
public:
    virtual ~EditorView() = default;

    // Window handles of the view (Pic1) and of the hidden pick surface (Pic1p).
    virtual std::int32_t ViewWindow() const = 0;
    virtual std::int32_t PickWindow() const = 0;
    // The view's size in pixels.
    virtual int ViewWidth() const = 0;
    virtual int ViewHeight() const = 0;

    virtual void FocusView() = 0;
    // Builds every part's node and view list (CreateAllObjNodes) under the progress window with
    // this caption and label, the bar counting `count` parts.
    virtual void BuildAllNodes(const std::string& caption, const std::string& label,
                               std::int32_t count) = 0;
    virtual void PrintPartsList() = 0;
    // The editor's controls changed (BrimoEditor::Controls): show them.
    virtual void Refresh() = 0;
    // The window's answer is set: hide it.
    virtual void HideWindow() = 0;
};

} // namespace wardrobe
