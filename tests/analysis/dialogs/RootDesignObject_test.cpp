/*
 * Tests the helpers that locate and describe the design object at the root of a work item. They
 * cover the picture file name taken from an object's notes, that file's path in the catalogue's
 * pictures folder, the item-and-creator lookup in the work list, and the caption text. Each test
 * that touches the work list or the folder first builds a DialogsTestCatalogue and stops unless
 * Ok() holds.
 */
#include "analysis/dialogs/RootDesignObject.h"

#include <gtest/gtest.h>

#include "tests/analysis/dialogs/DialogsTestCatalogue.h"

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::Analysis;
using analysis::ObjectPictureName;
using analysis::ObjectPicturePath;
using analysis::RootObjectCaption;
using analysis::WorkItemAndRoot;
using analysis::WorkItemChain;

namespace {

// The cases fix the rule: a positive number in the notes, surrounding spaces and trailing letters
// allowed, is zero-padded to three digits, so "5" gives "005.bmp". Zero, a negative, an empty
// string, no digits or four digits give no name.
TEST(RootDesignObject, PictureNameFromTheNotes) {
    const struct {
        const char* notes;
        std::optional<std::string> name;
    } cases[] = {
        {"5", "005.bmp"},     {"7", "007.bmp"},      {"12", "012.bmp"},      {"123", "123.bmp"},
        {" 12 ", "012.bmp"},  {"12abc", "012.bmp"},  {"0", std::nullopt},    {"", std::nullopt},
        {"-3", std::nullopt}, {"abc", std::nullopt}, {"1234", std::nullopt}, // longer than three
                                                                             // characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectPictureName(c.notes), c.name) << '"' << c.notes << '"';
}

// The picture is written before the lookup so that the exists check can pass. The path is expected
// under the catalogue's main folder, in pic3d.
TEST(RootDesignObject, PicturePathInThePicturesFolder) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    catalogue.WritePicture("005.bmp");
    const std::optional<std::string> path = ObjectPicturePath("5");
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path(*path), catalogue.Folder().Main() / "pic3d" / "005.bmp");
    EXPECT_TRUE(std::filesystem::exists(*path));
    // Notes "0" give no picture name, so no path is built either.
    EXPECT_FALSE(ObjectPicturePath("0"));
}

TEST(RootDesignObject, ItemAndTheDesignObjectThatCreatedIt) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    const std::shared_ptr<AnalyshClass> design = DialogsTestCatalogue::MakeWorkList();
    const AnalyshCollection& list = Analysis().AnalyshWorkList;

    // Item 2 was created by the design object that MakeWorkList returns, so both pointers are
    // expected. Index 3 lies past the list, so both are null.
    WorkItemChain chain = WorkItemAndRoot(list, 2);
    EXPECT_EQ(chain.item, list.Item(2).get());
    EXPECT_EQ(chain.root, design.get());

    chain = WorkItemAndRoot(list, 3); // no such item
    EXPECT_EQ(chain.item, nullptr);
    EXPECT_EQ(chain.root, nullptr);

    // The item is still found, but its Creator now points past the list: the item and its root are
    // looked up separately, and only the root fails.
    list.Item(2)->Creator = 9; // a creator the list does not hold
    chain = WorkItemAndRoot(list, 2);
    EXPECT_NE(chain.item, nullptr);
    EXPECT_EQ(chain.root, nullptr);
}

TEST(RootDesignObject, CaptionOfTheRootDesignObject) {
    DialogsTestCatalogue catalogue;
    ASSERT_TRUE(catalogue.Ok());
    const std::shared_ptr<AnalyshClass> design = DialogsTestCatalogue::MakeWorkList();
    EXPECT_EQ(RootObjectCaption(*design), DialogsTestCatalogue::kRootCaption);

    // With every field empty, only the caption's fixed separators and brackets are left, which
    // pins its layout.
    AnalyshClass blank; // every code 0 and no sizes
    EXPECT_EQ(RootObjectCaption(blank), " , , , , , ,(xx),(), , , ");
}

} // namespace
