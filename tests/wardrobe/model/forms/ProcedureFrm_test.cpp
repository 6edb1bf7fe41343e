/*
 * Runs the progress form ProcedureFrm on the mini wardrobe with a recording 3D host, and shows it
 * the way its callers do. The helper sets the form's caption, label, bar scale and prepare flag,
 * then runs the form modally. During the run the form builds a node for each part, and it is
 * hidden again when the run ends. With prepare flag 0 no display lists are recorded. With -1 the
 * host records one list per part. When a part fails to build, the exception reaches the caller
 * only after the form has hidden, and no nodes are left.
 */
#include "wardrobe/model/forms/ProcedureFrm.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <stdexcept>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "tests/wardrobe/fixtures/RecordedHost3D.h"
#include "wardrobe/model/DesignerState.h"

using namespace wardrobe;

namespace {

// The progress window as its callers show it: caption, label, scale and flag set, ProgressFlag
// -1 while it is shown.
void ShowProgressWindow(ProcedureFrm& form, std::int32_t prepareFlag) {
    form.setWindowTitle(QString::fromUtf8("Δημιουργία αντικειμένου"));
    form.Label1->setText("BRIMO 25mm 2369 x 625");
    // The bar's scale is the number of parts, so the filled amount shows how far the build got.
    form.Picture3->SetScaleWidth(DesignObjects().Count());
    form.procedure_prepare_flag = prepareFlag;
    // ProgressFlag is -1 only while the modal run lasts.
    EditorState().ProgressFlag = -1;
    form.RunModal();
    EditorState().ProgressFlag = 0;
}

TEST(ProcedureFrm, BuildsEveryNodeOnceShownAndHidesItself) {
    FreshDesigner designer;
    RecordedHost3D host;
    BuildMiniWardrobe();
    ProcedureFrm form;
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Ανάκτηση αντικειμένου"));
    EXPECT_EQ(form.findChild<QLabel*>("Label1"), form.Label1);
    EXPECT_EQ(form.Label1->font().family(), "MS Sans Serif");
    EXPECT_TRUE(form.Label1->font().bold());
    EXPECT_EQ(form.findChild<ProgressPicture*>("Picture3"), form.Picture3);

    ShowProgressWindow(form, 0);
    EXPECT_FALSE(form.isVisible());
    // The bar reads 8 after the run.
    EXPECT_EQ(form.Picture3->Filled(), 8); // the bar grew to the last part
    for (std::int32_t key = 1; key <= 7; ++key)
        EXPECT_GT(DesignObjects().Item(key).LPNODEDATA, 0) << key;
    for (const std::string& line : host.Log())
        EXPECT_EQ(line.find("OGL_NewList"), std::string::npos); // a reload records no lists
}

TEST(ProcedureFrm, FromTheEditorRecordsTheListsToo) {
    FreshDesigner designer;
    RecordedHost3D host;
    BuildMiniWardrobe();
    ProcedureFrm form;
    ShowProgressWindow(form, -1);
    int lists = 0;
    for (const std::string& line : host.Log())
        lists += line.rfind("OGL_NewList(", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lists, 7);
}

TEST(ProcedureFrm, AFailedBuildIsPassedOnOnceTheWindowHides) {
    FreshDesigner designer;
    RecordedHost3D host;
    BuildMiniWardrobe();
    // A length of 1e12 makes building part 3 throw overflow_error out of the modal run.
    DesignObjects().Item(3).RealDim.l = 1e12F;
    ProcedureFrm form;
    EXPECT_THROW(ShowProgressWindow(form, 0), std::overflow_error);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(morvi::NodeCount(), 0);
}

} // namespace
