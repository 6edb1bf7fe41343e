#pragma once
// An editor without a window on a fresh design, with helpers to lay out areas and insert items.
#include <gtest/gtest.h>

#include "platform/bridge/ConstructionParams.h"
#include "platform/bridge/Node3D.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/editor/HeadlessEditorView.h"
#include "wardrobe/model/DesignerState.h"

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture() {
        morvi::ResetNodes();
        morvi::ResetConstructionParams();
    }
    ~EditorFixture() override {
        morvi::ResetNodes();
        morvi::ResetConstructionParams();
    }

    static void AddArea(float X, float Y, float l, float w) {
        auto& areas = wardrobe::DesignAreas();
        areas.Add(X, Y, l, w, std::to_string(areas.Count() + 1));
    }
    // Inserts an item of the type as the editor does; answers its position (CurObj).
    std::int32_t Insert(std::int16_t type) {
        wardrobe::EditorState().InsertObjType = type;
        editor_.InsertNewObject();
        return wardrobe::EditorState().CurObj;
    }
    static wardrobe::BRMOBJ& Part(std::int32_t position) {
        return wardrobe::DesignObjects().Item(position);
    }
    static std::int32_t Count() { return wardrobe::DesignObjects().Count(); }

    FreshDesigner designer_;
    wardrobe::HeadlessEditorView view_;
    wardrobe::BrimoEditor editor_{view_};
};
