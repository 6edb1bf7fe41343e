#include "analysis/foundation/VordShowOlderAnalysh.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the dialog once it is the active modal widget; gives up (closing nothing)
// after about five seconds so that a test fails instead of hanging.
void WhenModalShows(std::function<void(VordShowOlderAnalysh*)> answer, int triesLeft = 500) {
    QTimer::singleShot(10, [answer, triesLeft] {
        auto* form = qobject_cast<VordShowOlderAnalysh*>(QApplication::activeModalWidget());
        if (form != nullptr && form->isVisible()) {
            answer(form);
        } else if (triesLeft > 0) {
            WhenModalShows(answer, triesLeft - 1);
        } else {
            ADD_FAILURE() << "the dialog never showed";
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget)) {
                    dialog->done(QDialog::Rejected);
                }
            }
        }
    });
}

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
    EXPECT_TRUE(keep->isChecked());
    EXPECT_FALSE(again->isChecked());
    EXPECT_TRUE(form.Tag().isEmpty());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(VordShowOlderAnalysh, AnswersByTheChosenOption) {
    struct Case {
        const char* option; // nullptr: left as designed
        const char* tag;
    };
    const Case cases[] = {{nullptr, "DOLAST"}, {"Option1_1", "DOAGAIN"}, {"Option1_0", "DOLAST"}};
    for (const auto& c : cases) {
        VordShowOlderAnalysh form;
        bool wasVisible = false;
        WhenModalShows([&](VordShowOlderAnalysh* shown) {
            wasVisible = true;
            if (c.option != nullptr) {
                if (std::string(c.option) == "Option1_0") {
                    // choose the other one first, then come back
                    QTest::mouseClick(shown->findChild<QRadioButton*>("Option1_1"), Qt::LeftButton);
                }
                QTest::mouseClick(shown->findChild<QRadioButton*>(c.option), Qt::LeftButton);
            }
            QTest::mouseClick(shown->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        form.exec();
        EXPECT_TRUE(wasVisible);
        EXPECT_FALSE(form.isVisible()); // the form has hidden itself
        EXPECT_EQ(form.Tag().toStdString(), c.tag) << (c.option ? c.option : "as designed");
    }
}

TEST(VordShowOlderAnalysh, EscapeDoesNotLeaveTheForm) {
    VordShowOlderAnalysh form;
    bool stillShown = false;
    WhenModalShows([&](VordShowOlderAnalysh* shown) {
        QTest::keyClick(shown, Qt::Key_Escape);
        stillShown = shown->isVisible();
        QTest::mouseClick(shown->findChild<QRadioButton*>("Option1_1"), Qt::LeftButton);
        QTest::mouseClick(shown->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    form.exec();
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(form.Tag(), QStringLiteral("DOAGAIN"));
}

} // namespace
