/*
 * Tests filling the result tree from the print list. Each fill rebuilds the print output for a
 * print position, then turns it into tree nodes and rows of the prn1 table in prndb.mdb. The
 * FillResultTreeTest cases check node keys and images, rows whose parent has no node, a missing
 * print database and a write that fails partway. A closing test checks ResultTreeModel alone: keys
 * and images come back as given, Find ignores case and Clear numbers nodes from 1 again.
 */
#include "analysis/engine/AnalBuildPrnOutput.h"
#include "analysis/engine/AnalFillResultTree.h"
#include "analysis/engine/AnalyshOutputKey.h"
#include "analysis/engine/ResultTreeCaptions.h"
#include "tests/analysis/engine/PrintListWorkList.h"
#include "tests/analysis/engine/Prn1Dump.h"

#include <filesystem>

using analysis::AnalyshCollection;
using analysis::kItemDesignObject;
using analysis::SetEditionNameForTests;
using morvi::Database;

using analysis::AnalFillResultTree;
using analysis::PrintList;
using analysis::ResultTreeModel;

namespace {

class FillResultTreeTest : public PrintListWorkList {
protected:
    // Resets the partial total and starts a new output collection before building the output for
    // this position, so each call works from fresh output; the result is AnalFillResultTree's own.
    bool Fill(std::int16_t printPosition) {
        PrintList().PartialTotal = 0;
        analysis::NewOutputCollection();
        analysis::AnalBuildPrnOutput(printPosition, 1);
        return AnalFillResultTree(tree_, printPosition, analysis::kResultTreeTitle);
    }

    // Opens the print database anew on each call, so the dump shows what the last Fill left in
    // prn1; a failed open is reported through EXPECT_TRUE and the dump is still taken.
    std::string Prn1() {
        Database db;
        EXPECT_TRUE(db.Open((folder_ / "prndb.mdb").string()));
        return DumpPrn1(db);
    }

    ResultTreeModel tree_;
};

} // namespace

TEST_F(FillResultTreeTest, AnEmptyListLeavesTheRootAndAnEmptyTable) {
    // A first fill of the full list must leave rows in prn1, so the empty dump after the second
    // fill proves the table was emptied rather than never written.
    ASSERT_TRUE(Fill(53));
    ASSERT_NE(Prn1(), "");
    WorkList() = AnalyshCollection{};
    ASSERT_TRUE(Fill(53));
    EXPECT_EQ(tree_.Count(), 1);
    EXPECT_EQ(tree_.Key(*tree_.Node(1)), "root");
    EXPECT_EQ(tree_.Node(1)->Text, "ΑΝΑΛΥΣΗ ΑΝΤΙΚΕΙΜΕΝΟΥ");
    EXPECT_TRUE(tree_.Node(1)->Expanded);
    EXPECT_EQ(Prn1(), "");
    EXPECT_EQ(PrintList().PartialTotal, 0);
}

TEST_F(FillResultTreeTest, NodesAreKeyedByTheirPathAndOwnKey) {
    ASSERT_TRUE(Fill(53));
    const std::string object = analysis::AnalMakeItemKey(2, 53);
    const std::int32_t node = tree_.Find("root" + object);
    ASSERT_NE(node, 0);
    EXPECT_EQ(tree_.Node(node)->Parent, 1);
    EXPECT_EQ(tree_.Image(*tree_.Node(node)), "level2bmp");
    EXPECT_EQ(tree_.SelectedImage(*tree_.Node(node)), "openfolder");
    const std::int32_t material = tree_.Find("root" + object + analysis::AnalMakeItemKey(4, 53));
    ASSERT_NE(material, 0);
    EXPECT_EQ(tree_.Node(material)->Parent, node);
    EXPECT_EQ(tree_.Node(material)->Tag, 1);
}

TEST_F(FillResultTreeTest, ARowWhoseParentHasNoNodeGoesUnderTheRoot) {
    // A catalogue object of quantity 0 keeps the show of an earlier list but gets no row.
    WorkList().Item(2)->fun_noofitems = 0;
    WorkList().Item(2)->show = true;
    ASSERT_TRUE(Fill(53));
    EXPECT_EQ(ui_.Texts(),
              (std::vector<std::string>{"Κάποιες γραμμές της λίστας εκτύπωσης δεν έχουν "
                                        "γονική γραμμή. Εμφανίζονται κάτω από τη ρίζα."}));
    // No node deeper than level 2 shows the rows without a parent node were hung under the root
    // instead of being dropped or nested further.
    for (std::int32_t i = 1; i <= tree_.Count(); ++i)
        EXPECT_LE(tree_.Node(i)->Level, 2) << tree_.Node(i)->Text;
    EXPECT_NE(Prn1().find("descr=\"ΡΑΦΙ ΚΟΥΤΙΟΥ\""), std::string::npos);
}

TEST_F(FillResultTreeTest, AMissingPrintDatabaseGivesOneMessageAndAnEmptyTree) {
    ASSERT_TRUE(Fill(53));
    // Removing the file after a good fill makes the next fill fail with one message and leave the
    // tree with no nodes at all.
    std::filesystem::remove(folder_ / "prndb.mdb");
    EXPECT_FALSE(Fill(53));
    EXPECT_EQ(tree_.Count(), 0);
    ASSERT_EQ(ui_.Texts().size(), 1U);
    EXPECT_EQ(ui_.Texts()[0].rfind("Δεν ανοίγει η βάση εκτυπώσεων", 0), 0U) << ui_.Texts()[0];
}

