// The wardrobe's life cycle through the plug-in's interface, against the fake host with a
// scripted session: the host's acceptance, create, edit with Back and Next, reload, delete and
// export, the catalogue fixed when the library starts, and the faults that stop an operation
// without touching the host's data.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/CatalogueLookups.h"
#include "common/HostCommands.h"
#include "common/TransValueStream.h"
#include "host/FakeHost.h"
#include "platform/bridge/CurrentCatalog.h"
#include "platform/bridge/Node3D.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/db/Database.h"
#include "tests/support/HostTestFolder.h"
#include "tests/support/SourceTree.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "wardrobe/model/DesignStream.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/plugin/DLLClass.h"
#include "wardrobe/plugin/DLLMain.h"
#include "wardrobe/plugin/WardrobePlugin.h"

using host::FakeHost;
using morvi::Database;
using morvi::HostObjRecord;
using morvi::ScriptedDialogAnswer;

using namespace wardrobe;

namespace {

const char* const kCatalogue = R"sql(
INSERT INTO TIM_INFO (TIM_ID, TIM_UID, TIM_NAME, TIM_VER) VALUES
    (3, 'UID-3', 'ZOR 7.3 BRIMO', '1'), (4, 'UID-4', 'ALLO 1', '1');
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS, TOBJ_SA,
                    TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_ST) VALUES
    (501, 3, 2, 4, 4, 4, 1, 2, 60, 2.5, 268.9, 2.5, 7),
    (503, 3, 2, 4, 6, 4, 1, 2, 0, 58, 0, 2.5, 1);
INSERT INTO XOBJ_DERAZAVA25_LINK (TYPEID, USEID, TIMOBJ_ID) VALUES (25, 1, 501), (25, 3, 503);
)sql";

// Byte 14 of a stream holds the length of the catalogue's name, always 30.
constexpr std::size_t kNameLengthByte = 14;
const std::string kHeadDamaged = "Σφάλμα: Κατεστραμμένα δεδομένα σχεδίου: το κείμενο του ονόματος "
                                 "του καταλόγου της κεφαλίδας έχει 225 χαρακτήρες αντί για 30";
// The wardrobe that CreateWardrobe makes, as an edit's or a reload's refusal names it on a line
// of its own after the reason.
const std::string kWardrobeNamed = "\rΗ ντουλάπα \"BRIMO 25mm 2753 x 625\"";

class LifeCycleTest : public ::testing::Test {
protected:
    LifeCycleTest() {
        morvi::ResetTransBuffers();
        morvi::ResetNodes();
        morvi::ResetCurCatalog();
        WardrobePlugin::Root().Reset();
        Host().Reset();
        Database catalogue;
        EXPECT_TRUE(catalogue.Create(folder_.CatalogueFile().string()));
        EXPECT_TRUE(catalogue.RunScriptFile(SchemaFile("catalogue.sql")));
        EXPECT_TRUE(catalogue.RunScript(kCatalogue)) << catalogue.LastError();
        Database print;
        EXPECT_TRUE(print.Create(PrintFile().string()));
        EXPECT_TRUE(print.RunScriptFile(SchemaFile("prndb.sql")));
        StartLibrary();
        plugin_.KADSetCommandFunc(&FakeHost::CommandFunc);
    }
    ~LifeCycleTest() override {
        Host().Reset();
        WardrobePlugin::Root().Reset();
        morvi::ResetHostCommands();
        morvi::ResetNodes();
        morvi::ResetTransBuffers();
    }

    static FakeHost& Host() { return FakeHost::Instance(); }
    std::filesystem::path PrintFile() const { return folder_.Main() / "files" / "prndb.mdb"; }

    void AnswerDoorDialog(const std::string& rows, const std::string& tag = "OK") {
        folder_.Ui().AnswerDialog(
            ScriptedDialogAnswer{"Brimo_ChooseDoorType", tag, {{"Rows", rows}, {"Height", "280"}}});
    }
    void AnswerEditor(const std::string& tag, const std::string& showDoors = "1") {
        folder_.Ui().AnswerDialog(
            ScriptedDialogAnswer{"BrimoMainFrm", tag, {{"ShowDoorsFL", showDoors}}});
    }

    // One wardrobe of one type-1 opening of 60 cm, 280 cm high, created through the tool.
    void CreateWardrobe(const std::string& showDoors = "1") {
        AnswerDoorDialog("1 60");
        AnswerEditor("OK", showDoors);
        ASSERT_EQ(plugin_.KADExecuteTool(), 0);
        Host().ClearLog();
    }

