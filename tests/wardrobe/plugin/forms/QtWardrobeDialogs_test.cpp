// The Qt side of the wardrobe's windows as the life cycle shows them: the editor's way out with
// its show-doors button, and the progress window of a reload building the nodes.
#include "wardrobe/plugin/forms/QtWardrobeDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "tests/support/ModalDriver.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "tests/wardrobe/fixtures/RecordedHost3D.h"
#include "wardrobe/model/DesignerState.h"

using namespace wardrobe;

namespace {

TEST(QtWardrobeDialogs, TheEditorAnswersByItsButtonsAndLeavesTheDoorsFlag) {
    struct Case {
        const char* button;
        bool doors;
        const char* tag;
    };
    for (const Case c : {Case{"Command1_0", true, "OK"}, Case{"Command1_1", false, "BACK"},
                         Case{"Command1_2", true, "CANCEL"}}) {
        FreshDesigner designer;
        RecordedHost3D host;
        BuildMiniWardrobe();
        ModalDriver driver;
        driver.NextNamed("BrimoMainFrm", [c](QWidget* editor) {
            editor->findChild<QCheckBox*>("ShowDoorsFL")->setChecked(c.doors);
            ModalDriver::Click(editor, c.button);
        });
        QtWardrobeDialogs dialogs;
        EXPECT_EQ(dialogs.MainEditor(), c.tag);
        EXPECT_EQ(ShowDoorsFlag().Number(), c.doors ? 1 : 0) << c.button;
        EXPECT_GT(DesignObjects().Item(1).LPNODEDATA, 0) << c.button; // the editor built them
    }
}

TEST(QtWardrobeDialogs, AReloadBuildsTheNodesUnderTheProgressWindow) {
    FreshDesigner designer;
    RecordedHost3D host;
    BuildMiniWardrobe();
    QtWardrobeDialogs dialogs;
    dialogs.ReloadNodes("BRIMO 25mm 2369 x 625", DesignObjects().Count());
    for (std::int32_t key = 1; key <= 7; ++key)
        EXPECT_GT(DesignObjects().Item(key).LPNODEDATA, 0) << key;
}

} // namespace
