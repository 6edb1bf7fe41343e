// The wardrobe editor in morvi-host's headless mode on the demo host folder: a shelf inserted in
// the editor is stored with the wardrobe, comes back when the solution opens again and is priced
// by the analysis; the record a reload writes back; the edit of a stored stream of the host's
// data.
#include "tests/host/program/MorviHostTest.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/HostObjRecord.h"
#include "common/TransValueStream.h"
#include "host/FakeHost.h"
#include "host/SolutionObjects.h"
#include "platform/bridge/TransferBuffer.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "wardrobe/model/DesignStream.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjTypeCodes.h"

namespace {

using host::FakeHost;
using host::FakeHostObject;
using morvi::HostObjRecord;

// One opening of type 1, 60 cm wide, 280 cm high; the editor left with OK, the doors shown.
const char* const kDoorDialog =
    "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Height=280\n";
const char* const kPlainEditor = "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n";
// The same with one shelf inserted, its lower left corner wished at x 0, z 1000.
const char* const kShelfEditor =
    "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1 Insert=\"102 0 1000\"\n";
const char* const kTool = "tool ZOR - Brimo 25mm\n";

// A part of a stored design.
struct StoredPart {
    std::int16_t type = 0;
    float x = 0;
    float z = 0;
    std::int16_t area = 0;
};

class MorviHostEditor : public MorviHostTest {
protected:
    ~MorviHostEditor() override { FakeHost::Instance().Reset(); }

    // The solution's objects as the host keeps them between its runs.
    std::vector<FakeHostObject> Stored() {
        FakeHost& kept = FakeHost::Instance();
        kept.Reset();
        std::string error;
        EXPECT_TRUE(host::LoadSolutionObjects(Solution().string(), 1, kept, error)) << error;
        // The buffer handle is the one the loading just made: kept as 0, as the host keeps it.
        std::vector<FakeHostObject> objects = kept.Objects();
        for (FakeHostObject& object : objects)
            object.record.SetBufHandle(0);
        return objects;
    }

