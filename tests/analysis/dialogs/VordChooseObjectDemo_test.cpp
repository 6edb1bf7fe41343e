// The item-register browser on the demo host folder (scripts/make-demo-folder): every 2D sketch
// code of the demo catalogue has its drawing in the demo sketch library, and the browser shows
// a demo object's sketch and picture.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "analysis/dialogs/ObjectCard.h"
#include "analysis/dialogs/forms/VordChooseObject.h"
#include "analysis/foundation/CatalogueDb.h"
#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "platform/registry/Registry.h"
#include "platform/sketch/RullDraw.h"
#include "platform/sketch/SketchLibrary.h"
#include "tests/analysis/dialogs/FormControls.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"
#include "tests/support/TestRegistry.h"

using analysis::CatalogueDb;
using analysis::CatalogueDbGlobals;
using analysis::InitParamTables;
using analysis::LookupScetch;
using analysis::OpenCatalogueDb;
using analysis::SketchRectangle;
using analysis::VordChooseObject;
using morvi::CurrentCatalogue;
using morvi::DataFolders;
using morvi::Recordset;
using morvi::ResetRegistry;
using morvi::RullDraw;
using morvi::RullRect;
using morvi::SetDataFolders;

namespace {

namespace fs = std::filesystem;

class VordChooseObjectDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The demo folder is made beside the test's own main folder.
        const fs::path host = folder_.Main().parent_path() / "demo-host";
        const fs::path script =
            CatalogueTestFolder::SourceFolder() / "scripts" / "make-demo-folder";
        // Both paths are quoted, and the script's output is thrown away. A non-zero exit fails the
        // setup.
        const std::string command =
            "\"" + script.string() + "\" \"" + host.string() + "\" >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string text = TestRegistry::ReadFile(host / "registry.reg");
        // An empty registry file fails the setup.
        ASSERT_FALSE(text.empty());
        // The registry is written and reset before the data folders, parameter tables and
        // catalogue database are set up. Catalogue 1 is then opened.
        registry_.Write(text);
        ResetRegistry();
        SetDataFolders();
        InitParamTables();
        CurrentCatalogue().TIM_ID = 1;
        ASSERT_TRUE(OpenCatalogueDb()) << CatalogueDbGlobals().LastError;
    }

    CatalogueTestFolder folder_;
    TestRegistry registry_;
};

TEST_F(VordChooseObjectDemoTest, EverySketchCodeOfTheCatalogueIsDrawn) {
    std::optional<Recordset> codes = CatalogueDb().OpenRecordset(
        "SELECT DISTINCT TOBJ_DES2, TOBJ_L, TOBJ_W, TOBJ_STAU FROM TIMOBJ WHERE TOBJ_DES2<>0");
    ASSERT_TRUE(codes);
    ASSERT_GT(codes->RecordCount(), 0);
    const std::string sketchDb = DataFolders().Files + "QuellScetches.mdb";
    for (; !codes->Eof(); codes->MoveNext()) {
        const long long code = codes->Field("TOBJ_DES2").AsLong();
        // Each code has a type-0 row in the demo sketch database.
        EXPECT_TRUE(LookupScetch(sketchDb, code, 0).found) << code;
        QImage image(140, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // SketchRectangle gives the drawing area for a 140 by 120 image.
        const RullRect rect = SketchRectangle(image.width(), image.height());
        // The library's sketch number is one below the code, and a result of 1 means the sketch
        // was drawn.
        EXPECT_EQ(RullDraw(static_cast<std::int32_t>(code - 1), DataFolders().SketchLibrary,
                           &painter, &rect, codes->Field("TOBJ_L").AsSingle(),
                           codes->Field("TOBJ_W").AsSingle(), codes->Field("TOBJ_STAU").AsSingle()),
                  1)
            << code;
        painter.end();
        // More than 100 dark pixels on the white image means the sketch drew something.
        EXPECT_GT(DarkPixels(image), 100) << code;
    }
}

TEST_F(VordChooseObjectDemoTest, TheBrowserShowsADemoObjectWithItsSketch) {
    VordChooseObject form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // the drawer unit (code 14, picture 5) is the only object whose code begins with ΚΣ
    form.CodeFilterText->setText(QStringLiteral("κσ"));
    QTest::keyClick(form.CodeFilterText, Qt::Key_Return);
    ASSERT_TRUE(form.Command1_0->isEnabled());
    EXPECT_EQ(form.CodeText->text().toStdString(), "ΚΣ%L");
    EXPECT_EQ(form.TextL->text().toStdString(), "60");
    // Both a 2D sketch and a 3D picture are shown for the drawer unit.
    EXPECT_GT(DarkPixels(form.Image2D->pixmap().toImage()), 100);
    EXPECT_FALSE(form.Image3D->pixmap().isNull());
}

} // namespace
