/*
 * Checks a modal form that asks what to do with the materials analysis a solution already holds:
 * its captions, its starting state, the Tag it leaves after Command1, and how Escape and an
 * outside close behave. The driven tests queue steps with a ModalDriver that act on the shown form
 * while exec() blocks, then read Tag() once exec() returns. The answer is DOLAST when the first
 * option is checked and DOAGAIN otherwise. An empty Tag means the form was left without an answer.
 */
#include "analysis/foundation/forms/VordShowOlderAnalysh.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/ModalDriver.h"

using analysis::VordShowOlderAnalysh;

namespace {

TEST(VordShowOlderAnalysh, ShowsCaptionAndControls) {
    VordShowOlderAnalysh form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ανάλυση Υλικών"));
    auto* label = form.findChild<QLabel*>("Label1");
    auto* keep = form.findChild<QRadioButton*>("Option1_0");
    auto* again = form.findChild<QRadioButton*>("Option1_1");
    auto* proceed = form.findChild<QPushButton*>("Command1");
    ASSERT_TRUE(label && keep && again && proceed);
    EXPECT_EQ(label->text(), QStringLiteral("Υπάρχει ήδη ανάλυση υλικών στην λύση σας"));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(keep->text(), QStringLiteral("Εμφάνιση της ήδη υπάρχουσας ανάλυσης υλικών"));
    EXPECT_EQ(again->text(),
              QStringLiteral("Κατάργηση της υπάρχουσας ανάλυσης υλικών και δημιουργία νέας"));
    EXPECT_EQ(proceed->text(), QStringLiteral("Συνέχεια"));
    // The first option starts checked, so pressing Command1 without touching anything answers
    // DOLAST, as the first case of the next test confirms.
    EXPECT_TRUE(keep->isChecked());
    EXPECT_FALSE(again->isChecked());
    // Tag stays empty until Command1 is pressed, and callers read an empty Tag as no answer given.
    EXPECT_TRUE(form.Tag().isEmpty());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint); // no control box
}

TEST(VordShowOlderAnalysh, AnswersByTheChosenOption) {
    struct Case {
        QStringList clicks; // option buttons clicked in this order before Command1
        const char* tag;
    };
    // The last case clicks the second option and then the first again. Radio buttons in one group
    // exclude each other, so only the option checked when Command1 is pressed counts.
    const Case cases[] = {
        {{}, "DOLAST"}, // left as designed
        {{"Option1_1"}, "DOAGAIN"},
        {{"Option1_1", "Option1_0"}, "DOLAST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks.join(",").toStdString());
        VordShowOlderAnalysh form;
        ModalDriver driver;
        driver.Next<VordShowOlderAnalysh>([&](VordShowOlderAnalysh* shown) {
            for (const QString& option : c.clicks) {
                QTest::mouseClick(shown->findChild<QRadioButton*>(option), Qt::LeftButton);
            }
            ModalDriver::Click(shown, "Command1");
        });
        form.exec();
        // Done() is expected to be true after exec() returns, so the queued steps were taken while
        // the form was shown.
        EXPECT_TRUE(driver.Done());
        EXPECT_FALSE(form.isVisible()); // the form has hidden itself
        EXPECT_EQ(form.Tag().toStdString(), c.tag);
    }
}

TEST(VordShowOlderAnalysh, EscapeDoesNotLeaveTheForm) {
    VordShowOlderAnalysh form;
    bool stillShown = false;
    ModalDriver driver;
    driver.Next<VordShowOlderAnalysh>([&](VordShowOlderAnalysh* shown) {
        QTest::keyClick(shown, Qt::Key_Escape);
        // This is recorded right after Escape, and the form must still be showing. The test then
        // finishes the form normally to prove Escape left no answer behind.
        stillShown = shown->isVisible();
        QTest::mouseClick(shown->findChild<QRadioButton*>("Option1_1"), Qt::LeftButton);
        ModalDriver::Click(shown, "Command1");
    });
    form.exec();
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(form.Tag(), QStringLiteral("DOAGAIN"));
}

TEST(VordShowOlderAnalysh, ClosedFromOutsideItHidesWithoutAnswer) {
    VordShowOlderAnalysh form;
    ModalDriver driver;
    driver.Next<VordShowOlderAnalysh>([](VordShowOlderAnalysh* shown) { shown->close(); });
    form.exec();
    EXPECT_TRUE(driver.Done());
    EXPECT_FALSE(form.isVisible());
    // An outside close hides the form without picking an option, so Tag keeps its empty starting
    // value.
    EXPECT_TRUE(form.Tag().isEmpty());
}

TEST(VordShowOlderAnalysh, AnswerForEachOption) {
    // AnswerFor takes whether the keep option is checked: true maps to DOLAST and false to
    // DOAGAIN.
    EXPECT_EQ(VordShowOlderAnalysh::AnswerFor(true), QStringLiteral("DOLAST"));
    EXPECT_EQ(VordShowOlderAnalysh::AnswerFor(false), QStringLiteral("DOAGAIN"));
}

} // namespace
