/*
 * Tests the reading-progress window: its caption, two labels, a progress bar named Picture1, the
 * percent label, its font and its missing minimise and close buttons. It then checks SetProgress,
 * which moves the bar and writes the percent text, with the text capped at 100%.
 */
#include "analysis/foundation/forms/VordReadLabel.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using analysis::VordReadLabel;

namespace {

TEST(VordReadLabel, ShowsCaptionControlsFontsAndProgress) {
    QWidget owner;
    // The form is given an owner widget and shown, so its fonts and flags are checked as
    // displayed.
    VordReadLabel form(&owner);
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vord - Ανάγνωση ..."));
    auto* label1 = form.findChild<QLabel*>("Label1");
    auto* label2 = form.findChild<QLabel*>("Label2");
    auto* bar = form.findChild<QProgressBar*>("Picture1");
    auto* label3 = form.findChild<QLabel*>("Label3");
    ASSERT_TRUE(label1 && label2 && bar && label3);
    EXPECT_EQ(label1->text(), QStringLiteral("Label1"));
    EXPECT_EQ(label2->text(), QStringLiteral("Label1"));
    EXPECT_EQ(label3->text(), QStringLiteral("0%"));
    EXPECT_EQ(bar->value(), 0);
    for (QWidget* w : {static_cast<QWidget*>(&form), static_cast<QWidget*>(label1),
                       static_cast<QWidget*>(label3)}) {
        EXPECT_EQ(w->font().family(), QStringLiteral("Arial Greek"));
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 8.5);
    }
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);

    // For 45, the bar's value and the label text both read 45.
    form.SetProgress(45);
    EXPECT_EQ(bar->value(), 45);
    EXPECT_EQ(label3->text(), QStringLiteral("45%"));
    // For 130, the label is capped and reads "100%".
    form.SetProgress(130);
    EXPECT_EQ(label3->text(), QStringLiteral("100%"));
    form.hide();
}

} // namespace