    // The stored wardrobe as a listing hands it out, with the host's buffer of its data.
    static HostObjRecord ListedWardrobe() {
        HostObjRecord record;
        std::vector<HostObjRecord> listed =
            morvi::ListHostObjects(record, HostObjRecord::kKindWardrobe);
        EXPECT_EQ(listed.size(), 1U);
        return listed.empty() ? HostObjRecord() : listed.front();
    }

    // A wardrobe created through the tool and stored anew with its catalogue name's length
    // damaged (225 for 30), as a listing hands it out; `stored` gets the host's data of it. The
    // host's log and nodes start empty.
    HostObjRecord DamagedWardrobe(std::vector<std::uint8_t>& stored) {
        CreateWardrobe();
        morvi::ResetNodes(); // the host's tree of the wardrobe is the host's
        host::FakeHostObject object = Host().Objects().at(0);
        object.data.at(kNameLengthByte) = 225;
        Host().RemoveObject(object.id);
        Host().AddObject(object.record, object.data);
        stored = object.data;
        HostObjRecord listed = ListedWardrobe();
        Host().ClearLog();
        return listed;
    }

    // What a refused stream leaves: the stored object with the bytes it had, no host command,
    // and the reader's message saying why.
    void ExpectRefused(const std::vector<std::uint8_t>& stored, const std::string& message) {
        ASSERT_EQ(Host().Objects().size(), 1U);
        EXPECT_EQ(Host().Objects()[0].data, stored);
        EXPECT_TRUE(Host().CommandNumbers().empty());
        EXPECT_EQ(Messages(), std::vector<std::string>{message});
    }

    // The message boxes shown, without the dialogs.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const morvi::ScriptedBox& box : folder_.Ui().Record())
            if (box.kind == morvi::ScriptedBoxKind::Message)
                texts.push_back(box.text);
        return texts;
    }

    std::int64_t Rows(const char* sql) const {
        Database print;
        EXPECT_TRUE(print.Open(PrintFile().string(), true));
        auto rows = print.OpenRecordset(sql);
        return rows ? rows->Field("n").AsLong() : -1;
    }

    HostTestFolder folder_;
    DLLClass plugin_;
};

TEST_F(LifeCycleTest, ARefusingHostGetsItsMessageAndNothingElseHappens) {
    Host().SetAccept(false);
    EXPECT_EQ(plugin_.KADExecuteTool(), 1);
    EXPECT_EQ(Host().CommandNumbers(), (std::vector<std::int32_t>{4, 6}));
    EXPECT_EQ(folder_.Ui().Texts(), (std::vector<std::string>{"Wrong Plug In Version"}));
    EXPECT_TRUE(Host().MainWindowEnabled());
    EXPECT_EQ(morvi::NodeCount(), 0);
}

