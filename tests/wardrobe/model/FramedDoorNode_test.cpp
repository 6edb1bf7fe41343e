/*
 * Checks how CreateFramedDoorNode and CreateDoorPanelNode build a door leaf out of host 3D pieces.
 * For a 600x18x2400 leaf it checks the piece counts, the rail and panel heights and the overall
 * width, and it checks that halves round to even when the spacing is fractional. It also checks
 * that a strip that cannot be merged is destroyed anyway, and that an unknown panel kind or an
 * overflowing size builds nothing. Most checks pick log lines by call name with CallsOf and then
 * look for argument tails in them.
 */
#include "wardrobe/model/FramedDoorNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/bridge/Node3D.h"
#include "tests/wardrobe/fixtures/RecordedHost3D.h"

using namespace wardrobe;

namespace {

// The log lines that begin with the text.
std::vector<std::string> CallsOf(const std::vector<std::string>& log, const std::string& start) {
    // A prefix match: rfind from position 0 can only succeed at the start of the line, and the
    // matches keep log order.
    std::vector<std::string> calls;
    std::copy_if(log.begin(), log.end(), std::back_inserter(calls),
                 [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    return calls;
}

TEST(FramedDoorNode, BuildsTheLeafOf600x18x2400PieceByPiece) {
    RecordedHost3D host;
    std::int32_t stile = CreateFramedDoorNode(600, 18, 2400, 0);
    ExpectGoldenLog(host.LogText(), "framed-door-600x18x2400.txt");

    // B = 245, P = 580: the numbers the log carries.
    const auto& log = host.Log();
    EXPECT_EQ(CallsOf(log, "Create3D1(").size(), 33u);
    EXPECT_EQ(CallsOf(log, "qmtAttachNode(").size(), 18u);
    std::vector<std::string> moves = CallsOf(log, "T3dMovePointsTo(");
    // Four rails sit at P, 2P, 3P and 4P (580 to 2320), and four more at 315 plus 0 to 3 times P
    // (315 to 2055), all moved with x 80 and y 0.
    for (const char* z : {"580", "1160", "1740", "2320", "315", "895", "1475", "2055"}) {
        EXPECT_NE(std::find_if(moves.begin(), moves.end(),
                               [&](const std::string& m) {
                                   return m.find(", 80, 0, " + std::string(z) + ", 0, 1)") !=
                                          std::string::npos;
                               }),
                  moves.end())
            << "no rail or cross bar at z " << z;
    }
    // Six 1269 pieces 450 long and sixteen 60-wide 1268 strips, all with height B = 245.
    EXPECT_EQ(CallsOf(log, "Create3D1(1269, 450, 9, 245, 0, 291)").size(), 6u);
    EXPECT_EQ(CallsOf(log, "Create3D1(1268, 60, 9, 245, 0, 291)").size(), 16u); // 8 strips each
    // Each pair is a panel start of 75 + kP and that start plus 265, for k from 0 to 3, for
    // example 75 and 340. Each position must be moved to exactly once, at x 75, y 4.
    for (const char* z : {"340", "75", "920", "655", "1500", "1235", "2080", "1815"}) {
        EXPECT_EQ(std::count_if(moves.begin(), moves.end(),
                                [&](const std::string& m) {
                                    return m.find(", 75, 4, " + std::string(z) + ", 0, 1)") !=
                                           std::string::npos;
                                }),
                  1)
            << "no panel at z " << z;
    }

    // The leaf hangs whole under its first stile, which was never moved.
    EXPECT_EQ(morvi::NodeChildren(stile).size(), 18u);
    // The mesh of the whole tree, so its largest x is the leaf's full width of 600.
    morvi::NodeMesh leaf = morvi::NodeTreeMesh(stile);
    double maxX = 0;
    for (const morvi::NodePoint& p : leaf.points)
        maxX = std::max(maxX, p.x);
    EXPECT_EQ(maxX, 600);
    // The grooved panels' last strips end 30 mm past the panel's nominal length.
    double groovedEnd = 0;
    for (std::int32_t piece : morvi::NodeChildren(stile)) {
        if (morvi::NodeCode(piece) != 1268)
            continue;
        for (const morvi::NodePoint& p : morvi::NodeOwnMesh(piece).points)
            groovedEnd = std::max(groovedEnd, p.x);
    }
    EXPECT_EQ(groovedEnd, 75 + 450 + 30);
    EXPECT_EQ(morvi::NodeCount(), 1 + 18);
}

TEST(FramedDoorNode, RoundsHalvesToEven) {
    RecordedHost3D host;
    CreateFramedDoorNode(500, 18, 2258, 0); // B = 227.25, P = 544.5
    ExpectGoldenLog(host.LogText(), "framed-door-500x18x2258.txt");
    std::vector<std::string> moves = CallsOf(host.Log(), "T3dMovePointsTo(");
    // Halves round to even: P = 544.5 gives 544, 3P = 1633.5 gives 1634, 75 + P = 619.5 gives 620
    // and 75 + 3P = 1708.5 gives 1708.
    for (const char* move : {", 80, 0, 544, 0, 1)", ", 80, 0, 1634, 0, 1)", ", 75, 4, 620, 0, 1)",
                             ", 75, 4, 1708, 0, 1)", ", 80, 0, 842, 0, 1)"}) {
        EXPECT_NE(
            std::find_if(moves.begin(), moves.end(),
                         [&](const std::string& m) { return m.find(move) != std::string::npos; }),
            moves.end())
            << move;
    }
    EXPECT_EQ(CallsOf(host.Log(), "Create3D1(1268, 60, 9, 227, 0, 291)").size(), 12u); // n = 6.83
}

// A stand-in whose fourth strip cannot be merged.
class StripRefused : public morvi::Host3DLibraries {
public:
    std::int32_t Create3D1(std::int32_t code, std::int32_t l, std::int32_t w, std::int32_t h,
                           std::int32_t st, std::int32_t flags) override {
        std::int32_t node = Host3DLibraries::Create3D1(code, l, w, h, st, flags);
        // Only 1268 pieces are counted, since && skips the increment for any other code.
        if (code == 1268 && ++strips == 4)
            refused = node;
        return node;
    }
    std::int32_t qmtGetNodePtr(std::int32_t node, std::int32_t selector) override {
        if (node == refused && selector == 5)
            return 0;
        return Host3DLibraries::qmtGetNodePtr(node, selector);
    }
    int strips = 0;
    std::int32_t refused = 0;
};

TEST(FramedDoorNode, AStripThatCannotBeMergedIsDestroyedAllTheSame) {
    StripRefused refusing;
    // The recorder wraps the refusing host, and SetHost3D(nullptr) removes it before any assertion
    // can return early.
    morvi::RecordingHost3D host(refusing);
    morvi::SetHost3D(&host);
    std::optional<std::int32_t> panel = CreateDoorPanelNode(600, 18, 2400, 0, 245, kGroovedPanel);
    morvi::SetHost3D(nullptr);
    ASSERT_TRUE(panel.has_value());
    // With B = 245 there are eight strips, and seven would merge into the first. The refused one
    // drops out, leaving six merges and seven destroys (the six merged strips plus the refused
    // one). The panel ends with seven strips of six faces each.
    EXPECT_EQ(CallsOf(host.Log(), "qmtMergeNodes(").size(), 6u);
    EXPECT_EQ(CallsOf(host.Log(), "Destroy3D(").size(), 7u);
    EXPECT_EQ(morvi::NodeOwnMesh(*panel).faces.size(), 7u * 6);
    EXPECT_FALSE(morvi::NodeExists(refusing.refused));
    morvi::Destroy3D(*panel);
}

TEST(FramedDoorNode, OtherPanelKindsAndImpossibleSizesBuildNothing) {
    RecordedHost3D host;
    // Panel kind 3 yields no node and a height of 1e12 throws overflow_error; neither logs a call
    // or leaves a node behind.
    EXPECT_FALSE(CreateDoorPanelNode(600, 18, 2400, 0, 245, 3).has_value());
    EXPECT_THROW(CreateFramedDoorNode(600, 18, 1e12, 0), std::overflow_error);
    EXPECT_TRUE(host.Log().empty());
    EXPECT_EQ(morvi::NodeCount(), 0);
}

} // namespace
