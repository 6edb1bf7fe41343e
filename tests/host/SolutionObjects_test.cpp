// The solution's objects kept in the solution database between runs of the stand-in host, each
// solution's apart, and a table written before objects were kept per solution read as solution
// 1's.
#include "host/SolutionObjects.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/FakeHostSession.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

using host::FakeHost;
using morvi::HostObjRecord;

namespace {

// Reads the whole file raw, so a save can be checked to leave the file byte for byte as it was.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SolutionObjectsTest : public testing::Test {
protected:
    // The file is made with an unrelated table and no HostObjects table, so a test can tell
    // whether a save made that table.
    void SetUp() override {
        morvi::Database db;
        ASSERT_TRUE(db.Create(Solution()));
        ASSERT_GE(db.Execute("CREATE TABLE TimData (x INTEGER)"), 0);
    }
    std::string Solution() const { return (dir_ / "solution.mdb").string(); }

    // The titles of the solution's stored objects, in order, as a new host loads them.
    std::vector<std::string> Titles(std::int32_t solution) {
        // Reset first, so the titles are only what this load put into the host.
        FakeHost& host = FakeHost::Instance();
        host.Reset();
        std::string error;
        EXPECT_TRUE(host::LoadSolutionObjects(Solution(), solution, host, error)) << error;
        std::vector<std::string> titles;
        for (const host::FakeHostObject& object : host.Objects())
            titles.push_back(object.record.ObjTitle());
        return titles;
    }

    // Stores objects of those titles as the solution's, in place of what it held.
    void Store(std::int32_t solution, const std::vector<std::string>& titles) {
        // Reset first, so the save writes exactly these titles. Each is a wardrobe with the single
        // data byte 7.
        FakeHost& host = FakeHost::Instance();
        host.Reset();
        for (const std::string& title : titles) {
            HostObjRecord record;
            record.SetRecSize(244);
            record.SetObjKind(HostObjRecord::kKindWardrobe);
            record.SetObjTitle(title);
            host.AddObject(record, {7});
        }
        std::string error;
        EXPECT_TRUE(host::SaveSolutionObjects(Solution(), solution, host, error)) << error;
    }

    // The database holding the objects as the fixture writes them: a table of one solution.
    void StoreOneSolutionTable() {
        morvi::Database db;
        ASSERT_TRUE(db.Open(Solution()));
        ASSERT_TRUE(db.RunScriptFile(FixtureFile("host/host-objects-one-solution.sql").string()))
            << db.LastError();
    }

    // The stored rows as the table holds them, each as "<order> <record> <data>".
    std::vector<std::string> Rows() {
        morvi::Database db;
        EXPECT_TRUE(db.Open(Solution(), true));
        std::vector<std::string> rows;
        // Ordered by ObjOrder, so two readings compare equal whatever order the rows are stored
        // in.
        auto read = db.OpenRecordset("SELECT * FROM HostObjects ORDER BY ObjOrder");
        EXPECT_TRUE(read.has_value()) << db.LastError();
        // The loop does nothing when the query failed, leaving rows empty.
        for (; read && !read->Eof(); read->MoveNext()) {
            rows.push_back(read->Field("ObjOrder").AsText() + " " + read->Field("Record").AsText() +
                           " " + read->Field("Data").AsText());
        }
        return rows;
    }
    // Whether the table has its solution column.
    bool HasSolutionColumn() {
        morvi::Database db;
        EXPECT_TRUE(db.Open(Solution(), true));
        auto found = db.OpenRecordset(
            "SELECT COUNT(*) AS n FROM pragma_table_info('HostObjects') WHERE name = 'Solution'");
        return found && found->Field("n").AsLong() == 1;
    }

    TempDir dir_;
    FakeHostSession session_;
};

TEST_F(SolutionObjectsTest, ObjectsComeBackInOrderWithTheirData) {
    HostObjRecord record;
    record.SetRecSize(244);
    record.SetObjTitle("ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (Α)");
    record.SetObjPrice(14.887F);
    FakeHost& host = FakeHost::Instance();
    host.AddObject(record, {1, 2, 3});
    // The same record is reused, so the second object keeps the price 14.887 and changes only its
    // kind and title.
    record.SetObjKind(1);
    record.SetObjTitle("BRIMO");
    host.AddObject(record, {});
    std::string error;
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), 1, host, error)) << error;

    host.Reset();
    ASSERT_TRUE(host::LoadSolutionObjects(Solution(), 1, host, error)) << error;
    ASSERT_EQ(host.Objects().size(), 2U);
    EXPECT_EQ(host.Objects()[0].record.ObjTitle(), "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (Α)");
    EXPECT_FLOAT_EQ(host.Objects()[0].record.ObjPrice(), 14.887F);
    EXPECT_EQ(host.Objects()[0].data, (std::vector<std::uint8_t>{1, 2, 3}));
    // The loaded record's buffer length is set from its data, three bytes here.
    EXPECT_EQ(host.Objects()[0].record.BufLength(), 3);
    EXPECT_EQ(host.Objects()[1].record.ObjKind(), 1);
    EXPECT_TRUE(host.Objects()[1].data.empty());
}