TEST_F(LifeCycleTest, CreateAddsTheWardrobeWithItsRecordStreamAndNodeTree) {
    AnswerDoorDialog("1 60");
    AnswerEditor("OK");
    EXPECT_EQ(plugin_.KADExecuteTool(), 0);
    EXPECT_EQ(Host().CommandNumbers(), (std::vector<std::int32_t>{4, 6, 5}));
    EXPECT_TRUE(folder_.Ui().Failures().empty());
    EXPECT_TRUE(Host().Notes().empty());
    ASSERT_EQ(Host().Objects().size(), 1U);
    const HostObjRecord& sent = *Host().Log().back().before;
    EXPECT_EQ(sent.RecSize(), 244);
    EXPECT_EQ(sent.ObjAttr(), 11);
    EXPECT_EQ(sent.ObjTitle(), "BRIMO 25mm 2753 x 625");
    EXPECT_FLOAT_EQ(sent.DimX(), 625);
    EXPECT_FLOAT_EQ(sent.DimY(), 600);
    EXPECT_FLOAT_EQ(sent.DimZ(), 2753);
    EXPECT_EQ(sent.Aux88(), 0);
    EXPECT_EQ((std::array<std::int16_t, 4>{sent.AuxCode(0), sent.AuxCode(1), sent.AuxCode(2),
                                           sent.AuxCode(3)}),
              (std::array<std::int16_t, 4>{2, 77, 36, 111}));
    EXPECT_FLOAT_EQ(sent.ObjPrice(), 0);
    EXPECT_EQ(sent.CatalogueId(), 3);
    EXPECT_EQ(sent.ObjKind(), 1);
    EXPECT_EQ(sent.EditFunc(), "KADXObjEdit");
    EXPECT_EQ(sent.DelFunc(), "KADXObjDel");
    EXPECT_EQ(sent.LoadFunc(), "KADXObjLoad");
    // The stream went to the host, whose copy reads back; the plug-in's buffer is freed.
    EXPECT_EQ(morvi::TransBufferLength(sent.BufHandle()), -1);
    EXPECT_EQ(Host().Objects()[0].data.size(), static_cast<std::size_t>(sent.BufLength()));
    // One tree: every node hangs under the root, the wardrobe from host x 0 to its width.
    ASSERT_TRUE(morvi::NodeExists(sent.RootNode()));
    EXPECT_EQ(morvi::NodeParent(sent.RootNode()), 0);
    EXPECT_EQ(static_cast<std::int32_t>(morvi::NodeChildren(sent.RootNode()).size()) + 1,
              morvi::NodeCount());
    const morvi::NodeMesh root = morvi::NodeTreeMesh(sent.RootNode());
    double x0 = 1e9;
    double x1 = -1e9;
    for (const morvi::NodePoint& p : root.points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
    }
    EXPECT_DOUBLE_EQ(x0, 0);
    EXPECT_DOUBLE_EQ(x1, 625);
    // The host's window was disabled for the dialogs, and is enabled and focused again.
    EXPECT_TRUE(Host().MainWindowEnabled());
    EXPECT_TRUE(Host().MainWindowFocused());
}

TEST_F(LifeCycleTest, WithTheDoorsHiddenTheDoorPartsStayOutAndTheirNodesAreDestroyed) {
    CreateWardrobe("1");
    const std::int32_t shown = morvi::NodeCount();
    Host().Reset();
    morvi::ResetNodes();
    CreateWardrobe("0");
    const HostObjRecord& stored = Host().Objects().at(0).record;
    EXPECT_LT(morvi::NodeCount(), shown);
    EXPECT_EQ(static_cast<std::int32_t>(morvi::NodeChildren(stored.RootNode()).size()) + 1,
              morvi::NodeCount());
}

TEST_F(LifeCycleTest, ALeftEditorOrDialogSendsNothingAndLeavesNoNode) {
    struct Case {
        const char* what;
        std::vector<ScriptedDialogAnswer> answers;
    };
    const std::vector<Case> cases = {
        {"door dialog cancelled", {{"Brimo_ChooseDoorType", "CANCEL", {}}}},
        {"editor cancelled",
         {{"Brimo_ChooseDoorType", "OK", {{"Rows", "1 60"}}}, {"BrimoMainFrm", "CANCEL", {}}}},
        {"back, then the dialog cancelled",
         {{"Brimo_ChooseDoorType", "OK", {{"Rows", "1 60"}}},
          {"BrimoMainFrm", "BACK", {}},
          {"Brimo_ChooseDoorType", "CANCEL", {}}}},
    };
    for (const Case& c : cases) {
        Host().ClearLog();
        for (const ScriptedDialogAnswer& a : c.answers)
            folder_.Ui().AnswerDialog(a);
        EXPECT_EQ(plugin_.KADExecuteTool(), 1) << c.what;
        EXPECT_EQ(Host().CommandNumbers(), (std::vector<std::int32_t>{4, 6})) << c.what;
        EXPECT_EQ(morvi::NodeCount(), 0) << c.what;
        EXPECT_EQ(morvi::TransBufferCount(), 0) << c.what;
        EXPECT_EQ(folder_.Ui().Pending(), 0U) << c.what;
        EXPECT_TRUE(Host().MainWindowEnabled()) << c.what;
    }
}

