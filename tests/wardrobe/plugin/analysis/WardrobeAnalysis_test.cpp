// A wardrobe made through the wardrobe plug-in's interface in the demo host folder, then taken up
// by the analysis: the analysis loads the real libTALVO25.so, whose export writes the wardrobe's
// parts into the print database, and reads them back as design objects.
#include <gtest/gtest.h>

#include "analysis/engine/ExportXObjs2PrnDB.h"
#include "analysis/engine/WardrobeExportLibrary.h"
#include "host/FakeHost.h"
#include "platform/bridge/Node3D.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/db/Database.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"
#include "tests/analysis/foundation/DemoHostFolder.h"
#include "wardrobe/plugin/DLLClass.h"
#include "wardrobe/plugin/DLLMain.h"
#include "wardrobe/plugin/WardrobePlugin.h"

using analysis::AnalyshWorkList;
using host::FakeHost;

namespace {

class WardrobeAnalysis : public EngineTest {
protected:
    void SetUp() override {
        // The wardrobe's root installs the shared modules' state first: in this one program the
        // analysis' code works on it too.
        wardrobe::WardrobePlugin::Root().Reset();
        EngineTest::SetUp();
        ASSERT_TRUE(demo.LayOut());
        ASSERT_TRUE(demo.OpenCatalogue(1));
        morvi::ResetTransBuffers();
        morvi::ResetNodes();
        FakeHost::Instance().Reset();
        wardrobe::WardrobePlugin::Root().Reset();
        wardrobe::StartLibrary();
        plugin.KADSetCommandFunc(&FakeHost::CommandFunc);
        analysis::UnloadWardrobeLibrary(TALVO25_LIBRARY);
    }
    void TearDown() override {
        analysis::UnloadWardrobeLibrary();
        FakeHost::Instance().Reset();
        wardrobe::WardrobePlugin::Root().Reset();
        morvi::ResetNodes();
        morvi::ResetTransBuffers();
        EngineTest::TearDown();
    }

    std::int64_t PrintRows() const {
        morvi::Database print;
        EXPECT_TRUE(print.Open((demo.Host() / "files" / "prndb.mdb").string(), true));
        auto rows = print.OpenRecordset("SELECT COUNT(*) AS n FROM TimObjs");
        return rows ? rows->Field("n").AsLong() : -1;
    }

    DemoHostFolder demo;
    wardrobe::DLLClass plugin;
};

TEST_F(WardrobeAnalysis, TheAnalysisTakesUpTheWardrobesPartsThroughTheRealLibrary) {
    Answer("Brimo_ChooseDoorType", "OK", {{"Rows", "1 60"}, {"Height", "280"}});
    Answer("BrimoMainFrm", "OK", {{"ShowDoorsFL", "1"}});
    ASSERT_EQ(plugin.KADExecuteTool(), 0) << testing::PrintToString(Shown());
    ASSERT_EQ(FakeHost::Instance().ObjectsOfKind(1).size(), 1U);
    User().Clear();

    EXPECT_TRUE(analysis::ExportXObjs2PrnDB()) << testing::PrintToString(Shown());
    const std::int64_t rows = PrintRows();
    EXPECT_GT(rows, 3); // the demo wardrobe's rows gave way to this one's
    EXPECT_EQ(AnalyshWorkList().Count(), rows);

    // Each item is one of its parts, as a design object.
    for (const auto& item : AnalyshWorkList())
        EXPECT_EQ(item->ctype, analysis::kItemDesignObject);
    EXPECT_TRUE(User().Failures().empty()) << testing::PrintToString(Shown());
}

} // namespace