    // Puts the objects in place of the solution's stored ones.
    void Store(const std::vector<FakeHostObject>& objects) {
        FakeHost& kept = FakeHost::Instance();
        kept.Reset();
        for (const FakeHostObject& object : objects)
            kept.AddObject(object.record, object.data);
        std::string error;
        EXPECT_TRUE(host::SaveSolutionObjects(Solution().string(), 1, kept, error)) << error;
    }
};

// The parts of a stored wardrobe's design stream, in collection order; nothing when the stream
// cannot be read.
std::vector<StoredPart> Parts(const std::vector<std::uint8_t>& data) {
    FreshDesigner designer;
    const std::int32_t handle = InitTransBuffer(static_cast<std::int32_t>(data.size()));
    std::int32_t position = 0;
    EXPECT_EQ(
        Add2TransBuffer(static_cast<std::int32_t>(data.size()), position, data.data(), handle), 1);
    morvi::StartTransStream(handle);
    std::vector<StoredPart> parts;
    if (!wardrobe::LoadDesignFromBuffer())
        return parts;
    for (const wardrobe::BRMOBJ& part : wardrobe::DesignObjects())
        parts.push_back({part.ObjType, part.Position.X, part.Position.z, part.AreaKey});
    return parts;
}

std::vector<std::int16_t> Types(const std::vector<StoredPart>& parts) {
    std::vector<std::int16_t> types;
    types.reserve(parts.size());
    for (const StoredPart& part : parts)
        types.push_back(part.type);
    return types;
}

// The numbers of nodes under the roots that the output's record steps show, in order.
std::vector<int> TreeSizes(const std::string& output) {
    const std::string line = "  node tree: root and ";
    std::vector<int> sizes;
    for (std::size_t at = output.find(line); at != std::string::npos;
         at = output.find(line, at + 1))
        sizes.push_back(std::stoi(output.substr(at + line.size())));
    return sizes;
}

TEST_F(MorviHostEditor, AShelfInsertedInTheEditorIsStoredAndComesBackOnReload) {
    // Two wardrobes alike but for the shelf.
    const HostRun created = RunScript(std::string(kDoorDialog) + kPlainEditor + kTool +
                                      kDoorDialog + kShelfEditor + kTool + "record 1\nrecord 2\n");
    ASSERT_EQ(created.status, 0) << created.output;
    EXPECT_EQ(Count(created.output, "  dialog BrimoMainFrm -> OK\n  answer 0\n"
                                    "  host commands: 4 6 5\n"),
              2U)
        << created.output;
    const std::vector<int> trees = TreeSizes(created.output);
    ASSERT_EQ(trees.size(), 2U) << created.output;
    // The shelf's node; the parts that come with it have none.
    EXPECT_EQ(trees[1], trees[0] + 1) << created.output;

    // The stream holds the shelf where the placement put it, and the three parts with it.
    const std::vector<FakeHostObject> stored = Stored();
    ASSERT_EQ(stored.size(), 2U);
    const std::vector<StoredPart> plain = Parts(stored[0].data);
    const std::vector<StoredPart> shelved = Parts(stored[1].data);
    ASSERT_FALSE(plain.empty());
    std::vector<std::int16_t> expected = Types(plain);
    namespace T = wardrobe::ObjTypeCodes;
    for (std::int16_t type : {T::Shelf, T::Fyrami, T::FyramiScrew, T::FyramiScrew})
        expected.push_back(type);
    EXPECT_EQ(Types(shelved), expected);
    ASSERT_EQ(shelved.size(), plain.size() + 4);
    const StoredPart& shelf = shelved[plain.size()];
    EXPECT_FLOAT_EQ(shelf.x, 0);
    EXPECT_FLOAT_EQ(shelf.z, 992);
    EXPECT_EQ(shelf.area, 1);

    // The solution opened again reloads both; the reload step builds the shelved one's tree
    // anew, with the shelf, and leaves its stream as it was. Then the analysis prices the shelf.
    const HostRun reloaded =
        RunScript(std::string("reload 2\nrecord 2\n") + AnalysisScript(2) + "parts\nprintlist\n");
    ASSERT_EQ(reloaded.status, 0) << reloaded.output;
    EXPECT_NE(reloaded.output.find("Wardrobes reloaded: 2\n"), std::string::npos)
        << reloaded.output;
    EXPECT_NE(reloaded.output.find("> reload 2\n  answer 0\n> record 2\n"), std::string::npos)
        << reloaded.output;
    EXPECT_EQ(TreeSizes(reloaded.output), std::vector<int>{trees[1]}) << reloaded.output;
    const std::vector<FakeHostObject> again = Stored();
    ASSERT_EQ(again.size(), 3U);
    EXPECT_EQ(again[1].data, stored[1].data);
    EXPECT_EQ(Types(Parts(again[1].data)), expected);

    // The export wrote the shelf, 60 x 57 cm in the carcass colour, once; the four frame parts
    // of each wardrobe's bottom and top and of the shelf.
    EXPECT_EQ(Count(reloaded.output,
                    "  1 x 2.4.8.4.1.2 0 x 55 x 0 x 2.5 real 60 x 57 x 2.5 x 0 spec 0,4,4\n"),
              1U)
        << reloaded.output;
    EXPECT_EQ(Count(reloaded.output, "  4 x 4.8.11.1.1.4 0 x 0 x 0 x 0 real 0 x 0 x 0 x 0 "
                                     "spec 0,4,4\n"),
              5U)
        << reloaded.output;
    // The materials list: the shelf's board, 0.342 m2 at 21.9, on a line of its own; its frame
    // parts with the wardrobes' nine each, at 0.35. The analysis is stored with them.
    EXPECT_NE(reloaded.output.find("  ΜΕΛΑΜΙΝΗ 25mm | ΑΠΟΧΡΩΣΗ ΞΥΛΟΥ ΟΞΥΑ | 1 | 7.49\n"),
              std::string::npos)
        << reloaded.output;
    EXPECT_NE(reloaded.output.find("  ΦΥΡΑΜΙ ΝΤΟΥΛΑΠΑΣ |  | 22 | 7.7\n"), std::string::npos)
        << reloaded.output;
    EXPECT_EQ(again[2].record.ObjKind(), HostObjRecord::kKindAnalysis);
    EXPECT_GT(again[2].record.ObjPrice(), 7.49F + 7.7F);
}

// Fields the plug-in never writes are set to values of their own in the stored record; the
// reloads of the next run change only the root node, the catalogue (the plug-in's, 1 in the
// demo) and the depth.
TEST_F(MorviHostEditor, AReloadWritesBackOnlyTheRootNodeCatalogueAndDepth) {
    ASSERT_EQ(RunScript(std::string(kDoorDialog) + kPlainEditor + kTool).status, 0);
    std::vector<FakeHostObject> stored = Stored();
    ASSERT_EQ(stored.size(), 1U);
    HostObjRecord& record = stored[0].record;
    record.SetRootNode(12345);
    record.SetCatalogueId(9);
    record.SetDimY(0);
    record.SetObjPrice(12.5F);
    record.SetAux110(77);
    record.SetCurrencyCode(3);
    record.SetHostData(2, 4242);
    Store(stored);
    const HostObjRecord before = Stored().at(0).record;

    const HostRun reloaded = RunScript("reload 1\n");
    ASSERT_EQ(reloaded.status, 0) << reloaded.output;
    EXPECT_EQ(Count(reloaded.output, "host commands"), 0U) << reloaded.output;
    const HostObjRecord after = Stored().at(0).record;
    EXPECT_NE(after.RootNode(), 12345);
    EXPECT_GT(after.RootNode(), 0);
    EXPECT_EQ(after.CatalogueId(), 1);
    EXPECT_FLOAT_EQ(after.DimY(), 600);
    for (std::size_t i = 0; i < HostObjRecord::kSize; ++i) {
        const bool written =
            (i >= HostObjRecord::kDimY && i < HostObjRecord::kDimY + 4) ||
            (i >= HostObjRecord::kCatalogueId && i < HostObjRecord::kCatalogueId + 2) ||
            (i >= HostObjRecord::kRootNode && i < HostObjRecord::kRootNode + 4);
        if (!written) {
            EXPECT_EQ(after.RawBytes()[i], before.RawBytes()[i]) << "byte " << i;
        }
    }
}

// A wardrobe whose sections total 150 cm with S32Height 2048, stored in the solution by an
// earlier run: its edit, left with OK, gives the sizes and title of that design.
TEST_F(MorviHostEditor, AStoredStreamEditsToTheSizesAndTitleOfItsDesign) {
    FakeHostObject object;
    {
        FreshDesigner designer;
        BuildMiniWardrobe();
        wardrobe::DesignParams().SectionsTotal = 150.0F;
        wardrobe::DesignParams().S32Height = 2048.0F;
        ASSERT_TRUE(wardrobe::SaveDesignToBuffer());
        const morvi::TransValueStreamState& stream = morvi::TransValueStream();
        object.data = morvi::TransBufferData(stream.TransBufferHandle);
        object.data.resize(static_cast<std::size_t>(stream.TransBufferPos));
    }
    object.record.SetRecSize(244);
    object.record.SetObjKind(HostObjRecord::kKindWardrobe);
    object.record.SetObjTitle("BRIMO 25mm 2369 x 625");
    Store({object});

    const HostRun edited = RunScript(std::string(kPlainEditor) + "edit 1\nrecord 1\nobjects\n");
    ASSERT_EQ(edited.status, 0) << edited.output;
    EXPECT_NE(edited.output.find("> edit 1\n  dialog BrimoMainFrm -> OK\n  answer 1\n"
                                 "  host commands: 10\n"),
              std::string::npos)
        << edited.output;
    EXPECT_NE(edited.output.find("  \"BRIMO 25mm 2048 x 1525\" DimX 1525 DimY 600 DimZ 2048 "),
              std::string::npos)
        << edited.output;
    EXPECT_NE(edited.output.find("1. wardrobe \"BRIMO 25mm 2048 x 1525\" price 0\n"),
              std::string::npos)
        << edited.output;
}

} // namespace