TEST_F(LifeCycleTest, EditOpensTheEditorFirstAndBackLeadsToTheDialogAndNextBack) {
    CreateWardrobe();
    morvi::ResetNodes(); // the host's tree of the wardrobe is the host's
    HostObjRecord listed = ListedWardrobe();
    AnswerEditor("BACK");
    folder_.Ui().AnswerDialog({"Brimo_ChooseDoorType", "OK", {{"Rows", "1 60"}}});
    AnswerEditor("OK");
    EXPECT_EQ(plugin_.KADXObjEdit(reinterpret_cast<std::intptr_t>(listed.Data())), 1);
    EXPECT_EQ(folder_.Ui().Pending(), 0U);
    EXPECT_TRUE(folder_.Ui().Failures().empty());
    EXPECT_EQ(Host().CommandNumbers(), (std::vector<std::int32_t>{7, 8, 10}));
    EXPECT_TRUE(Host().Notes().empty());
    const HostObjRecord& replaced = Host().Objects().at(0).record;
    EXPECT_FLOAT_EQ(replaced.DimX(), 625 + 600); // the rows kept, one more added
    EXPECT_EQ(replaced.ObjTitle(), "BRIMO 25mm 2753 x 1225");
    EXPECT_EQ(replaced.HostData(0), listed.HostData(0));
    EXPECT_EQ(morvi::TransBufferLength(Host().Log().back().before->BufHandle()), -1);
    EXPECT_TRUE(morvi::NodeExists(replaced.RootNode()));
}

TEST_F(LifeCycleTest, EditOfAStoredStreamGivesTheSizesAndTitleOfItsDesign) {
    HostObjRecord record;
    std::vector<std::uint8_t> stream;
    {
        FreshDesigner design;
        BuildMiniWardrobe();
        DesignParams().SectionsTotal = 150.0F;
        DesignParams().S32Height = 2048.0F;
        ASSERT_TRUE(SaveDesignToBuffer());
        record.SetRecSize(244);
        record.SetObjKind(1);
        stream = morvi::TransBufferData(morvi::TransValueStream().TransBufferHandle);
        stream.resize(static_cast<std::size_t>(morvi::TransValueStream().TransBufferPos));
    }
    Host().AddObject(record, stream);
    StartLibrary();
    HostObjRecord listed = ListedWardrobe();
    AnswerEditor("OK");
    EXPECT_EQ(plugin_.KADXObjEdit(reinterpret_cast<std::intptr_t>(listed.Data())), 1);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    ASSERT_EQ(Host().CommandNumbers().back(), 10);
    const HostObjRecord& sent = *Host().Log().back().before;
    EXPECT_FLOAT_EQ(sent.DimX(), 1525);
    EXPECT_FLOAT_EQ(sent.DimY(), 600);
    EXPECT_FLOAT_EQ(sent.DimZ(), 2048);
    EXPECT_EQ(sent.ObjTitle(), "BRIMO 25mm 2048 x 1525");
}

