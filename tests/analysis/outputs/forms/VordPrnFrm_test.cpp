// The output chooser's form: its frames where the edition's stacking puts them, the window sized
// to them, "Επιστροφή" closing it.
#include "analysis/outputs/forms/VordPrnFrm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "analysis/foundation/EditionName.h"
#include "tests/support/HostTestFolder.h"

using analysis::VordPrnFrm;

namespace {

class VordPrnFrmTest : public testing::Test {
protected:
    // Each case sets the edition globally, so the destructor sets it back to the empty name and
    // later tests do not inherit the last case's edition.
    ~VordPrnFrmTest() override { analysis::SetEditionNameForTests(""); }
    HostTestFolder folder_; // the data source is registered in the test's own registry
};

// Both editions place shown frames 49 pixels apart starting from a top of -4. Command4 sits 57
// pixels below the last frame, and the form is 49 pixels taller than Command4's top: ZOR gives
// 143+57=200 and 200+49=249, VELDA gives 94+57=151 and 151+49=200.
TEST_F(VordPrnFrmTest, EachEditionShowsItsFramesStackedInTwipsOfFifteen) {
    struct Case {
        const char* edition;
        std::vector<std::pair<const char*, int>> frames; // shown, with their tops in pixels
        std::vector<const char*> hidden;
        int returnTop;
        int height;
    };
    // Hidden frames still exist as children of the form. Frames in neither list, such as VELDA's
    // Frame4, are not checked for that edition.
    const Case cases[] = {
        {"ZOR",
         {{"Frame1", -4}, {"Frame2", 45}, {"Frame3", 94}, {"Frame8", 143}},
         {"Frame4", "Frame5", "Frame6", "Frame7"},
         200,
         249},
        {"VELDA", {{"Frame2", -4}, {"Frame3", 45}, {"Frame5", 94}}, {"Frame1", "Frame8"}, 151, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        analysis::SetEditionNameForTests(c.edition);
        // A fresh form is built for each case, and only after that case's edition is set.
        VordPrnFrm form;
        for (const auto& [name, top] : c.frames) {
            auto* frame = form.findChild<QGroupBox*>(name);
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_FALSE(frame->isHidden()) << name;
            EXPECT_EQ(frame->y(), top) << name;
        }
        for (const char* name : c.hidden)
            EXPECT_TRUE(form.findChild<QGroupBox*>(name)->isHidden()) << name;
        auto* back = form.findChild<QPushButton*>("Command4");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), QStringLiteral("Επιστροφή"));
        EXPECT_EQ(back->y(), c.returnTop);
        EXPECT_EQ(form.height(), c.height);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Επιλογή εκτύπωσης / αρχείου εξόδου"));
    }
}

// Runs under whatever edition the fixture leaves, and only checks that Command7 exists, not what
// it does.
TEST_F(VordPrnFrmTest, TheCheckBoxesStartUncheckedAndReturnClosesTheWindow) {
    VordPrnFrm form;
    auto* checkB = form.findChild<QCheckBox*>("NewPageCheckB");
    auto* checkC = form.findChild<QCheckBox*>("NewPageCheckC");
    ASSERT_NE(checkB, nullptr);
    ASSERT_NE(checkC, nullptr);
    EXPECT_FALSE(checkB->isChecked());
    EXPECT_FALSE(checkC->isChecked());
    EXPECT_EQ(checkB->text(), QStringLiteral("Αλλαγή σελίδας σε κάθε αλλαγή μοντέλου"));
    EXPECT_NE(form.findChild<QPushButton*>("Command7"), nullptr);
    // The form is shown first, so the later isVisible check can only be false because the Command4
    // click closed the window.
    form.show();
    QTest::mouseClick(form.findChild<QPushButton*>("Command4"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
