/*
 * Tests the model's keyed collections and their helpers. Variant keeps its kind but compares by
 * number. BRMOBJECTS and AREAS are 1-based lists reached by position or by key text, and removing
 * a part shifts later parts up while each keeps its key and address. NewObjKey gives the lowest
 * positive number that no key reads as. CopyObj copies member by member, and DoorOpening clamps
 * the door's opening value. The NewObjKey and CopyObj tests work on the designer's global part
 * list, so each one builds a FreshDesigner first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "wardrobe/model/AREAS.h"
#include "wardrobe/model/BRMOBJECTS.h"
#include "wardrobe/model/CopyObj.h"
#include "wardrobe/model/NewObjKey.h"

using namespace wardrobe;

namespace {

// Collects the keys in position order so that a whole list can be compared at once.
std::vector<std::string> Keys(const BRMOBJECTS& parts) {
    std::vector<std::string> keys;
    for (const BRMOBJ& part : parts) {
        keys.push_back(part.Key);
    }
    return keys;
}

TEST(Variant, KeepsItsKindAndComparesByNumber) {
    const Variant empty;
    const Variant integer = std::int16_t{5};
    const Variant text = "5";
    const Variant single = 5.0F;
    EXPECT_EQ(empty.GetKind(), Variant::Kind::Empty);
    // 70000 exceeds the 16-bit range, so a plain int becomes a Long; 7 fits and stays an Integer,
    // and Variant::Long forces the Long kind.
    EXPECT_EQ(Variant(70000).GetKind(), Variant::Kind::Long);
    EXPECT_EQ(Variant(7).GetKind(), Variant::Kind::Integer);
    EXPECT_EQ(Variant::Long(7).GetKind(), Variant::Kind::Long);

    // A copy keeps the kind.
    const Variant copy = text; // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(copy.GetKind(), Variant::Kind::Text);
    EXPECT_EQ(copy.Text(), "5");

    // Mixed kinds compare as numbers: the Integer 5, the text "5" and the Single 5.0 are all
    // equal, and an empty Variant equals 0.
    EXPECT_EQ(integer, text);
    EXPECT_EQ(integer, single);
    EXPECT_EQ(empty, Variant(0));
    EXPECT_NE(Variant("5"), Variant("05")); // two texts compare as texts
    EXPECT_EQ(Variant("abc").Number(), 0);
    EXPECT_FALSE(Variant("abc").SpelledNumber());
    // Number trims blanks and reads a comma as the decimal point, so " 2,5 " gives 2.5; "abc"
    // gives 0 and does not count as a spelled number.
    EXPECT_EQ(Variant(" 2,5 ").Number(), 2.5);
    EXPECT_EQ(empty.Number(), 0);
}

TEST(Collections, PartsAreFiledByKeyAndByPosition) {
    BRMOBJECTS parts;
    for (const char* key : {"1", "2", "3"}) {
        EXPECT_EQ(parts.Add(key), key);
    }
    // Item by position is 1-based and returns a reference, so the write through Item(3) is seen
    // through Item("3").
    parts.Item(3).ObjType = 102;
    EXPECT_EQ(&parts.Item(3), &parts.Item("3"));
    EXPECT_EQ(parts.Item("3").ObjType, 102);

    BRMOBJ& third = parts.Item("3");
    third.RealDim.l = 974; // a sub-object's field belongs to the part
    EXPECT_EQ(parts.Item(3).RealDim.l, 974);

    // Add returns the key it filed; an empty key is kept in the list but not indexed, so
    // Contains("") is false.
    EXPECT_EQ(parts.Add(""), ""); // no key: reachable by position only
    EXPECT_EQ(parts.Count(), 4);
    EXPECT_EQ(parts.Item(4).Key, "");
    EXPECT_FALSE(parts.Contains(""));

    // A duplicate key throws invalid_argument and leaves the count at 4.
    EXPECT_THROW(parts.Add("2"), std::invalid_argument); // a key in use adds nothing
    EXPECT_EQ(parts.Count(), 4);

    // Removing position 2 shifts the later parts up without copying them: "3" keeps its key and
    // the address held in `third`.
    parts.Remove(2);
    EXPECT_EQ(Keys(parts), (std::vector<std::string>{"1", "3", ""}));
    EXPECT_EQ(parts.Item(2).Key, "3"); // moved up, kept its key
    EXPECT_EQ(&parts.Item(2), &third);
    EXPECT_THROW(parts.Item("2"), std::out_of_range);
    parts.Remove("3");
    EXPECT_EQ(Keys(parts), (std::vector<std::string>{"1", ""}));

    // After the removals the count is 2, so position 0, position 3 (one past the end) and negative
    // positions all throw out_of_range, for reads and removals alike.
    for (std::int32_t bad : {0, 3, -1}) {
        EXPECT_THROW(parts.Item(bad), std::out_of_range) << bad;
        EXPECT_THROW(parts.Remove(bad), std::out_of_range) << bad;
    }
}

TEST(Collections, ANewPartHoldsNothing) {
    BRMOBJECTS parts;
    parts.Add("1");
    BRMOBJ expected;
    expected.Key = "1";
    // A fresh part equals a default BRMOBJ apart from its key, and its Variant members start empty
    // and read as 0.
    EXPECT_EQ(parts.Item(1), expected);
    for (const Variant* value : {&parts.Item(1).doortype, &parts.Item(1).LABEL,
                                 &parts.Item(1).tmModel, &parts.Item(1).ParentId}) {
        EXPECT_TRUE(value->IsEmpty());
        EXPECT_EQ(value->Number(), 0);
    }
}

TEST(Collections, AreasKeepTheirValuesInOrder) {
    AREAS areas;
    // Add takes X, Y, l, w and a key and returns a reference to the stored area; the second area
    // has an empty key and is reachable by position only.
    AREA_DATA& first = areas.Add(0, 121, 600, 2248, "1");
    areas.Add(625, 121, 400, 2248, "");
    EXPECT_EQ(areas.Count(), 2);
    EXPECT_EQ(&areas.Item("1"), &first);
    EXPECT_EQ(areas.Item(2), (AREA_DATA{625, 121, 400, 2248}));
    EXPECT_THROW(areas.Add(1, 2, 3, 4, "1"), std::invalid_argument);
    EXPECT_EQ(areas.Count(), 2);

    // Copying AREAS is deep: changing the copy's first area leaves the original's l at 600.
    AREAS copy = areas; // a copy holds its own areas
    copy.Item(1).l = 1;
    EXPECT_EQ(areas.Item(1).l, 600);
    EXPECT_EQ(copy.Item("1").l, 1);
}

TEST(NewObjKey, TakesTheLowestNumberNoKeyHolds) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        std::int32_t expected;
    };
    // Each expected key is the lowest positive number that no key reads as: "1", "2", "02" hold 1
    // and 2, giving 3; " 1 " reads as 1; "0" and "-1" hold no positive number, giving 1; "9" does
    // not fill 3.
    const Case cases[] = {
        {"an empty design", {}, 1},
        {"keys equal positions", {"1", "2", "3", "4", "5", "6", "7"}, 8},
        {"keys at other positions", {"7", "3", "1", "2", "6", "5", "4"}, 8},
        {"two keys read as 2", {"1", "2", "02"}, 3},
        {"a gap", {"1", "3", "4"}, 2},
        {"a key beyond the count", {"1", "9", "2"}, 3},
        {"a key that is no number", {"x", "1"}, 2},
        {"keys 0 and negative", {"0", "-1"}, 1},
        {"a key with blanks", {" 1 ", "2"}, 3},
    };
    for (const Case& c : cases) {
        FreshDesigner designer;
        for (const std::string& key : c.keys) {
            DesignObjects().Add(key);
        }
        EXPECT_EQ(NewObjKey(), c.expected) << c.what;
        // NewObjKey only reads the design and never adds a part, so the count is unchanged.
        EXPECT_EQ(DesignObjects().Count(), static_cast<std::int32_t>(c.keys.size())) << c.what;
    }
}

// Parts made one after another under the key NewObjKey gives, then changed: every answer is the
// one a fresh look at the keys gives.
TEST(NewObjKey, FollowsTheChangesOfTheDesign) {
    FreshDesigner designer;
    for (int i = 0; i < 5; ++i) {
        DesignObjects().Add(KeyText(NewObjKey()));
    }
    EXPECT_EQ(Keys(DesignObjects()), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(NewObjKey(), 6);
    DesignObjects().Remove("2");
    EXPECT_EQ(NewObjKey(), 2) << "the gap of a removed part";
    DesignObjects().Add("2");
    EXPECT_EQ(NewObjKey(), 6);
    DesignObjects().Add("7");
    // Adding "7" out of turn leaves 6 as the lowest free number; once 6 is added the answer jumps
    // to 8, because 7 is already held.
    EXPECT_EQ(NewObjKey(), 6) << "a key out of turn";
    DesignObjects().Add("6");
    EXPECT_EQ(NewObjKey(), 8);
    DesignObjects().Add("x");
    EXPECT_EQ(NewObjKey(), 8) << "a key that is no number";
    DesignObjects().Clear();
    EXPECT_EQ(NewObjKey(), 1);
    DesignObjects().Add("1");
    // The copy is independent: NextKey on the copy sees its own "2" and gives 3, while NewObjKey
    // still reads the design's single key and gives 2.
    BRMOBJECTS copy = DesignObjects();
    copy.Add("2");
    EXPECT_EQ(copy.NextKey(), 3);
    EXPECT_EQ(NewObjKey(), 2) << "the copy changed, not the design";
}

TEST(CopyObj, CopiesEveryMemberIntoTheTargetsOwnParts) {
    FreshDesigner designer;
    // BuildMiniWardrobe fills the design and returns the keys of its parts, among them the door
    // and its handle.
    const MiniWardrobeKeys mini = BuildMiniWardrobe();
    BRMOBJ& door = DesignObjects().Item(mini.door);
    door.LPNODEDATA = 77;
    door.MovRotCurVal = 40;
    door.DrawDim = door.RealDim;
    door.LABEL = "label text";
    BRMOBJ& handle = DesignObjects().Item(mini.handle);
    ASSERT_TRUE(handle.ParentId.IsText()); // the door's key text

    const std::string key = DesignObjects().Add("99");
    BRMOBJ& copy = DesignObjects().Item(key);
    // CopyObj overwrites every member of the target, Key and LPNODEDATA included, so the part
    // still sits at "99" in the list but reads the door's key until the caller sets it back.
    CopyObj(door, copy);
    EXPECT_EQ(copy, door);
    EXPECT_EQ(copy.Key, mini.door); // the source's key and node until the caller restores them
    EXPECT_EQ(copy.LPNODEDATA, 77);
    EXPECT_EQ(&DesignObjects().Item("99"), &copy);
    EXPECT_FALSE(copy.Tag.empty());
    EXPECT_EQ(copy.LABEL.Text(), "label text");

    // Later changes to the door leave the copy's dimension, position and product values at 600, 11
    // and 4, so those members were copied by value.
    door.RealDim.l = 1;
    door.Position.X = 1;
    door.ProdInfo.cl = 9;
    EXPECT_EQ(copy.RealDim.l, 600);
    EXPECT_EQ(copy.Position.X, 11);
    EXPECT_EQ(copy.ProdInfo.cl, 4);

    // Copying the handle keeps the Text kind of ParentId rather than turning it into a number.
    CopyObj(handle, copy);
    EXPECT_TRUE(copy.ParentId.IsText()); // a key text stays a text
    EXPECT_EQ(copy.ParentId.Text(), mini.door);
}

TEST(CopyObj, TheEditorsCopyKeepsTheTargetsTag) {
    FreshDesigner designer;
    const MiniWardrobeKeys mini = BuildMiniWardrobe();
    const BRMOBJ& door = DesignObjects().Item(mini.door);
    BRMOBJ target;
    target.Tag = "own tag";
    // CopyObjExceptTag copies every member but the tag; setting the tag to the door's afterwards
    // makes the two parts equal.
    CopyObjExceptTag(door, target);
    EXPECT_EQ(target.Tag, "own tag");
    EXPECT_EQ(target.Key, door.Key);
    target.Tag = door.Tag;
    EXPECT_EQ(target, door);
}

TEST(DoorOpening, IsHeldToZeroToHundred) {
    BRMOBJ door;
    for (auto [stored, held] :
         {std::pair<int, int>{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {400, 100}}) {
        door.MovRotCurVal = static_cast<std::int16_t>(stored);
        EXPECT_EQ(DoorOpening(door), held) << stored;
    }
}

} // namespace