TEST_F(LifeCycleTest, ReloadChangesOnlyRootNodeCatalogueAndDepth) {
    CreateWardrobe();
    morvi::ResetNodes();
    HostObjRecord listed = ListedWardrobe();
    listed.SetCatalogueId(9);
    listed.SetDimY(0);
    listed.SetRootNode(12345);
    listed.SetHostData(2, 77); // fields the plug-in never writes come back as they were
    const HostObjRecord before = listed;
    Host().ClearLog();
    EXPECT_EQ(plugin_.KADXObjLoad(reinterpret_cast<std::intptr_t>(listed.Data())), 0);
    EXPECT_TRUE(Host().CommandNumbers().empty());
    EXPECT_EQ(listed.CatalogueId(), 3);
    EXPECT_FLOAT_EQ(listed.DimY(), 600);
    EXPECT_TRUE(morvi::NodeExists(listed.RootNode()));
    for (std::size_t i = 0; i < HostObjRecord::kSize; ++i) {
        const bool written = (i >= 80 && i < 84) || (i >= 108 && i < 110) || (i >= 112 && i < 116);
        if (!written) {
            EXPECT_EQ(listed.RawBytes()[i], before.RawBytes()[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(WardrobePlugin::Root().Designer().EditorState.ProgressFlag, 0);
}

TEST_F(LifeCycleTest, AStreamThatCannotBeReadStopsAfterItsMessage) {
    HostObjRecord record;
    record.SetRecSize(244);
    record.SetObjKind(1);
    const std::vector<std::uint8_t> garbage = {3, 0, 'X', 'Y', 'Z'};
    Host().AddObject(record, garbage);
    HostObjRecord listed = ListedWardrobe();
    const HostObjRecord before = listed;
    Host().ClearLog();
    const auto address = reinterpret_cast<std::intptr_t>(listed.Data());
    EXPECT_EQ(plugin_.KADXObjEdit(address), 1);
    EXPECT_EQ(plugin_.KADXObjLoad(address), 0);
    EXPECT_EQ(listed, before);
    EXPECT_EQ(plugin_.KADXObjExport2Vord(address, -1), kExportFailed);
    EXPECT_TRUE(Host().CommandNumbers().empty());
    EXPECT_EQ(morvi::NodeCount(), 0);
    // One message of the reader each time; the edit and the reload name the wardrobe, the
    // analysis that asked for the export does.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Error: Wrong version XYZ\rΗ ντουλάπα χωρίς τίτλο δεν ανοίγει για επεξεργασία.",
                  "Error: Wrong version XYZ\rΗ ντουλάπα χωρίς τίτλο δεν επαναφορτώνεται.",
                  "Error: Wrong version XYZ"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) AS n FROM TimObjs"), 0);
}

// A stored wardrobe whose stream was damaged stays as it was on every road, with the reason.
TEST_F(LifeCycleTest, ADamagedStreamIsNotReloaded) {
    std::vector<std::uint8_t> stored;
    HostObjRecord listed = DamagedWardrobe(stored);
    const HostObjRecord before = listed;
    EXPECT_EQ(plugin_.KADXObjLoad(reinterpret_cast<std::intptr_t>(listed.Data())), 0);
    EXPECT_EQ(listed, before); // nothing written back
    EXPECT_EQ(morvi::NodeCount(), 0);
    ExpectRefused(stored, kHeadDamaged + kWardrobeNamed + " δεν επαναφορτώνεται.");
}

TEST_F(LifeCycleTest, ADamagedStreamIsNotOpenedInTheEditorNorStoredOver) {
    std::vector<std::uint8_t> stored;
    HostObjRecord listed = DamagedWardrobe(stored);
    AnswerEditor("OK");
    EXPECT_EQ(plugin_.KADXObjEdit(reinterpret_cast<std::intptr_t>(listed.Data())), 1);
    EXPECT_EQ(folder_.Ui().Pending(), 1U); // the editor never opened
    ExpectRefused(stored, kHeadDamaged + kWardrobeNamed + " δεν ανοίγει για επεξεργασία.");
}

TEST_F(LifeCycleTest, ADamagedStreamIsNotExported) {
    std::vector<std::uint8_t> stored;
    HostObjRecord listed = DamagedWardrobe(stored);
    {
        Database print; // a row of an earlier export, which a refused one leaves
        ASSERT_TRUE(print.Open(PrintFile().string()));
        ASSERT_GE(print.Execute("INSERT INTO TimObjs (NoofItems) VALUES (99)"), 0);
    }
    EXPECT_EQ(plugin_.KADXObjExport2Vord(reinterpret_cast<std::intptr_t>(listed.Data()), -1),
              kExportFailed);
    EXPECT_EQ(Rows("SELECT COUNT(*) AS n FROM TimObjs WHERE NoofItems = 99"), 1);
    EXPECT_EQ(Rows("SELECT COUNT(*) AS n FROM TimObjs"), 1);
    ExpectRefused(stored, kHeadDamaged); // the analysis that asked names the wardrobe
}

// A stored stream holding a Single that is not a number (which no writer stores) takes the road
// of every damaged stream: the editor never opens, so no edits are made that could not be stored.
TEST_F(LifeCycleTest, AStreamHoldingANonNumberIsNotOpenedInTheEditor) {
    CreateWardrobe();
    morvi::ResetNodes();
    host::FakeHostObject object = Host().Objects().at(0);
    // The first part record starts at byte 114 with its key "1"; its DrawDim.l follows the key,
    // two Bytes and two Integers.
    const std::size_t drawLength = 114 + 3 + 6;
    const std::uint32_t quietNaN = 0x7FC00000;
    std::memcpy(&object.data.at(drawLength), &quietNaN, 4);
    Host().RemoveObject(object.id);
    Host().AddObject(object.record, object.data);
    HostObjRecord listed = ListedWardrobe();
    Host().ClearLog();

    AnswerEditor("OK");
    EXPECT_EQ(plugin_.KADXObjEdit(reinterpret_cast<std::intptr_t>(listed.Data())), 1);
    EXPECT_EQ(folder_.Ui().Pending(), 1U); // the editor never opened
    ASSERT_EQ(Host().Objects().size(), 1U);
    EXPECT_EQ(Host().Objects()[0].data, object.data);
    EXPECT_TRUE(Host().CommandNumbers().empty());
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find("Κατεστραμμένα δεδομένα σχεδίου"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("μια τιμή του μέρους 1 από "), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(" είναι NaN (μη αριθμός)"), std::string::npos) << messages[0];
}

TEST_F(LifeCycleTest, ExportWritesTheWardrobesPartsIntoTimObjs) {
    CreateWardrobe();
    HostObjRecord listed = ListedWardrobe();
    const std::int32_t nodes = morvi::NodeCount();
    const auto address = reinterpret_cast<std::intptr_t>(listed.Data());
    EXPECT_EQ(plugin_.KADXObjExport2Vord(address, -1), kExportDone);
    const std::int64_t once = Rows("SELECT COUNT(*) AS n FROM TimObjs");
    EXPECT_GT(once, 0);
    EXPECT_GE(Rows("SELECT COUNT(*) AS n FROM TimObjs WHERE TOBJ_GR = 4"), 1); // the uprights
    EXPECT_EQ(plugin_.KADXObjExport2Vord(address, 0), kExportDone);
    EXPECT_EQ(Rows("SELECT COUNT(*) AS n FROM TimObjs"), 2 * once);
    EXPECT_EQ(plugin_.KADXObjExport2Vord(address, -1), kExportDone);
    EXPECT_EQ(Rows("SELECT COUNT(*) AS n FROM TimObjs"), once);
    EXPECT_EQ(morvi::NodeCount(), nodes); // no node built
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(LifeCycleTest, DeleteShowsItsNoticeThroughTheUi) {
    EXPECT_EQ(plugin_.KADXObjDel(4242), 0);
    EXPECT_EQ(folder_.Ui().Texts(), (std::vector<std::string>{"KADXObjDel 4242"}));
}

TEST_F(LifeCycleTest, ToolDescriptionAndRequestData) {
    struct Case {
        std::int32_t size;
        std::string written;
    };
    const std::string field = std::string("ZOR - Brimo 25mm") + '\0' + std::string(15, ' ');
    for (const Case& c : {Case{100, field}, Case{5, std::string("ZOR ") + '\0'},
                          Case{1, std::string(1, '\0')}, Case{0, ""}, Case{-3, ""}}) {
        std::array<char, 100> buffer{};
        buffer.fill('#');
        EXPECT_EQ(
            plugin_.KADGetToolDescription(reinterpret_cast<std::intptr_t>(buffer.data()), c.size),
            1);
        EXPECT_EQ(std::string(buffer.data(), c.written.size()), c.written) << c.size;
        EXPECT_EQ(buffer[c.written.size()], '#') << c.size;
    }
    EXPECT_EQ(plugin_.KADRequestData(), 5);
}

TEST_F(LifeCycleTest, SetDataKeepsTheWindowAndAnAddressThatNoOperationUses) {
    EXPECT_EQ(plugin_.KADSetData(4, 77), 0);
    EXPECT_EQ(InterfaceState().ParentHWND, 77);
    EXPECT_EQ(plugin_.KADSetData(5, 1234), 0);
    EXPECT_EQ(InterfaceState().HostRecordAddr, "1234");
    EXPECT_EQ(plugin_.KADSetData(9, 5), 0);
    EXPECT_EQ(InterfaceState().ParentHWND, 77);
}

TEST_F(LifeCycleTest, TheCatalogueIsFixedOnceFromTheRegistryPattern) {
    EXPECT_EQ(morvi::CurrentCatalogue().TIM_ID, 3);
    EXPECT_EQ(morvi::CurrentCatalogOfHost(), 3);
    // Later starts change nothing, whatever the registry says now.
    folder_.Registry().Set(morvi::kPreferencesKey, kCatalogueNameValue, "ALLO*");
    StartLibrary();
    EXPECT_EQ(morvi::CurrentCatalogue().TIM_ID, 3);
    // A new library's start takes the pattern as a pattern, never as part of a query.
    struct Case {
        const char* pattern;
        std::int16_t id;
        std::size_t messages;
    };
    for (const Case c : {Case{"ALLO*", 4, 0}, Case{"x' OR '1'='1", 1, 2}, Case{"*", 3, 1}}) {
        WardrobePlugin::Root().Reset();
        folder_.Ui().Clear();
        folder_.Registry().Set(morvi::kPreferencesKey, kCatalogueNameValue, c.pattern);
        StartLibrary();
        EXPECT_EQ(morvi::CurrentCatalogue().TIM_ID, c.id) << c.pattern;
        EXPECT_EQ(morvi::CurrentCatalogOfHost(), c.id) << c.pattern;
        EXPECT_EQ(folder_.Ui().Texts().size(), c.messages) << c.pattern;
    }
}

} // namespace
