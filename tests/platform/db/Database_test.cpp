#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "platform/db/DbTransaction.h"
#include "platform/db/Workspace.h"

namespace {

const char* const kSchema = R"sql(
-- A small catalogue-like schema.
CREATE TABLE TIM_INFO (
    TIM_ID INTEGER PRIMARY KEY,
    TIM_UID TEXT COLLATE NOCASE,
    TIM_NAME TEXT COLLATE NOCASE,
    TOBJ_L REAL
);
BEGIN TRANSACTION;
INSERT INTO TIM_INFO VALUES (1, 'uid-1', 'ZOR 7.3 Κουζίνες', 1.8);
INSERT INTO TIM_INFO VALUES (2, 'uid-2', 'ντουλάπες', NULL);
INSERT INTO TIM_INFO VALUES (3, 'uid-3', '', 2.5);
COMMIT;
)sql";

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (dir_ / "QuellDB2.mdb").string();
        Database db;
        ASSERT_TRUE(db.Create(path_)) << db.LastError();
        ASSERT_TRUE(db.RunScript(kSchema)) << db.LastError();
    }

    TempDir dir_;
    std::string path_;
};

TEST_F(DatabaseTest, ReadsWholeRecordsetWithExactCountAndMoves) {
    Workspace ws("GetCatalogue_ID");
    Database db = ws.OpenDatabase(path_, true, ";pwd=secret;");
    ASSERT_TRUE(db.IsOpen()) << db.LastError();
    auto rs = db.OpenRecordset("SELECT * FROM TIM_INFO ORDER BY TIM_ID");
    ASSERT_TRUE(rs) << db.LastError();
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Field("tim_uid").AsText(), "uid-1");
    rs->MoveLast();
    EXPECT_EQ(rs->Field("TIM_ID").AsLong(), 3);
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->Bof());
}

} // namespace
