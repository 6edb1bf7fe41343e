/*
 * Checks each part factory by building it alone in a fresh designer and comparing the whole stored
 * BRMOBJ with one assembled by the helpers here. Further tests cover key numbering, when product
 * codes are copied, the note a sliding lath leaves on its parent, hinge counts and profile stock
 * lengths by size, and the mini wardrobe fixture. Each FactoryCase pairs a label for failure
 * messages with a call that returns the new key and the part that call should store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"

using namespace wardrobe;

namespace {

constexpr Prodset kCarcass{1, 0, 4, 4}; // the carcass colour after InitDesignerData
// The Tag that a door made with tmModel 3 carries, both from AddDoor and in the mini wardrobe; the
// tmModel 4 door stores an empty Tag instead.
const std::string kFramedDoorTag = "MODEL_KAITIA=2;TABLAS1=2;TABLAS2=2;TABLAS3=2;TABLAS4=2;"
                                   "TABLAS5=2;TABLAS6=2;TABLAS7=4;TABLAS8=4;";

// What every factory writes: the first key, System on, one piece, the parent as passed.
BRMOBJ Made(std::int16_t objType, std::int16_t id, Variant parent = 0) {
    BRMOBJ part;
    part.Key = "1";
    part.ObjType = objType;
    part.Id = id;
    part.ParentId = std::move(parent);
    part.System = 255;
    part.NoofObjs = 1;
    return part;
}

// A carcass board: FollowS32 on and ProdInfo set to the carcass colour, with node going to D3d.
BRMOBJ Board(std::int16_t objType, std::int16_t id, Dimensions real, Dimensions gen, pos at,
             std::int16_t node, std::uint8_t lrSet, Variant parent = 0) {
    BRMOBJ part = Made(objType, id, std::move(parent));
    part.RealDim = real;
    part.GenDim = gen;
    part.Position = at;
    part.D3d = node;
    part.FollowS32 = 255;
    part.LRSet = lrSet;
    part.ProdInfo = kCarcass;
    return part;
}

// A handle stores one size as both RealDim and GenDim and uses D3d 10. LRSet and ProdInfo keep
// their BRMOBJ defaults.
BRMOBJ Handle(std::int16_t objType, std::int16_t id, Dimensions size, pos at, Variant parent) {
    BRMOBJ part = Made(objType, id, std::move(parent));
    part.RealDim = size;
    part.GenDim = size;
    part.Position = at;
    part.D3d = 10;
    return part;
}

// A part measured by count: NoofObjs takes count in place of Made's 1, and ProdInfo defaults to an
// empty Prodset.
BRMOBJ Counted(std::int16_t objType, std::int16_t id, float count, Prodset codes = {},
               Variant parent = 0) {
    BRMOBJ part = Made(objType, id, std::move(parent));
    part.NoofObjs = count;
    part.ProdInfo = codes;
    return part;
}

// An inner fitting has no parent argument, so its parent is always 0. It always has LRSet 2, and
// Autosize, MinL and MaxL carry its sizing limits.
BRMOBJ Fitting(std::int16_t objType, std::int16_t id, Dimensions real, Dimensions gen, pos at,
               std::uint8_t autosize, std::int32_t minL, std::int32_t maxL, std::int16_t node,
               Prodset codes) {
    BRMOBJ part = Made(objType, id);
    part.RealDim = real;
    part.GenDim = gen;
    part.Position = at;
    part.Autosize = autosize;
    part.MinL = minL;
    part.MaxL = maxL;
    part.D3d = node;
    part.FollowS32 = 255;
    part.LRSet = 2;
    part.ProdInfo = codes;
    return part;
}

// call labels a failure, make runs the factory and returns its key, and expected is the part it
// must store.
struct FactoryCase {
    const char* call;
    std::function<std::string()> make;
    BRMOBJ expected;
};

// AddDoor is passed 497x18x2255 at x 0 and stores 500x18x2258 at x 11, so length and height each
// grow by 3. AllowLR is 255 from the true flag, and ProdInfo takes the four codes 2, 5, 9, 0
// passed before the parent.
BRMOBJ FramedDoor() {
    BRMOBJ door = Made(5, 11);
    door.doortype = std::int16_t{1};
    door.tmModel = std::int16_t{3};
    door.RealDim = {500, 18, 2258, 0};
    door.GenDim = door.RealDim;
    door.Position = {11, 600, 96};
    door.D3d = 10;
    door.FollowS32 = 255;
    door.AllowLR = 255;
    door.LRSet = 2;
    door.ProdInfo = {2, 5, 9, 0};
    door.Tag = kFramedDoorTag;
    return door;
}

// The same door with tmModel 4 and the false flag: AllowLR 0 and no Tag, with every size and
// position unchanged.
BRMOBJ PlainDoor() {
    BRMOBJ door = FramedDoor();
    door.tmModel = std::int16_t{4};
    door.AllowLR = 0;
    door.Tag = "";
    return door;
}

// The parent "2" stays text, and LABEL holds the passed text as given.
BRMOBJ Label() {
    BRMOBJ label = Made(32, 1, "2");
    label.Position = {10, 20, 30};
    label.LABEL = "Ντουλάπα 1";
    return label;
}

// Four screws with parent "3", and the 12 passed lands in GenDim.l.
BRMOBJ Screws() {
    BRMOBJ screws = Counted(8, 23, 4, {}, "3");
    screws.GenDim.l = 12;
    return screws;
}

// Two brush strips whose length of 2270 is stored in both RealDim.l and GenDim.l.
BRMOBJ Brushes() {
    BRMOBJ brushes = Counted(12, 12, 2);
    brushes.RealDim.l = 2270;
    brushes.GenDim.l = 2270;
    return brushes;
}

// GenDim.l holds 2000, the stock length ProfileStockLength gives for a 1200 profile, while RealDim
// keeps the passed sizes.
BRMOBJ Profile() {
    BRMOBJ profile = Made(21, 23);
    profile.RealDim = {1200, 50, 10, 0};
    profile.GenDim = {2000, 0, 0, 0};
    profile.Position = {0, 0, 96};
    return profile;
}

std::vector<FactoryCase> GeneratedPartCases() {
    // Worked numbers for the generated parts. End uprights get a GenDim height of 2689 for real
    // heights 2369 and 2689, and 2945 from 2690. The middle upright moves from x 1000 to 975, its
    // own thickness to the left. A 1000-wide bottom is 974 real at x 100.5, and a 1000-wide back
    // is 987 real. Base strips move their 96 into the height and sit at z 0, and the cross strip
    // lands at x 600 - 25 = 575. AddHandle stores 450 high where 300 was passed, while the
    // aluminium handles keep 300 and move from x 100 to 112.5.
    return {
        {"AddEndUpright(-25,0,0,25,597,2369,0)",
         [] { return AddEndUpright(-25, 0, 0, 25, 597, 2369, 0); },
         Board(1, 1, {25, 597, 2369}, {25, 597, 2689}, {-25, 0, 0}, 10, 2)},
        {"AddEndUpright h 2689", [] { return AddEndUpright(-25, 0, 0, 25, 597, 2689, 0); },
         Board(1, 1, {25, 597, 2689}, {25, 597, 2689}, {-25, 0, 0}, 10, 2)},
        {"AddEndUpright h 2690", [] { return AddEndUpright(-25, 0, 0, 25, 597, 2690, 0); },
         Board(1, 1, {25, 597, 2690}, {25, 597, 2945}, {-25, 0, 0}, 10, 2)},
        {"AddMiddleUpright(1000,0,0,25,597,2753,0)",
         [] { return AddMiddleUpright(1000, 0, 0, 25, 597, 2753, 0); },
         Board(2, 2, {25, 597, 2753}, {25, 597, 2945}, {975, 0, 0}, 10, 2)},
        {"AddBottomPanel(100,0,96,1000,597,25,0)",
         [] { return AddBottomPanel(100, 0, 96, 1000, 597, 25, 0); },
         Board(3, 3, {974, 597, 25}, {1000, 597, 25}, {100.5, 0, 96}, 10, 2)},
        {"AddBackPanel(0,0,121,1000,8,2248,0)",
         [] { return AddBackPanel(0, 0, 121, 1000, 8, 2248, 0); },
         Board(4, 4, {987, 8, 2248}, {1000, 8, 2248}, {0, 0, 121}, 10, 2)},
        {"AddBaseStrip(0,30,600,96,0)", [] { return AddBaseStrip(0, 30, 600, 96, 0); },
         Board(17, 9, {600, 25, 96}, {600, 25, 96}, {0, 30, 0}, 1257, 2)},
        {"AddBaseCrossStrip(600,480,96,0)", [] { return AddBaseCrossStrip(600, 480, 96, 0); },
         Board(33, 9, {25, 480, 96}, {25, 480, 96}, {575, 30, 0}, 1257, 2)},
        {"AddAccordionStrip(10,600,96,50,18,2270,\"3\")",
         [] { return AddAccordionStrip(10, 600, 96, 50, 18, 2270, "3"); },
         Board(10, 9, {50, 18, 2270}, {50, 18, 2270}, {10, 600, 96}, 1257, 2, "3")},
        {"AddSlidingLath(0,597,96,25,25,2270,0,0)",
         [] { return AddSlidingLath(0, 597, 96, 25, 25, 2270, 0, 0); },
         Board(9, 5, {25, 25, 2270}, {25, 25, 2270}, {0, 597, 96}, 1254, 0)},
        {"AddDoor tmModel 3",
         [] {
             // The arguments after the sizes are read, in order, as tmModel, AllowLR, LRSet,
             // doortype, the four ProdInfo codes and the parent.
             return AddDoor(0, 600, 96, 497, 18, 2255, std::int16_t{3}, true, 2, std::int16_t{1}, 2,
                            5, 9, 0, 0);
         },
         FramedDoor()},
        {"AddDoor tmModel 4",
         [] {
             return AddDoor(0, 600, 96, 497, 18, 2255, std::int16_t{4}, false, 2, std::int16_t{1},
                            2, 5, 9, 0, 0);
         },
         PlainDoor()},
        {"AddHandle(100,618,1000,20,30,300,\"5\")",
         [] { return AddHandle(100, 618, 1000, 20, 30, 300, "5"); },
         Handle(15, 22, {20, 30, 450}, {100, 618, 1000}, "5")},
        {"AddAluHandle(100,618,96,20,30,300,0)",
         [] { return AddAluHandle(100, 618, 96, 20, 30, 300, 0); },
         Handle(16, 12, {20, 30, 300}, {112.5, 618, 96}, 0)},
        {"AddAluHandle2(100,618,96,20,30,300,0)",
         [] { return AddAluHandle2(100, 618, 96, 20, 30, 300, 0); },
         Handle(16, 13, {20, 30, 300}, {112.5, 618, 96}, 0)},
        {"AddMechanismProfile(21,0,0,96,1200,2000,50,10,0)",
         [] {
             // The stock length comes from ProfileStockLength, so this case follows that
             // function's table below.
             return AddMechanismProfile(21, 0, 0, 96, 1200, ProfileStockLength(1200), 50, 10, 0);
         },
         Profile()},
        {"AddFyrami(4,\"3\")", [] { return AddFyrami(4, "3"); }, Counted(7, 23, 4, kCarcass, "3")},
        {"AddFyramiScrews(4,12,\"3\")", [] { return AddFyramiScrews(4, 12, "3"); }, Screws()},
        {"AddBaseLevellers(6,0)", [] { return AddBaseLevellers(6, 0); }, Counted(18, 23, 6)},
        {"AddBrushStrip(12,2,2270,0)", [] { return AddBrushStrip(12, 2, 2270, 0); }, Brushes()},
        {"AddHinges(8,6,0)", [] { return AddHinges(8, 6, 0); }, Counted(6, 21, 8)},
        {"AddThreadedRods(3,0)", [] { return AddThreadedRods(3, 0); }, Counted(14, 14, 6)},
        {"AddHingeBlocks(8,34,0)", [] { return AddHingeBlocks(8, 34, 0); }, Counted(34, 24, 8)},
        {"AddLabel(10,20,30,\"Ντουλάπα 1\",\"2\")",
         [] { return AddLabel(10, 20, 30, "Ντουλάπα 1", "2"); }, Label()},
    };
}

// The inner fittings with the arguments the editor passes.
std::vector<FactoryCase> InnerFittingCases() {
    // Worked numbers for the fittings. Most fittings are 26 shorter in RealDim than the width
    // passed, as in 1000 giving 974, and move from x 0 to 0.5. Drawer units and the shelf unit
    // keep the passed width, and their MinL and MaxL equal that width less 26, or just the width
    // for the shelf unit. Wire baskets have MinL and MaxL equal to their real length. The lift,
    // drawer units and fillers fill in a height when 0 is passed (536, 540, 1080).
    return {
        {"AddShelf(0,0,0,1000,570,25,0)", [] { return AddShelf(0, 0, 0, 1000, 570, 25, 0); },
         Fitting(102, 5, {974, 570, 25}, {1000, 570, 25}, {0.5, 0, 0}, 255, 374, 1174, 1260,
                 kCarcass)},
        {"AddTube(0,200,0,1000,100,100,0)", [] { return AddTube(0, 200, 0, 1000, 100, 100, 0); },
         Fitting(101, 23, {974, 100, 100}, {1000, 100, 100}, {0.5, 200, 0}, 255, 200, 1500, 167,
                 {})},
        {"AddLift(0,200,0,1000,120,0,0)", [] { return AddLift(0, 200, 0, 1000, 120, 0, 0); },
         Fitting(103, 24, {974, 120, 536}, {1000, 120, 540}, {0.5, 200, 0}, 255, 460, 1200, 454,
                 {})},
        {"AddDrawerUnit3S45(0,13,0,450,510,0,0)",
         [] { return AddDrawerUnit3S45(0, 13, 0, 450, 510, 0, 0); },
         Fitting(104, 8, {450, 510, 540}, {450, 510, 540}, {0.5, 13, 0}, 0, 424, 424, 521,
                 kCarcass)},
        {"AddDrawerUnit3S70(0,13,0,700,510,0,0)",
         [] { return AddDrawerUnit3S70(0, 13, 0, 700, 510, 0, 0); },
         Fitting(112, 8, {700, 510, 540}, {700, 510, 540}, {0.5, 13, 0}, 0, 674, 674, 521,
                 kCarcass)},
        {"AddDrawerUnit3S80(0,13,0,800,510,0,0)",
         [] { return AddDrawerUnit3S80(0, 13, 0, 800, 510, 0, 0); },
         Fitting(114, 8, {800, 510, 540}, {800, 510, 540}, {0.5, 13, 0}, 0, 774, 774, 521,
                 kCarcass)},
        {"AddDrawerUnit4S45(0,13,0,450,510,300,0)",
         [] { return AddDrawerUnit4S45(0, 13, 0, 450, 510, 300, 0); },
         Fitting(105, 8, {450, 510, 540}, {450, 510, 540}, {0.5, 13, 0}, 0, 424, 424, 477,
                 kCarcass)},
        {"AddDrawerUnit4S70(0,13,0,700,510,0,0)",
         [] { return AddDrawerUnit4S70(0, 13, 0, 700, 510, 0, 0); },
         Fitting(113, 8, {700, 510, 540}, {700, 510, 540}, {0.5, 13, 0}, 0, 674, 674, 477,
                 kCarcass)},
        {"AddDrawerUnit4S80(0,13,0,800,510,0,0)",
         [] { return AddDrawerUnit4S80(0, 13, 0, 800, 510, 0, 0); },
         Fitting(115, 8, {800, 510, 540}, {800, 510, 540}, {0.5, 13, 0}, 0, 774, 774, 477,
                 kCarcass)},
        {"AddExtraShelf(0,0,0,1000,500,25,0)",
         [] { return AddExtraShelf(0, 0, 0, 1000, 500, 25, 0); },
         Fitting(108, 5, {974, 500, 25}, {1000, 500, 25}, {0.5, 0, 0}, 255, 174, 374, 1260,
                 kCarcass)},
        {"AddShelfUnit40(0,0,0,400,520,1446,0)",
         [] { return AddShelfUnit40(0, 0, 0, 400, 520, 1446, 0); },
         Fitting(117, 8, {400, 520, 1446}, {400, 520, 1446}, {0.5, 0, 0}, 0, 400, 400, 1299,
                 kCarcass)},
        {"AddWireBasket45(0,0,0,450,500,130,0)",
         [] { return AddWireBasket45(0, 0, 0, 450, 500, 130, 0); },
         Fitting(119, 23, {424, 500, 130}, {450, 500, 130}, {0.5, 0, 0}, 0, 424, 424, 1272, {})},
        {"AddWireBasket70(0,0,0,700,500,130,0)",
         [] { return AddWireBasket70(0, 0, 0, 700, 500, 130, 0); },
         Fitting(120, 23, {674, 500, 130}, {700, 500, 130}, {0.5, 0, 0}, 0, 674, 674, 1272, {})},
        {"AddWireBasket80(0,0,0,800,500,130,0)",
         [] { return AddWireBasket80(0, 0, 0, 800, 500, 130, 0); },
         Fitting(121, 23, {774, 500, 130}, {800, 500, 130}, {0.5, 0, 0}, 0, 774, 774, 1272, {})},
        {"AddWireBasket90(0,0,0,900,500,130,0)",
         [] { return AddWireBasket90(0, 0, 0, 900, 500, 130, 0); },
         Fitting(122, 23, {874, 500, 130}, {900, 500, 130}, {0.5, 0, 0}, 0, 874, 874, 1272, {})},
        {"AddWireBasket100(0,0,0,1000,500,130,0)",
         [] { return AddWireBasket100(0, 0, 0, 1000, 500, 130, 0); },
         Fitting(123, 23, {974, 500, 130}, {1000, 500, 130}, {0.5, 0, 0}, 0, 974, 974, 1272, {})},
        {"AddDrawerUnitTop(0,0,0,1000,520,25,0)",
         [] { return AddDrawerUnitTop(0, 0, 0, 1000, 520, 25, 0); },
         Fitting(109, 5, {974, 520, 25}, {1000, 520, 25}, {0.5, 0, 0}, 255, 424, 1174, 1260,
                 kCarcass)},
        {"AddFiller54(0,488,0,100,0,0,0)", [] { return AddFiller54(0, 488, 0, 100, 0, 0, 0); },
         Fitting(106, 5, {74, 25, 540}, {100, 25, 540}, {0.5, 488, 0}, 255, 50, 150, 1260,
                 kCarcass)},
        {"AddFiller110(100,488,0,100,7,7,0)",
         [] { return AddFiller110(100, 488, 0, 100, 7, 7, 0); },
         Fitting(124, 5, {74, 25, 1080}, {100, 25, 1080}, {100.5, 488, 0}, 255, 50, 150, 1260,
                 kCarcass)},
        {"AddTubeSockets(2,\"1\")", [] { return AddTubeSockets(2, "1"); },
         Counted(116, 23, 2, {}, "1")},
        {"AddShelfSupports(4,\"1\")", [] { return AddShelfSupports(4, "1"); },
         Counted(118, 23, 4, {}, "1")},
    };
}

// Each case gets its own FreshDesigner, so every key is "1" and exactly one part exists. The Id
// and ParentId kinds are checked on their own, apart from the part comparison. The ASSERT ends the
// whole loop at the first case that stores a wrong count.
void CheckFactories(const std::vector<FactoryCase>& cases) {
    for (const FactoryCase& c : cases) {
        FreshDesigner designer;
        EXPECT_EQ(c.make(), "1") << c.call;
        ASSERT_EQ(DesignObjects().Count(), 1) << c.call;
        const BRMOBJ& made = DesignObjects().Item("1");
        EXPECT_EQ(made, c.expected) << c.call;
        EXPECT_EQ(made.Id.GetKind(), Variant::Kind::Integer) << c.call;
        EXPECT_EQ(made.ParentId.GetKind(), c.expected.ParentId.GetKind()) << c.call;
    }
}

TEST(PartFactories, EachGeneratedPartHoldsTheDefaultsOfItsKind) {
    CheckFactories(GeneratedPartCases());
}

TEST(PartFactories, EachInnerFittingHoldsTheDefaultsOfItsKind) {
    CheckFactories(InnerFittingCases());
}

// Keys are counts: in one designer each new part's key is the count after it is added, and looking
// the part up by that key or by that index finds the same ObjType.
TEST(PartFactories, KeysFollowTheCountAndProductCodesAreCopied) {
    FreshDesigner designer;
    std::vector<std::string> keys;
    for (const FactoryCase& c : InnerFittingCases()) {
        keys.push_back(c.make());
        EXPECT_EQ(keys.back(), std::to_string(DesignObjects().Count())) << c.call;
        EXPECT_EQ(DesignObjects().Item(keys.back()).ObjType,
                  DesignObjects().Item(DesignObjects().Count()).ObjType);
    }
    EXPECT_EQ(keys.size(), 21u); // 19 sized items and 2 counted ones

    // The shelf is made before the product set changes and keeps the carcass codes, while
    // AddFyrami, made afterwards, copies the new set. This shows ProdInfo is taken at creation
    // time.
    const std::string shelf = AddShelf(0, 0, 0, 1000, 570, 25, 0);
    CurrentProductSet() = Prodset{1, 0, 2, 2};
    EXPECT_EQ(DesignObjects().Item(shelf).ProdInfo, kCarcass);
    EXPECT_EQ(DesignObjects().Item(AddFyrami(4, shelf)).ProdInfo, (Prodset{1, 0, 2, 2}));
}

TEST(PartFactories, ASlidingLathNotesItsPlaceOnItsParent) {
    struct Case {
        double lathPosition;
        Variant parent;
        std::string note; // on the upright
    };
    // Positions 1, 2 and 3 each write their own note on the upright, while positions 0 and 4, and
    // a parent of 0, write none. A parent given as the text "1", the number 1 or the 16-bit number
    // 1 reaches the same upright.
    const Case cases[] = {
        {1, "1", "Κινησιά Α για πηχάκι"},
        {2, "1", "Κινησιά Δ για πηχάκι"},
        {3, 1, "Κινησιά Μ για πηχάκι"},
        {2, std::int16_t{1}, "Κινησιά Δ για πηχάκι"},
        {0, "1", ""},
        {4, "1", ""},
        {2, 0, ""},
    };
    for (const Case& c : cases) {
        FreshDesigner designer;
        const std::string upright = AddEndUpright(-25, 0, 0, 25, 597, 2369, 0);
        const std::string lath = AddSlidingLath(0, 597, 96, 25, 25, 2270, c.lathPosition, c.parent);
        EXPECT_EQ(DesignObjects().Item(upright).NotesSys, c.note) << c.lathPosition;
        // The lath itself carries no note and stores its parent as passed, kind included.
        EXPECT_EQ(DesignObjects().Item(lath).NotesSys, "");
        EXPECT_EQ(DesignObjects().Item(lath).ParentId, c.parent);
    }
}

TEST(PartFactories, ASlidingLathWhoseParentNamesNoPartAddsNothing) {
    // Only part 1 exists, so parents naming 5 or 2 find nothing. In each case AddSlidingLath
    // throws before any part is added, and the upright's note stays empty.
    for (const Variant& parent : {Variant("5"), Variant(5), Variant(std::int16_t{2})}) {
        FreshDesigner designer;
        AddEndUpright(-25, 0, 0, 25, 597, 2369, 0);
        EXPECT_THROW(AddSlidingLath(0, 597, 96, 25, 25, 2270, 1, parent), std::out_of_range);
        EXPECT_EQ(DesignObjects().Count(), 1);
        EXPECT_EQ(DesignObjects().Item(1).NotesSys, "");
    }
}

TEST(PartFactories, HingesAndProfileStockByLength) {
    // Two hinges up to 1280 (0 included), three from 1281 to 1800, four at 2255 and 2400, and five
    // from 2401.
    const std::pair<double, std::int16_t> hinges[] = {{0, 2},    {1280, 2}, {1281, 3}, {1800, 3},
                                                      {2255, 4}, {2400, 4}, {2401, 5}};
    for (auto [height, count] : hinges) {
        EXPECT_EQ(HingeCountForHeight(height), count) << height;
    }
    // A length up to 2000 takes 2000 stock, 2000.5 and 2500 take 2500, 3000 takes 3000, and 3001
    // or 6000 take 5000.
    const std::pair<double, float> stock[] = {{0, 2000},    {2000, 2000}, {2000.5, 2500},
                                              {2500, 2500}, {3000, 3000}, {3001, 5000},
                                              {6000, 5000}};
    for (auto [length, stockLength] : stock) {
        EXPECT_EQ(ProfileStockLength(length), stockLength) << length;
    }
}

TEST(PartFactories, TheMiniWardrobe) {
    FreshDesigner designer;
    const MiniWardrobeKeys mini = BuildMiniWardrobe();
    EXPECT_EQ(DesignObjects().Count(), 8);
    const BRMOBJ& door = DesignObjects().Item(mini.door);
    EXPECT_EQ(door.tmModel, 3);
    EXPECT_EQ(door.Tag, kFramedDoorTag);
    // The knob's parent is the door's key as text, and the supports' parent is the shelf's key as
    // text; the design also has one area.
    EXPECT_EQ(DesignObjects().Item(mini.handle).ParentId.Text(), mini.door);
    EXPECT_EQ(DesignObjects().Item(mini.supports).ParentId.Text(), mini.shelf);
    EXPECT_EQ(DesignAreas().Count(), 1);
}

} // namespace
