#pragma once
// An editor window without widgets: a view of a fixed size on the scenes it is given (handles of
// the scene layer's windows, or 0 for none), the nodes built without a progress window. It counts
// what the editor asked of it, for scripted sessions and tests.
#include "wardrobe/editor/EditorView.h"

namespace wardrobe {

class HeadlessEditorView : public EditorView {
public:
    explicit HeadlessEditorView(int width = 640, int height = 480, std::int32_t viewWindow = 0,
                                std::int32_t pickWindow = 0)
        : width_(width), height_(height), viewWindow_(viewWindow), pickWindow_(pickWindow) {}

    std::int32_t ViewWindow() const override { return viewWindow_; }
    std::int32_t PickWindow() const override { return pickWindow_; }
    int ViewWidth() const override { return width_; }
    int ViewHeight() const override { return height_; }
    void FocusView() override {}
    void BuildAllNodes(const std::string& caption, const std::string& label,
                       std::int32_t count) override;
    void PrintPartsList() override { ++prints; }
    void Refresh() override { ++refreshes; }
    void HideWindow() override { hidden = true; }

    std::string progressLabel;
    int prints = 0;
    int refreshes = 0;
    bool hidden = false;

private:
    int width_;
    int height_;
    std::int32_t viewWindow_;
    std::int32_t pickWindow_;
};

} // namespace wardrobe
