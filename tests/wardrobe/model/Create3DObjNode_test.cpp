/*
 * Tests Create3DObjNode, which builds a part's 3D node through the host 3D library and records the
 * node code and the drawn sizes on the part. RecordedHost3D logs each host call with its
 * arguments, so the tests pin the order of calls. Material is set first, then parameters are
 * prepared for the code and the node is created. The parameters are destroyed and materials
 * applied, and when a list is asked for the node is drawn inside an OpenGL list. A door leaf of
 * material 3 becomes a framed door built from many pieces, while other materials and other parts
 * become a single box. A bad key and values that overflow are refused before any host call.
 */
#include "wardrobe/model/Create3DObjNode.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/RecordedHost3D.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/NewObjKey.h"

using morvi::HostObjRecord;

using namespace wardrobe;

namespace {

// A door leaf of the material (1 to 5), 597 x 18 x 2270 before AddDoor's 3 mm, at position 1.
std::int32_t AddDoorOf(std::int16_t material) {
    std::string key =
        AddDoor(0, 600, 96, 597, 18, 2270, material, true, 1, std::int16_t{1}, 1, 0, 4, 4, 0);
    // AddDoor returns the key text; KeyNumber reads it as a number, and the helper dereferences it
    // on the assumption that this succeeds.
    return *KeyNumber(key);
}

// Copies count log lines starting at index from; the caller must keep from + count within the log.
std::vector<std::string> Lines(const std::vector<std::string>& log, std::size_t from,
                               std::size_t count) {
    return {log.begin() + static_cast<std::ptrdiff_t>(from),
            log.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(Create3DObjNode, BuildsADoorOfMaterial4WithCode1267AndRecordsItsList) {
    FreshDesigner designer;
    RecordedHost3D host;
    std::int32_t key = AddDoorOf(4);
    // The height is the leaf's 2270 plus AddDoor's 3 mm; the final -1 asks for the OpenGL list
    // that closes the log.
    std::int32_t node = Create3DObjNode(key, DoorNodeCode(), 11, 600, 96, 600, 18, 2273, 0, -1);
    EXPECT_EQ(host.LogText(), "Call_T3dSetCurMdCtCl(rec, 1, 0, 4, 4)\n"
                              "Call_PrepareQRMParams(rec, 1267) = p1\n"
                              "qmtApplyQRMParams(p1)\n"
                              "Create3D1(1267, 600, 18, 2273, 0, 291) = n1\n"
                              "Call_DestroyQRMParams(rec, p1)\n"
                              "Call_ApplyMaterialsToNode(rec, n1)\n"
                              "OGL_MakeCurrent(0)\n"
                              "OGL_NewList(1)\n"
                              "Ogl3dDrawNode(n1)\n"
                              "OGL_EndList()\n");
    const BRMOBJ& door = DesignObjects().Item(key);
    // The node is made under code 1267 while the part's D3d is left at 165, and DrawDim takes the
    // sizes that were passed in.
    EXPECT_EQ(door.D3d, 165);
    EXPECT_EQ(door.DrawDim, (Dimensions{600, 18, 2273, 0}));
    EXPECT_EQ(morvi::NodeMaterialOf(node), (morvi::NodeMaterial{1, 0, 4, 4}));
    // The node carries the four values set by Call_T3dSetCurMdCtCl, and every parameter set that
    // was prepared has been destroyed again.
    EXPECT_EQ(morvi::ConstructionParamsCount(), 0);
}

TEST(Create3DObjNode, BuildsAFramedDoorForMaterial3UnderTheDoorsParameters) {
    FreshDesigner designer;
    RecordedHost3D host;
    std::int32_t key = AddDoorOf(3);
    // Material 3 takes the framed path, here with the code given as a Single; the log size is
    // checked as a sum, so a change in any one group of calls shows.
    Create3DObjNode(key, Variant(165.0), 11, 600, 96, 600, 18, 2400, 0, 0);
    const auto& log = host.Log();
    // 33 boxes, 18 pieces moved and attached, 16 strips moved, 7 merges of 6 calls per grooved
    // panel, between the three calls before and the two after.
    ASSERT_EQ(log.size(), 3u + 33 + 18 + 18 + 16 + 2 * 7 * 6 + 2);
    EXPECT_EQ(Lines(log, 0, 4),
              (std::vector<std::string>{
                  "Call_T3dSetCurMdCtCl(rec, 1, 0, 4, 4)", "Call_PrepareQRMParams(rec, 165) = p1",
                  "qmtApplyQRMParams(p1)", "Create3D1(1263, 80, 18, 2400, 0, 291) = n1"}));
    // The framed build still ends with the same two calls as the box path.
    EXPECT_EQ(Lines(log, log.size() - 2, 2),
              (std::vector<std::string>{"Call_DestroyQRMParams(rec, p1)",
                                        "Call_ApplyMaterialsToNode(rec, n1)"}));
    EXPECT_EQ(DesignObjects().Item(key).D3d, 165);
}

TEST(Create3DObjNode, BuildsAPlainBoxForOtherMaterialsAndForPartsThatAreNoDoor) {
    FreshDesigner designer;
    RecordedHost3D host;
    std::int32_t door = AddDoorOf(1);
    std::int32_t shelf = *KeyNumber(AddShelf(0, 0, 1200, 626, 500, 25, 0));
    DesignObjects().Item(shelf).tmModel = std::int16_t{3};
    // With material 1, DoorNodeCode yields code 165 and a plain box; the shelf with code 1260 is a
    // box as well.
    Create3DObjNode(door, DoorNodeCode(), 0, 0, 0, 600, 18, 2273, 0, 0);
    Create3DObjNode(shelf, Variant(1260), 0, 0, 0, 600.5F, 500, 601.5F, 0, 0);
    EXPECT_EQ(host.Log()[3], "Create3D1(165, 600, 18, 2273, 0, 291) = n1");
    // Sizes are rounded for the host call, with halves going to the even neighbour: 600.5 becomes
    // 600 and 601.5 becomes 602, while DrawDim keeps the unrounded values.
    EXPECT_EQ(host.Log()[9], "Create3D1(1260, 600, 500, 602, 0, 291) = n2");
    EXPECT_EQ(DesignObjects().Item(shelf).DrawDim, (Dimensions{600.5F, 500, 601.5F, 0}));
    EXPECT_EQ(DesignObjects().Item(shelf).D3d, 1260);
    // Each call made with 0 as its last argument logs six lines, 12 in all.
    EXPECT_EQ(host.Log().size(), 12u); // no list without makeList
}

// A host that writes into the record it is given.
class RecordWriter : public morvi::Host3DLibraries {
public:
    std::int32_t Call_ApplyMaterialsToNode(void* record, std::int32_t node) override {
        // Puts a marker byte in the record's Aux88 slot before passing the call on, so the test
        // can see whose record the host was given.
        static_cast<std::uint8_t*>(record)[HostObjRecord::kAux88] = 0x5A;
        return Host3DLibraries::Call_ApplyMaterialsToNode(record, node);
    }
};

TEST(Create3DObjNode, KeepsWhatTheHostWritesIntoTheWorkingRecord) {
    FreshDesigner designer;
    RecordWriter writer;
    // The writer is installed only for this call and cleared again afterwards; the node is
    // destroyed at the end.
    morvi::SetHost3D(&writer);
    std::int32_t key = AddDoorOf(1);
    std::int32_t node = Create3DObjNode(key, DoorNodeCode(), 0, 0, 0, 600, 18, 2273, 0, 0);
    morvi::SetHost3D(nullptr);
    // The designer's current record holds the byte the host wrote, so the host worked on that
    // record itself.
    EXPECT_EQ(CurrentObjRecord().Aux88(), 0x5A);
    morvi::Destroy3D(node);
}

TEST(Create3DObjNode, RefusesBeforeAnyHostCall) {
    FreshDesigner designer;
    RecordedHost3D host;
    std::int32_t key = AddDoorOf(1);
    // An unknown key throws out_of_range, while a code beyond 16 bits and a size beyond the 32-bit
    // integer range throw overflow_error, all before the host is called.
    EXPECT_THROW(Create3DObjNode(key + 1, DoorNodeCode(), 0, 0, 0, 600, 18, 2273, 0, -1),
                 std::out_of_range);
    EXPECT_THROW(Create3DObjNode(key, Variant(70000), 0, 0, 0, 600, 18, 2273, 0, -1),
                 std::overflow_error);
    EXPECT_THROW(Create3DObjNode(key, DoorNodeCode(), 0, 0, 0, 3e9F, 18, 2273, 0, -1),
                 std::overflow_error);
    EXPECT_TRUE(host.Log().empty());
    EXPECT_EQ(DesignObjects().Item(key).D3d, 10); // as the factory left it
}

} // namespace