TEST_F(SolutionObjectsTest, ASaveThatChangesNothingLeavesTheFileAsItWas) {
    const std::string empty = Bytes(Solution());
    std::string error;
    // With no objects in the host, the save writes nothing, not even an empty HostObjects table.
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), 1, FakeHost::Instance(), error)) << error;
    EXPECT_EQ(Bytes(Solution()), empty); // no table made for nothing

    HostObjRecord record;
    record.SetRecSize(244);
    FakeHost::Instance().AddObject(record, {9});
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), 1, FakeHost::Instance(), error)) << error;
    const std::string saved = Bytes(Solution());
    // Loading the saved objects and saving them again must give the very same bytes.
    FakeHost::Instance().Reset();
    ASSERT_TRUE(host::LoadSolutionObjects(Solution(), 1, FakeHost::Instance(), error)) << error;
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), 1, FakeHost::Instance(), error)) << error;
    EXPECT_EQ(Bytes(Solution()), saved);
}

TEST_F(SolutionObjectsTest, ADamagedRowPutsNothingIntoTheHost) {
    morvi::Database db;
    ASSERT_TRUE(db.Open(Solution()));
    // A table without the Solution column, whose one row holds 'zz' in place of a record.
    ASSERT_GE(db.Execute("CREATE TABLE HostObjects (ObjOrder INTEGER PRIMARY KEY, Record TEXT, "
                         "Data TEXT)"),
              0);
    ASSERT_GE(db.Execute("INSERT INTO HostObjects VALUES (1, 'zz', '')"), 0);
    db.Close();
    std::string error;
    // The load fails with an error naming the row as damaged, and the host gets none of the rows,
    // not even part of them.
    EXPECT_FALSE(host::LoadSolutionObjects(Solution(), 1, FakeHost::Instance(), error));
    EXPECT_NE(error.find("damaged"), std::string::npos);
    EXPECT_TRUE(FakeHost::Instance().Objects().empty());
}

TEST_F(SolutionObjectsTest, EachSolutionKeepsItsOwnObjects) {
    Store(1, {"Α1", "Α2"});
    Store(2, {"Β1"});
    EXPECT_EQ(Titles(1), (std::vector<std::string>{"Α1", "Α2"}));
    EXPECT_EQ(Titles(2), (std::vector<std::string>{"Β1"}));
    // Solution 3 was never stored, so it loads as empty.
    EXPECT_TRUE(Titles(3).empty());

    // A save replaces its own solution's objects only, in the host's order.
    Store(1, {"Α3", "Α1"});
    // An empty save clears solution 2's objects alone.
    Store(2, {});
    EXPECT_EQ(Titles(1), (std::vector<std::string>{"Α3", "Α1"}));
    EXPECT_TRUE(Titles(2).empty());
    Store(2, {"Β2"});
    EXPECT_EQ(Titles(1), (std::vector<std::string>{"Α3", "Α1"}));
    EXPECT_EQ(Titles(2), (std::vector<std::string>{"Β2"}));
}

TEST_F(SolutionObjectsTest, ATableOfOneSolutionHoldsSolution1sObjects) {
    // The fixture's table has no Solution column; its rows load as solution 1's.
    StoreOneSolutionTable();
    const std::string before = Bytes(Solution());

    FakeHost& host = FakeHost::Instance();
    std::string error;
    ASSERT_TRUE(host::LoadSolutionObjects(Solution(), 1, host, error)) << error;
    ASSERT_EQ(host.Objects().size(), 2U);
    EXPECT_EQ(host.Objects()[0].record.ObjTitle(), "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ΠΑΛΙΑ)");
    EXPECT_EQ(host.Objects()[0].record.ObjKind(), HostObjRecord::kKindAnalysis);
    EXPECT_FLOAT_EQ(host.Objects()[0].record.ObjPrice(), 150.5F);
    EXPECT_EQ(host.Objects()[0].data, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(host.Objects()[1].record.ObjTitle(), "BRIMO 25mm 2561 x 1525");
    EXPECT_EQ(host.Objects()[1].record.ObjKind(), HostObjRecord::kKindWardrobe);
    // Saved back unchanged, or solution 2 saved with nothing in it: the file is not touched.
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), 1, host, error)) << error;
    EXPECT_TRUE(Titles(2).empty());
    ASSERT_TRUE(host.Objects().empty());
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), 2, host, error)) << error;
    EXPECT_TRUE(Bytes(Solution()) == before);

    // Objects stored in solution 2 leave solution 1's where they were.
    Store(2, {"Β1"});
    EXPECT_TRUE(HasSolutionColumn());
    // Solution 1's rows, read from the old table, keep their titles and order once the column is
    // added.
    EXPECT_EQ(Titles(1),
              (std::vector<std::string>{"ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ΠΑΛΙΑ)", "BRIMO 25mm 2561 x 1525"}));
    EXPECT_EQ(Titles(2), (std::vector<std::string>{"Β1"}));
}

TEST_F(SolutionObjectsTest, ASaveThatFailsLeavesATableOfOneSolutionAsItWas) {
    StoreOneSolutionTable();
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 2U);
    {
        morvi::Database db;
        ASSERT_TRUE(db.Open(Solution()));
        // Every insert into HostObjects now aborts with the message 'refused'.
        ASSERT_GE(db.Execute("CREATE TRIGGER NoNewObject BEFORE INSERT ON HostObjects "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                  0)
            << db.LastError();
    }
    HostObjRecord record;
    record.SetRecSize(244);
    FakeHost::Instance().AddObject(record, {9});
    std::string error;
    // The save to solution 2 fails with the trigger's message in its error.
    EXPECT_FALSE(host::SaveSolutionObjects(Solution(), 2, FakeHost::Instance(), error));
    EXPECT_NE(error.find("refused"), std::string::npos) << error;

    // After the failure the table still has no Solution column and the same two rows, so the
    // save's change to the table does not outlast its failure, and solution 1 still loads both
    // objects.
    EXPECT_FALSE(HasSolutionColumn());
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Titles(1).size(), 2U);
}

} // namespace
