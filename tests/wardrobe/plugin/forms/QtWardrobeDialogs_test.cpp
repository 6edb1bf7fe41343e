// The Qt side of the wardrobe's windows as the life cycle shows them: the progress window of a
// reload building the nodes.
#include "wardrobe/plugin/forms/QtWardrobeDialogs.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "tests/wardrobe/fixtures/RecordedHost3D.h"
#include "wardrobe/model/DesignerState.h"

using namespace wardrobe;

namespace {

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