TEST_F(FillResultTreeTest, AFailedWriteLeavesTheTableAsItWas) {
    ASSERT_TRUE(Fill(53));
    const std::string before = Prn1();
    {
        Database db;
        ASSERT_TRUE(db.Open((folder_ / "prndb.mdb").string()));
        // The trigger aborts any insert once prn1 holds 3 rows, so filling position 51 fails
        // partway through its writes; the block closes this connection before Fill runs.
        ASSERT_GE(db.Execute("CREATE TRIGGER full BEFORE INSERT ON prn1 WHEN (SELECT count(*) "
                             "FROM prn1) >= 3 BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
                  0);
    }
    EXPECT_FALSE(Fill(51));
    // An unchanged dump means the partial write was undone as a whole, while the tree built before
    // the write is kept.
    EXPECT_EQ(Prn1(), before);
    ASSERT_EQ(ui_.Texts().size(), 1U);
    EXPECT_NE(ui_.Texts()[0].find("\rDisk full"), std::string::npos); // its own line, a capital
    EXPECT_GT(tree_.Count(), 1) << "the tree still shows the list";
}

TEST_F(FillResultTreeTest, TopRowsSharingASortCodeEndInOneGroup) {
    SetEditionNameForTests("VELDA");
    WorkList() = AnalyshCollection{};
    Append(kItemDesignObject);
    Material(1, "ΡΑΦΙ ΚΟΥΤΙΟΥ", "56", 1, "1");
    Material(1, "ΡΑΦΙ ΦΑΛΤΣΟΥ", "56", 1, "1");
    Material(1, "ΠΟΡΤΑ", "70", 1, "1");
    ASSERT_TRUE(Fill(2));
    const std::string dump = Prn1();
    // Groups 4 to 6 of three top rows: the shelves, both coded 6, share the later group.
    EXPECT_NE(dump.find("#3 key=8 parentkey=4 path=99930 "), std::string::npos) << dump;
    EXPECT_NE(dump.find("#1 key=8 parentkey=6 path=6 "), std::string::npos) << dump;
    EXPECT_NE(dump.find("#2 key=8 parentkey=6 path=6 "), std::string::npos) << dump;
}

TEST_F(FillResultTreeTest, VeldaObjectCaptionKeepsTheColourThatTheTableDrops) {
    SetEditionNameForTests("VELDA");
    ASSERT_TRUE(Fill(4));
    const std::int32_t node = tree_.Find("root" + analysis::AnalMakeItemKey(10, 4));
    ASSERT_NE(node, 0);
    EXPECT_EQ(tree_.Node(node)->Text.rfind("ΚΛΑΣΙΚΗ  ΚΑΡΥΔΙΑ ", 0), 0U);
    EXPECT_NE(Prn1().find("model=\"ΚΛΑΣΙΚΗ\""), std::string::npos) << Prn1();
}

TEST(ResultTreeModelTest, KeysAndImagesComeBackAsGiven) {
    ResultTreeModel tree;
    // Keys need not start with the parent's key, and their case is kept; the images given to Add
    // are returned unchanged by Image and SelectedImage.
    const std::int32_t root = tree.Add(0, "root", "Ρίζα", "folder", "openfolder");
    const std::int32_t child = tree.Add(root, "rootA", "A", "level2bmp", "openfolder");
    const std::int32_t otherCase = tree.Add(root, "ROOTb", "B", "level0bmp", "openfolder");
    const std::int32_t grandChild = tree.Add(child, "rootAx", "X", "level0bmp", "folder");
    const std::int32_t stray = tree.Add(child, "elsewhere", "E", "level2bmp", "openfolder");
    const struct {
        std::int32_t node;
        const char* key;
        const char* image;
        const char* selectedImage;
    } cases[] = {
        {root, "root", "folder", "openfolder"},
        {child, "rootA", "level2bmp", "openfolder"},
        {otherCase, "ROOTb", "level0bmp", "openfolder"},
        {grandChild, "rootAx", "level0bmp", "folder"},
        {stray, "elsewhere", "level2bmp", "openfolder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const analysis::ResultTreeNode& node = *tree.Node(c.node);
        EXPECT_EQ(tree.Key(node), c.key);
        EXPECT_EQ(tree.Image(node), c.image);
        EXPECT_EQ(tree.SelectedImage(node), c.selectedImage);
        EXPECT_EQ(tree.Find(c.key), c.node);
    }
    // Find matches keys regardless of case, so "ROOTAX" finds the node added as "rootAx".
    EXPECT_EQ(tree.Find("ROOTAX"), grandChild);
    tree.Clear();
    // After Clear the first node added is numbered 1 again, and it takes only the new images.
    EXPECT_EQ(tree.Add(0, "root", "Ρίζα", "level0bmp", "folder"), 1);
    EXPECT_EQ(tree.Image(*tree.Node(1)), "level0bmp");
}
