/*
 * Tests the parameter-entry dialog: its captions, empty name and answer fields, fixed size,
 * missing title-bar buttons and font, then how it closes and how the formula evaluator uses it.
 * Every way of leaving the dialog is checked to accept it and keep whatever is in the box. The
 * last test installs the Qt dialogs as the global ones and sets one parameter asked once per run.
 * It then evaluates a formula while ModalDriver answers each form shown, in the order the handlers
 * were queued.
 */
#include "analysis/foundation/forms/DParamDefineFrm.h"

#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/FormulaLanguage.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/ParamAskType.h"
#include "analysis/foundation/forms/QtAnalysisDialogs.h"
#include "tests/support/ModalDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using analysis::DParamDefineFrm;
using analysis::FormulaValue;
using analysis::FunEvaluateText;
using analysis::FunResetVars;
using analysis::FunSetVar;
using analysis::kAskOncePerRun;
using analysis::QtAnalysisDialogs;
using analysis::ResetDialogs;
using analysis::SetDialogs;

namespace {

TEST(DParamDefineFrm, ShowsCaptionLabelsAndControls) {
    DParamDefineFrm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Παράμετροι Vord"));
    auto* question = form.findChild<QLabel*>("Label1");
    auto* name = form.findChild<QLabel*>("Label2");
    auto* answer = form.findChild<QLineEdit*>("Text1");
    auto* ok = form.findChild<QPushButton*>("Command1");
    ASSERT_TRUE(question && name && answer && ok);
    EXPECT_EQ(question->text(), QStringLiteral("Δώστε νέα τιμή γιά την παράμετρο"));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(answer->text().isEmpty());
    EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
    EXPECT_EQ(form.size(), QSize(320, 98));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()); // fixed border
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(answer->font().family(), QStringLiteral("Arial Greek"));
    EXPECT_DOUBLE_EQ(answer->font().pointSizeF(), 8.5);
}

TEST(DParamDefineFrm, OkEscAndTheCloseBoxAllAnswerTheValueInTheBox) {
    enum class Way { Ok, Escape, CloseBox };
    for (const Way way : {Way::Ok, Way::Escape, Way::CloseBox}) {
        DParamDefineFrm form;
        // The box holds 1.8 before exec and the handler replaces it with 2, so the final check
        // shows the value typed at close time is the one kept.
        form.Text1->setText(QStringLiteral("1.8"));
        ModalDriver driver;
        // The handler runs on the next DParamDefineFrm shown, while exec below is blocking.
        driver.Next<DParamDefineFrm>([way](DParamDefineFrm* shown) {
            shown->Text1->setText(QStringLiteral("2"));
            if (way == Way::Ok)
                ModalDriver::Click(shown, QStringLiteral("Command1"));
            else if (way == Way::Escape)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close(); // the close box a window manager shows
        });
        // Escape and closing would normally reject a QDialog, but here all three ways must accept;
        // the way's number is printed on failure.
        EXPECT_EQ(form.exec(), QDialog::Accepted) << static_cast<int>(way);
        EXPECT_TRUE(driver.Done());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Text1->text(), QStringLiteral("2"));
    }
}

TEST(DParamDefineFrm, AsksTheParametersOfAFormula) {
    QtAnalysisDialogs forms; // as the plug-in's root installs them with a window
    SetDialogs(&forms);
    // Clearing the variables first means no ask-once answer from an earlier test can skip the
    // question.
    FunResetVars();
    // The value is stored with a comma, but the first question shows "1.8", so the form displays
    // it with a dot.
    FunSetVar("ΠΑΧΟΣ", "1,8", kAskOncePerRun, "ΠΑΧΟΣ");

    std::vector<QString> shown;
    ModalDriver driver;
    // Each handler built here records "label=box" before typing, so the record shows what the form
    // offered, not what was answered.
    auto answer = [&shown](const QString& typed) {
        return [&shown, typed](DParamDefineFrm* form) {
            shown.push_back(form->Label2->text() + "=" + form->Text1->text());
            QTest::keyClicks(form->Text1, typed);
            ModalDriver::Click(form, QStringLiteral("Command1"));
        };
    };
    // The value is cleared and left empty first: the question comes again with an empty box.
    driver.Next<DParamDefineFrm>([&shown](DParamDefineFrm* form) {
        shown.push_back(form->Label2->text() + "=" + form->Text1->text());
        form->Text1->clear();
        ModalDriver::Click(form, QStringLiteral("Command1"));
    });
    // The second question arrives with an empty box, and "2,5" is typed into it.
    driver.Next<DParamDefineFrm>(answer(QStringLiteral("2,5")));

    // Both references name the same parameter despite case, and it is asked only once per run:
    // 2.5*10+2.5 gives 27.5, so the comma answer is read as 2.5.
    FormulaValue value = FunEvaluateText("[παχος]*10+[ΠΑΧΟΣ]");
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(value.kind, FormulaValue::Kind::Number);
    EXPECT_EQ(value.number, 27.5);
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("ΠΑΧΟΣ=1.8"), QStringLiteral("ΠΑΧΟΣ=")}));
    // Both globals are restored so later tests start without this parameter or these dialogs.
    FunResetVars();
    ResetDialogs();
}

} // namespace
