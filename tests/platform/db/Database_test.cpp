/*
 * Checks the database layer: opening and creating files, recordsets read whole into memory, field
 * access and keeping Null apart from empty text. It also covers text compared without regard to
 * case, Greek included, and patterns converted from the older wildcard syntax. Further tests cover
 * bound parameters, one-statement Execute, nested transactions, scripts kept inside a savepoint,
 * read-only opens and Single comparisons through CSng. The last ones cover workspaces and prepared
 * queries that keep their answers. Each test gets a fresh file built from kSchema in a temporary
 * folder and opens its own connections through OpenDb.
 */
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/db/DbTransaction.h"
#include "platform/db/JetLike.h"
#include "platform/db/Workspace.h"
#include "tests/support/TempDir.h"

using morvi::Database;
using morvi::DbParams;
using morvi::DbTransaction;
using morvi::DbValue;
using morvi::JetPatternToLike;
using morvi::LikeLiteral;
using morvi::PreparedQuery;
using morvi::Recordset;
using morvi::Workspace;

namespace {

// The rows hold Greek names that differ only in case or accent, a Null note beside an empty one, a
// code with a quote and a percent sign, a code with an underscore and a Null code, which the
// counts below rely on.
const char* const kSchema = R"sql(
-- A small catalogue: its text columns ignore letter case.
CREATE TABLE TIM_INFO (
    TIM_ID INTEGER PRIMARY KEY,
    TIM_UID TEXT COLLATE NOCASE,
    TIM_NAME TEXT COLLATE NOCASE,
    TIM_NOTE TEXT COLLATE NOCASE
);
CREATE TABLE TIMOBJ (
    ID_TIMOBJ INTEGER PRIMARY KEY,
    TOBJ_CODE TEXT COLLATE NOCASE,
    TOBJ_L REAL,
    TOBJ_STAU REAL
);
CREATE VIEW TIM_NAMES AS SELECT TIM_NAME FROM TIM_INFO;
BEGIN TRANSACTION;
INSERT INTO TIM_INFO VALUES (1, 'uid-1', 'ZOR 7.3 Κουζίνες', NULL);
INSERT INTO TIM_INFO VALUES (2, 'uid-2', 'ΝΤΟΥΛΆΠΕΣ', '');
INSERT INTO TIM_INFO VALUES (3, 'uid-3', 'ντουλάπες', 'σημείωση');
INSERT INTO TIM_INFO VALUES (4, 'UID-4', 'αλφα', NULL);
INSERT INTO TIMOBJ VALUES (1, 'AB-100', 56.5, 1.8);
INSERT INTO TIMOBJ VALUES (2, 'ab-200', 60, 18);
INSERT INTO TIMOBJ VALUES (3, 'O''Brien 50%', 72.3, 1.8);
INSERT INTO TIMOBJ VALUES (4, 'K7_X', 0.1, 2.5);
INSERT INTO TIMOBJ VALUES (5, NULL, 10, 2.5);
COMMIT;
)sql";

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test builds the same file in its own folder, so each one starts from the same
        // rows.
        path_ = (dir_ / "QuellDB2.mdb").string();
        // The creating connection is local to SetUp; tests open their own connections through
        // OpenDb.
        Database db;
        ASSERT_TRUE(db.Create(path_)) << db.LastError();
        ASSERT_TRUE(db.RunScript(kSchema)) << db.LastError();
    }

    Database OpenDb(bool readOnly = false) {
        Database db;
        EXPECT_TRUE(db.Open(path_, readOnly)) << db.LastError();
        return db;
    }

    // Answers -1 when the query fails, after an expectation failure has recorded the error.
    long Count(Database& db, const std::string& sql, const DbParams& params = {}) {
        auto rs = db.OpenRecordset(sql, params);
        EXPECT_TRUE(rs) << db.LastError();
        return rs ? rs->RecordCount() : -1;
    }

    // Collects the first field of every row as text, in the order the query gives.
    std::vector<std::string> Column(Database& db, const std::string& sql,
                                    const DbParams& params = {}) {
        std::vector<std::string> out;
        auto rs = db.OpenRecordset(sql, params);
        EXPECT_TRUE(rs) << db.LastError();
        for (; rs && !rs->Eof(); rs->MoveNext())
            out.push_back(rs->Field(0).AsText());
        return out;
    }

    TempDir dir_;
    std::string path_;
};

TEST_F(DatabaseTest, RecordsetIsReadWholeAndMovesAsTheEngineDid) {
    Database db = OpenDb();
    auto rs = db.OpenRecordset("SELECT * FROM TIM_INFO ORDER BY TIM_ID");
    ASSERT_TRUE(rs) << db.LastError();
    // The rows are read whole when the recordset opens, so closing the connection does not take
    // them away.
    db.Close(); // the rows stay readable
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_FALSE(rs->Bof());
    EXPECT_FALSE(rs->Eof());
    EXPECT_EQ(rs->AbsolutePosition(), 0);
    EXPECT_EQ(rs->Field("TIM_ID").AsLong(), 1);
    rs->MoveLast();
    EXPECT_EQ(rs->Field("tim_id").AsLong(), 4);
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    // Past the last row, the position is -1.
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    // A further move past the end keeps Eof, so one MovePrevious lands on the last row.
    rs->MoveNext(); // stays after the last row
    rs->MovePrevious();
    EXPECT_EQ(rs->Field("TIM_ID").AsLong(), 4);
    rs->MoveFirst();
    rs->Move(2);
    EXPECT_EQ(rs->Field("TIM_ID").AsLong(), 3);
    // From the third row, five steps back go past the first row to Bof, where fields are Null and
    // LastError is set.
    rs->Move(-5);
    EXPECT_TRUE(rs->Bof());
    EXPECT_TRUE(rs->Field("TIM_ID").IsNull());
    EXPECT_FALSE(rs->LastError().empty());
    // From Bof, one step forward reaches the first row.
    rs->MoveNext();
    EXPECT_EQ(rs->Field("TIM_ID").AsLong(), 1);

    // The connection here is a temporary that ends with the statement, yet the recordset still
    // answers.
    auto empty = OpenDb().OpenRecordset("SELECT * FROM TIM_INFO WHERE TIM_ID = 99");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    empty->MoveLast();
    empty->MoveFirst();
    EXPECT_TRUE(empty->Eof());
    // The field count comes from the statement, so an empty result still has its four columns.
    EXPECT_EQ(empty->FieldCount(), 4); // the fields are known without rows
}

TEST_F(DatabaseTest, FieldsByNameOrIndex) {
    Database db = OpenDb();
    auto rs = db.OpenRecordset("SELECT TIM_ID, TIM_NAME AS Name, COUNT(*) AS [Noofvordirecs] "
                               "FROM TIM_INFO WHERE TIM_ID = 1");
    ASSERT_TRUE(rs) << db.LastError();
    ASSERT_EQ(rs->FieldCount(), 3);
    EXPECT_EQ(rs->FieldName(1), "Name");
    // Index 3 is past the three fields, so the name is empty.
    EXPECT_EQ(rs->FieldName(3), "");
    EXPECT_EQ(rs->Field(1).AsText(), "ZOR 7.3 Κουζίνες");
    // Names match regardless of case, and a bracketed alias is found without its brackets.
    EXPECT_EQ(rs->Field("NOOFVORDIRECS").AsLong(), 1);
    EXPECT_TRUE(rs->HasField("name"));
    EXPECT_FALSE(rs->HasField("TIM_UID"));

    // A missing field is reported both in LastError and on standard error, which the capture
    // catches.
    testing::internal::CaptureStderr();
    DbValue missing = rs->Field("TIM_UID");
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(missing.IsNull());
    EXPECT_NE(rs->LastError().find("TIM_UID"), std::string::npos);
    EXPECT_NE(logged.find("TIM_UID"), std::string::npos);
    // An index past the fields gives Null.
    EXPECT_TRUE(rs->Field(7).IsNull());
    EXPECT_EQ(rs->Field(0).AsLong(), 1);
    EXPECT_EQ(rs->LastError(), ""); // a good read clears it
}

TEST_F(DatabaseTest, NullStaysApartFromEmptyText) {
    Database db = OpenDb();
    auto rs = db.OpenRecordset("SELECT TIM_NOTE FROM TIM_INFO ORDER BY TIM_ID");
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->Field("TIM_NOTE").IsNull());
    rs->MoveNext();
    EXPECT_FALSE(rs->Field("TIM_NOTE").IsNull());
    EXPECT_EQ(rs->Field("TIM_NOTE").AsText(), "");

    ASSERT_EQ(db.Execute("INSERT INTO TIM_INFO (TIM_ID, TIM_NOTE) VALUES (?, ?)", {10, DbValue()}),
              1);
    ASSERT_EQ(db.Execute("INSERT INTO TIM_INFO (TIM_ID, TIM_NOTE) VALUES (?, ?)", {11, ""}), 1);
    // Rows 1, 4 and 10 hold Null notes, giving 3; rows 2 and 11 hold empty text, giving 2.
    EXPECT_EQ(Count(db, "SELECT * FROM TIM_INFO WHERE TIM_NOTE IS NULL"), 3);
    EXPECT_EQ(Count(db, "SELECT * FROM TIM_INFO WHERE TIM_NOTE = ?", {""}), 2);
}

TEST_F(DatabaseTest, TextComparesWithoutRegardToCaseGreekIncluded) {
    Database db = OpenDb();
    // "=" on a NOCASE column.
    EXPECT_EQ(Count(db, "SELECT * FROM TIM_INFO WHERE TIM_NAME = ?", {"ντουλάπες"}), 2);
    // Greek case is folded as well as Latin, so the lower-case text finds the mixed-case name.
    EXPECT_EQ(Count(db, "SELECT * FROM TIM_INFO WHERE TIM_NAME = ?", {"zor 7.3 κουζίνες"}), 1);
    EXPECT_EQ(Count(db, "SELECT * FROM TIM_INFO WHERE TIM_UID = ?", {"uid-4"}), 1);
    // An accent is no letter case.
    EXPECT_EQ(Count(db, "SELECT * FROM TIM_INFO WHERE TIM_NAME = ?", {"ντουλαπες"}), 0);
    // DISTINCT and GROUP BY take both spellings as one.
    EXPECT_EQ(Count(db, "SELECT DISTINCT TIM_NAME FROM TIM_INFO"), 3);
    EXPECT_EQ(Count(db, "SELECT TIM_NAME, COUNT(*) FROM TIM_INFO GROUP BY TIM_NAME"), 3);
    // ORDER BY sorts Greek without regard to case: α before ν, whatever the case.
    std::vector<std::string> names =
        Column(db, "SELECT TIM_NAME FROM TIM_INFO WHERE TIM_ID > 1 ORDER BY TIM_NAME, TIM_ID");
    // TIM_ID breaks the tie between the two spellings, so row 2 comes before row 3.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "αλφα");
    EXPECT_EQ(names[1], "ΝΤΟΥΛΆΠΕΣ");
    EXPECT_EQ(names[2], "ντουλάπες");
    // An index on the column answers the same way.
    ASSERT_EQ(db.Execute("CREATE INDEX ByName ON TIM_INFO (TIM_NAME)"), 0) << db.LastError();
    // Through the index, the upper-case text with an accent still finds both rows.
    EXPECT_EQ(Count(db, "SELECT * FROM TIM_INFO WHERE TIM_NAME = ?", {"ΝΤΟΥΛΆΠΕΣ"}), 2);
}

TEST_F(DatabaseTest, LikeTakesPatternsOfTheOriginalEngine) {
    Database db = OpenDb();
    struct Case {
        const char* jetPattern;
        long rows;
    };
    // TOBJ_CODE holds AB-100, ab-200, O'Brien 50%, K7_X and Null, and each count is how many of
    // these the converted pattern matches.
    const Case cases[] = {
        {"AB*", 2},                   // case ignored; the Null code never matches
        {"*", 4},                     // every code that is not Null
        {"?B-#00", 2},                // one character, one digit
        {"[!a]*", 2},                 // codes not beginning with a
        {"O'Brien*", 1},              // a quote is an ordinary character
        {"*50%", 1},                  // "%" is literal in such a pattern
        {"*5%", 0},      {"K7_X", 1}, // "_" is literal
        {"K7?X", 1},     {"K_7X", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jetPattern);
        // JetPatternToLike turns the older wildcard syntax into a LIKE pattern in which, as the
        // cases show, "%" and "_" stay literal.
        EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ WHERE TOBJ_CODE LIKE ?",
                        {JetPatternToLike(c.jetPattern)}),
                  c.rows);
    }
    // LIKE folds Greek case too, so both spellings match.
    EXPECT_EQ(
        Count(db, "SELECT * FROM TIM_INFO WHERE TIM_NAME LIKE ?", {JetPatternToLike("ΝΤΟΥΛ*")}), 2);
    // An explicit ESCAPE clause works as well.
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ WHERE TOBJ_CODE LIKE ? ESCAPE '!'", {"%50!%"}), 1);
    // A literal text followed by a wildcard, as a unique-id prefix.
    EXPECT_EQ(Count(db, "SELECT * FROM TIM_INFO WHERE TIM_UID LIKE ? AND TIM_NAME LIKE ?",
                    {LikeLiteral("UID-") + "%", "%"}),
              4);
}

TEST_F(DatabaseTest, BoundParametersNeverBecomeStatementText) {
    Database db = OpenDb();
    // Quotes, a semicolon and a comment marker would end or change the statement if they were
    // spliced in as text.
    const std::string quoted = "It's \"quoted\"; DROP TABLE TIMOBJ; --";
    ASSERT_EQ(db.Execute("INSERT INTO TIMOBJ (ID_TIMOBJ, TOBJ_CODE) VALUES (?, ?)", {20, quoted}),
              1)
        << db.LastError();
    auto rs = db.OpenRecordset("SELECT TOBJ_CODE FROM TIMOBJ WHERE TOBJ_CODE = ?", {quoted});
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Field(0).AsText(), quoted);
    // A text shaped like a condition is compared as one whole value and matches nothing.
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ WHERE TOBJ_CODE = ?", {"x' OR '1'='1"}), 0);
    EXPECT_TRUE(db.TableExists("TIMOBJ"));

    // A wrong number of parameters is a clear failure, not a silent Null.
    EXPECT_FALSE(db.OpenRecordset("SELECT * FROM TIMOBJ WHERE ID_TIMOBJ = ?"));
    // The message gives how many parameters the statement has and how many were given.
    EXPECT_NE(db.LastError().find("1 parameters, 0 were given"), std::string::npos);
    EXPECT_EQ(db.Execute("DELETE FROM TIMOBJ WHERE ID_TIMOBJ = ?", {1, 2}), -1);
    // The original 5 rows plus the one inserted remain, so the DELETE with two values removed
    // nothing.
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ"), 6);
}

TEST_F(DatabaseTest, ExecuteAnswersRowsChangedAndRunsOneStatementOnly) {
    Database db = OpenDb();
    // Rows 4 and 5 have STAU 2.5.
    EXPECT_EQ(db.Execute("UPDATE TIMOBJ SET TOBJ_L = 1 WHERE TOBJ_STAU = ?", {2.5}), 2);
    // A query run through Execute changes no rows, so it answers 0.
    EXPECT_EQ(db.Execute("SELECT * FROM TIMOBJ"), 0);
    // A single trailing semicolon still counts as one statement.
    EXPECT_EQ(db.Execute("DELETE FROM TIMOBJ WHERE ID_TIMOBJ = 1;"), 1);
    // Two statements are refused as a whole and neither runs: the 5 rows less row 1 leave 4.
    EXPECT_EQ(db.Execute("DELETE FROM TIMOBJ WHERE ID_TIMOBJ = 2; DELETE FROM TIMOBJ"), -1);
    EXPECT_NE(db.LastError().find("one statement"), std::string::npos);
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ"), 4);
    EXPECT_EQ(db.Execute("INSERT INTO TIMOBJ (TOBJ_CODE) VALUES ('new')"), 1);
    // Rows 2 to 5 remain, so the new row gets id 6.
    EXPECT_EQ(db.LastInsertId(), 6);
    EXPECT_EQ(db.Execute("SELEC nonsense"), -1);
    // The error repeats the failing text, just as the next one names the missing table.
    EXPECT_NE(db.LastError().find("SELEC nonsense"), std::string::npos);
    EXPECT_FALSE(db.OpenRecordset("SELECT * FROM NO_SUCH_TABLE"));
    EXPECT_NE(db.LastError().find("NO_SUCH_TABLE"), std::string::npos);
}

TEST_F(DatabaseTest, FailedTransactionLeavesTheTableAsItWas) {
    Database db = OpenDb();
    const std::string sql = "INSERT INTO TIMOBJ (ID_TIMOBJ, TOBJ_CODE) VALUES (?, ?)";
    {
        // DbTransaction begins a transaction on the connection and rolls it back when it leaves
        // scope without Commit.
        DbTransaction trans(db);
        ASSERT_TRUE(trans.Active()) << db.LastError();
        EXPECT_EQ(db.Execute(sql, {30, "first"}), 1);
        EXPECT_EQ(db.Execute(sql, {31, "second"}), 1);
        // Id 1 already exists, so this insert fails after the two before it have changed the
        // table.
        EXPECT_EQ(db.Execute(sql, {1, "duplicate key"}), -1); // the write fails half way
    }                                                         // not committed: rolled back
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ"), 5);
    // A depth of 0 shows that the rollback at the end of the scope closed the transaction.
    EXPECT_EQ(db.TransactionDepth(), 0);

    {
        DbTransaction trans(db);
        EXPECT_EQ(db.Execute(sql, {30, "first"}), 1);
        EXPECT_TRUE(trans.Commit()) << db.LastError();
    }
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ"), 6);

    // Nested: the inner rollback undoes only its own rows.
    ASSERT_TRUE(db.BeginTrans());
    EXPECT_EQ(db.Execute(sql, {40, "outer"}), 1);
    ASSERT_TRUE(db.BeginTrans());
    EXPECT_EQ(db.TransactionDepth(), 2);
    EXPECT_EQ(db.Execute(sql, {41, "inner"}), 1);
    // Rollback undoes only the innermost level, which holds row 41, and CommitTrans then stores
    // row 40.
    EXPECT_TRUE(db.Rollback());
    EXPECT_TRUE(db.CommitTrans());
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ WHERE ID_TIMOBJ >= 40"), 1);
    EXPECT_FALSE(db.CommitTrans()); // nothing left to commit
    EXPECT_FALSE(db.LastError().empty());

    // Closing with an open transaction drops it.
    ASSERT_TRUE(db.BeginTrans());
    // The 5 rows plus 30 and 40, kept earlier, make 7.
    EXPECT_EQ(db.Execute("DELETE FROM TIMOBJ"), 7);
    db.Close();
    Database again = OpenDb();
    // The delete ran inside the open transaction, so all 7 rows are back after the close.
    EXPECT_EQ(Count(again, "SELECT * FROM TIMOBJ"), 7);
}

TEST_F(DatabaseTest, CommitRefusedWhileAnotherReadsRollsBackAndTheConnectionGoesOn) {
    const std::string sql = "INSERT INTO TIMOBJ (ID_TIMOBJ, TOBJ_CODE) VALUES (?, ?)";
    Database writer = OpenDb();
    // A short busy wait makes the refused commits fail quickly instead of waiting on the reader.
    writer.SetBusyTimeout(20);
    Database reader = OpenDb();
    // The reader keeps its read lock while its transaction lasts.
    ASSERT_TRUE(reader.BeginTrans());
    EXPECT_EQ(Count(reader, "SELECT * FROM TIMOBJ"), 5);

    // A commit, a nested one, one through DbTransaction and a script: each refused.
    ASSERT_TRUE(writer.BeginTrans());
    // The insert succeeds; only the commit meets the reader's lock.
    EXPECT_EQ(writer.Execute(sql, {50, "lost"}), 1);
    EXPECT_FALSE(writer.CommitTrans());
    EXPECT_NE(writer.LastError().find("locked"), std::string::npos) << writer.LastError();
    // A refused commit rolls back the whole transaction rather than leaving it open.
    EXPECT_EQ(writer.TransactionDepth(), 0);

    ASSERT_TRUE(writer.BeginTrans());
    ASSERT_TRUE(writer.BeginTrans());
    EXPECT_EQ(writer.Execute(sql, {51, "lost"}), 1);
    // The inner commit only folds into the outer transaction, so the lock is met at the outer one.
    EXPECT_TRUE(writer.CommitTrans()); // into the outer transaction
    EXPECT_FALSE(writer.CommitTrans());
    EXPECT_EQ(writer.TransactionDepth(), 0);

    {
        DbTransaction trans(writer);
        EXPECT_EQ(writer.Execute(sql, {52, "lost"}), 1);
        EXPECT_FALSE(trans.Commit());
    }
    // A script outside a transaction must also commit, and it is refused the same way.
    EXPECT_FALSE(writer.RunScript("INSERT INTO TIMOBJ (ID_TIMOBJ) VALUES (53);"));
    EXPECT_EQ(writer.TransactionDepth(), 0);

    // Once the reader is done, the connection stores the next write at once.
    EXPECT_TRUE(reader.Rollback());
    // With the reader's lock gone, a write outside a transaction is stored as soon as it runs.
    EXPECT_EQ(writer.Execute(sql, {54, "kept"}), 1);
    EXPECT_TRUE(writer.RunScript("INSERT INTO TIMOBJ (ID_TIMOBJ, TOBJ_CODE) VALUES (55, 'kept');"));
    writer.Close(); // nothing is pending that a close could drop
    Database other = OpenDb();
    // Rows 50 to 53 were all rolled back, leaving only 54 and 55.
    EXPECT_EQ(Column(other, "SELECT TOBJ_CODE FROM TIMOBJ WHERE ID_TIMOBJ >= 50"),
              (std::vector<std::string>{"kept", "kept"}));
}

TEST_F(DatabaseTest, ScriptKeepsItsOwnSavepointsButCannotEndItsTransaction) {
    Database db = OpenDb();
    // A script may set, roll back to and release savepoints of its own, including a quoted name
    // with a space.
    EXPECT_TRUE(db.RunScript("CREATE TABLE b (x); SAVEPOINT s1; INSERT INTO b VALUES (1); "
                             "ROLLBACK TO s1; INSERT INTO b VALUES (2); RELEASE s1; "
                             "SAVEPOINT \"s 2\"; INSERT INTO b VALUES (3); "
                             "RELEASE SAVEPOINT \"s 2\";"))
        << db.LastError();
    EXPECT_EQ(Column(db, "SELECT x FROM b ORDER BY x"), (std::vector<std::string>{"2", "3"}));

    // Each script would end morvi_script in either letter case, release a savepoint it never set,
    // or release a before c, which would also end c.
    const char* const refused[] = {
        "INSERT INTO b VALUES (4); RELEASE morvi_script; INSERT INTO b VALUES (5);",
        "INSERT INTO b VALUES (4); RELEASE SAVEPOINT MORVI_SCRIPT;",
        "INSERT INTO b VALUES (4); ROLLBACK TO morvi_script;",
        "SAVEPOINT a; INSERT INTO b VALUES (4); RELEASE b;",
        "SAVEPOINT a; SAVEPOINT c; RELEASE a; INSERT INTO b VALUES (4); RELEASE c;",
    };
    for (const char* script : refused) {
        SCOPED_TRACE(script);
        EXPECT_FALSE(db.RunScript(script));
        EXPECT_NE(db.LastError().find("savepoint"), std::string::npos) << db.LastError();
        // A refused script leaves none of its rows, so b still holds only 2 and 3.
        EXPECT_EQ(Count(db, "SELECT * FROM b"), 2);
    }
    // Within a transaction of the caller's, the script cannot end that one either.
    ASSERT_TRUE(db.BeginTrans());
    // Releasing morvi_trans1 would end the caller's transaction, so it is refused.
    EXPECT_FALSE(db.RunScript("INSERT INTO b VALUES (6); RELEASE morvi_trans1;"));
    // The COMMIT in the script does not end the caller's transaction: the depth stays 1, and the
    // rollback below removes rows 7 and 8.
    EXPECT_TRUE(db.RunScript("INSERT INTO b VALUES (7); COMMIT; INSERT INTO b VALUES (8);"));
    EXPECT_EQ(db.TransactionDepth(), 1);
    EXPECT_TRUE(db.Rollback());
    EXPECT_EQ(Count(db, "SELECT * FROM b"), 2);
}

TEST_F(DatabaseTest, ScriptThatFailsLeavesNothingBehind) {
    Database db = OpenDb();
    // The third statement fails, so the table and row made by the first two must be undone.
    EXPECT_FALSE(db.RunScript("CREATE TABLE prn1 (descr TEXT);\n"
                              "INSERT INTO prn1 VALUES ('a');\n"
                              "INSERT INTO no_table VALUES (1);\n"));
    EXPECT_NE(db.LastError().find("no_table"), std::string::npos);
    EXPECT_FALSE(db.TableExists("prn1"));
    EXPECT_TRUE(db.RunScript("CREATE TABLE prn1 (descr TEXT COLLATE NOCASE); "
                             "/* comment */ INSERT INTO prn1 VALUES ('a');"));
    // Table names match regardless of case.
    EXPECT_TRUE(db.TableExists("PRN1"));
    EXPECT_TRUE(db.TableExists("tim_names")); // a view
    EXPECT_FALSE(db.TableExists("TIM"));
    EXPECT_TRUE(db.RunScript("")); // nothing to do

    std::ofstream(dir_ / "prndb.sql") << "CREATE TABLE TimObjs (ID INTEGER);\n";
    // A script can also be read from a file, and a missing file fails with its name in the error.
    EXPECT_TRUE(db.RunScriptFile((dir_ / "prndb.sql").string())) << db.LastError();
    EXPECT_TRUE(db.TableExists("TimObjs"));
    EXPECT_FALSE(db.RunScriptFile((dir_ / "missing.sql").string()));
    EXPECT_NE(db.LastError().find("missing.sql"), std::string::npos);
}

TEST_F(DatabaseTest, OpenFailuresAreReportedWithoutACrash) {
    // A text file, an empty file and a folder each fail with their own reason in the message.
    std::ofstream(dir_ / "notes.mdb") << "This is a text file, not a database at all. "
                                         "It is long enough to have a header of its own.\n";
    std::ofstream(dir_ / "empty.mdb").flush();
    std::filesystem::create_directory(dir_ / "folder.mdb");
    struct Case {
        std::string path;
        std::string why;
    };
    const Case cases[] = {
        {(dir_ / "missing.mdb").string(), "το αρχείο δεν βρέθηκε"},
        {(dir_ / "notes.mdb").string(), "not a database"},
        {(dir_ / "empty.mdb").string(), "όχι βάση δεδομένων"},
        {(dir_ / "folder.mdb").string(), "φάκελος"},
        {"", "το αρχείο δεν βρέθηκε"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Database db;
        // Every open here is read-only, and each failure leaves the connection closed, so every
        // later call fails the same way.
        EXPECT_FALSE(db.Open(c.path, true));
        EXPECT_FALSE(db.IsOpen());
        EXPECT_NE(db.LastError().find(c.why), std::string::npos) << db.LastError();
        EXPECT_NE(db.LastError().find("Η βάση δεδομένων"), std::string::npos);
        EXPECT_FALSE(db.OpenRecordset("SELECT 1"));
        EXPECT_EQ(db.LastError(), "Η βάση δεδομένων δεν είναι ανοιχτή.");
        EXPECT_EQ(db.Execute("DELETE FROM TIMOBJ"), -1);
        EXPECT_FALSE(db.BeginTrans());
    }
    // Opening a missing file read-only did not create it.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.mdb")); // nothing was created

    Database db;
    // Create refuses the path the fixture has already filled.
    EXPECT_FALSE(db.Create(path_));
    EXPECT_NE(db.LastError().find("υπάρχει ήδη"), std::string::npos);
    // A new database without tables opens again as a database.
    const std::string fresh = (dir_ / "fresh.mdb").string();
    // Unlike the empty file above, a file made by Create opens again even before it holds any
    // table.
    ASSERT_TRUE(db.Create(fresh)) << db.LastError();
    db.Close();
    EXPECT_TRUE(db.Open(fresh, true)) << db.LastError();
}

TEST_F(DatabaseTest, ReadOnlyOpenRefusesWrites) {
    Database db = OpenDb(true);
    EXPECT_TRUE(db.ReadOnly());
    // Writes fail, with readonly in the message.
    EXPECT_EQ(db.Execute("DELETE FROM TIMOBJ"), -1);
    EXPECT_NE(db.LastError().find("readonly"), std::string::npos) << db.LastError();
    EXPECT_FALSE(db.RunScript("CREATE TABLE x (a); INSERT INTO x VALUES (1);"));
    // Only the UPDATE inside is refused; the transaction itself still begins and commits.
    ASSERT_TRUE(db.BeginTrans()); // a transaction of reads only is fine
    EXPECT_EQ(db.Execute("UPDATE TIMOBJ SET TOBJ_L = 0"), -1);
    EXPECT_TRUE(db.CommitTrans());
    Database writer = OpenDb();
    // No write got through, so every TOBJ_L is still above 0.
    EXPECT_EQ(Count(writer, "SELECT * FROM TIMOBJ WHERE TOBJ_L > 0"), 5);
}

TEST_F(DatabaseTest, SingleSizesMatchExactly) {
    Database db = OpenDb();
    const float stored = 1.8f;
    // Rows written by a script hold 1.8; a size read into a Single matches them again.
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ WHERE TOBJ_STAU = ?", {stored}), 2);
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ WHERE TOBJ_STAU = ?", {DbValue::FromSingle(18.0f)}),
              1);
    auto rs = db.OpenRecordset("SELECT TOBJ_L FROM TIMOBJ WHERE ID_TIMOBJ = 3");
    ASSERT_TRUE(rs);
    float length = rs->Field(0).AsSingle();
    // Row 3's 72.3, read as a Single and bound back, still finds row 3.
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ WHERE TOBJ_L = ?", {length}), 1);
    // A Single written through the layer reads back as its decimal text.
    ASSERT_EQ(db.Execute("UPDATE TIMOBJ SET TOBJ_L = ? WHERE ID_TIMOBJ = 4", {0.7f}), 1);
    rs = db.OpenRecordset("SELECT TOBJ_L FROM TIMOBJ WHERE ID_TIMOBJ = 4");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Field(0).AsDouble(), 0.7);
    EXPECT_EQ(rs->Field(0).AsText(), "0.7");
    EXPECT_EQ(Count(db, "SELECT * FROM TIMOBJ WHERE TOBJ_L = 0.7"), 1);
}

// A column read as a Single is compared and grouped through CSng, on both sides: a file that
// holds more digits than a Single (33.333333333, or 1.7999999523162842 from a converted
// database) still matches the Single it is read into.
TEST_F(DatabaseTest, CSngIsTheSingleAColumnIsReadInto) {
    Database db = OpenDb();
    // Each case stores a value in row 1, checks what CSng makes of it, and checks that a bound
    // Single of the given size finds the row through CSng on both sides.
    const struct {
        DbValue stored; // as the file holds it
        double single;  // CSng of it
        float size;     // a Single of that size, bound
    } cases[] = {
        {33.333333333, 33.33333, 33.33333F},
        {33.333333333, 33.33333, 33.333333333F}, // a Single typed with more digits
        {1.7999999523162842, 1.8, 1.8F},
        {56.5, 56.5, 56.5F}, // already exact
        {0.1 + 0.2, 0.3, 0.3F},
        {-33.333333333, -33.33333, -33.33333F},
        {-2.5, -2.5, -2.5F},
        {0.0, 0.0, 0.0F},
        {-999999, -999999, -999999.0F}, // the no-value
        {18, 18, 18.0F},
        {1234567.8, 1234568, 1234567.8F}, // seven significant digits
    };
    for (const auto& c : cases) {
        const std::string at = c.stored.AsText() + " / " + std::to_string(c.size);
        ASSERT_EQ(db.Execute("UPDATE TIMOBJ SET TOBJ_L = ? WHERE ID_TIMOBJ = 1", {c.stored}), 1);
        auto rs = db.OpenRecordset("SELECT CSng(TOBJ_L), TOBJ_L FROM TIMOBJ WHERE ID_TIMOBJ = 1");
        ASSERT_TRUE(rs) << db.LastError();
        // CSng rounds to a Single and answers its short decimal form: 33.333333333 gives 33.33333,
        // and 1234567.8 gives 1234568.
        EXPECT_EQ(rs->Field(0), DbValue(c.single)) << at;
        // The stored value keeps every digit; only the CSng result is rounded.
        EXPECT_EQ(rs->Field(1).AsDouble(), c.stored.AsDouble()) << at; // the file keeps its value
        EXPECT_EQ(Column(db, "SELECT ID_TIMOBJ FROM TIMOBJ WHERE CSng(TOBJ_L) = CSng(?)", {c.size}),
                  std::vector<std::string>{"1"})
            << at;
    }
    // Null, a text and a number beyond a Single stay as they are.
    auto rs = db.OpenRecordset("SELECT CSng(NULL), CSng('1,8'), CSng(1E+39), CSng(TOBJ_CODE) "
                               "FROM TIMOBJ WHERE ID_TIMOBJ = 5");
    ASSERT_TRUE(rs) << db.LastError();
    EXPECT_EQ(rs->Field(0), DbValue());
    // The text "1,8" has a comma and is not taken as a number, and 1E+39 lies beyond the largest
    // Single. Both come back unchanged, as does the Null code.
    EXPECT_EQ(rs->Field(1), DbValue("1,8"));
    EXPECT_EQ(rs->Field(2), DbValue(1E+39));
    EXPECT_EQ(rs->Field(3), DbValue());
    // 33.333333333 and 33.33333 are one value of a Single column.
    ASSERT_EQ(db.Execute("UPDATE TIMOBJ SET TOBJ_L = ? WHERE ID_TIMOBJ IN (1, 2)", {33.33333}), 2);
    ASSERT_EQ(db.Execute("UPDATE TIMOBJ SET TOBJ_L = ? WHERE ID_TIMOBJ = 3", {33.333333333}), 1);
    // The single group reads back as the text 33.33333.
    EXPECT_EQ(Column(db, "SELECT DISTINCT CSng(TOBJ_L) FROM TIMOBJ WHERE ID_TIMOBJ <= 3"),
              std::vector<std::string>{"33.33333"});
}

TEST_F(DatabaseTest, WorkspaceCloseClosesItsDatabases) {
    // The workspace keeps its name; the other two arguments are not checked.
    Workspace ws("TimokwrkMain", "admin", "ignored");
    EXPECT_EQ(ws.Name(), "TimokwrkMain");
    // Connect texts with and without a password are both accepted for an open.
    Database catalogue = ws.OpenDatabase(path_, false, ";pwd=secret;");
    ASSERT_TRUE(catalogue.IsOpen()) << catalogue.LastError();
    Database second = ws.OpenDatabase(path_, true, ";");
    ASSERT_TRUE(second.IsOpen());
    auto rs = catalogue.OpenRecordset("SELECT * FROM TIM_INFO");
    // Close reaches both databases opened through the workspace, while the recordset read before
    // it keeps its 4 rows.
    ws.Close();
    EXPECT_FALSE(catalogue.IsOpen());
    EXPECT_FALSE(second.IsOpen());
    EXPECT_FALSE(catalogue.OpenRecordset("SELECT 1"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 4);

    Database missing = ws.OpenDatabase((dir_ / "nope.mdb").string());
    EXPECT_FALSE(missing.IsOpen());
    // A failed open is reported in the workspace's own LastError.
    EXPECT_NE(ws.LastError().find("το αρχείο δεν βρέθηκε"), std::string::npos);

    // CreateDatabase makes a new file, here with another extension, and answers it open.
    Database created = ws.CreateDatabase((dir_ / "archive.dom").string(), ";pwd=1234567;");
    ASSERT_TRUE(created.IsOpen()) << created.LastError();
    EXPECT_TRUE(created.RunScript("CREATE TABLE VERSION (VER_ID INTEGER PRIMARY KEY, "
                                  "VER_NO TEXT, OWNER TEXT);"));
    EXPECT_TRUE(created.TableExists("version"));
}

} // namespace

namespace {

// A prepared query runs again and again with other values; sizes bound as singles match.
TEST_F(DatabaseTest, PreparedQueryRunsWithNewValuesEachTime) {
    Database db = OpenDb(true);
    // Prepared once, the query is opened again for each bound size below.
    PreparedQuery query =
        db.Prepare("SELECT ID_TIMOBJ, TOBJ_CODE FROM TIMOBJ WHERE TOBJ_STAU=? ORDER BY ID_TIMOBJ");
    ASSERT_TRUE(query.IsPrepared()) << query.LastError();
    struct Case {
        DbValue size;
        std::vector<std::int64_t> ids;
    };
    // Rows 1 and 3 have STAU 1.8, rows 4 and 5 have 2.5, row 2 has 18, and no row has 7. The last
    // case repeats the first, showing that the query runs again the same way.
    for (const Case& c :
         {Case{DbValue(1.8F), {1, 3}}, Case{DbValue(2.5F), {4, 5}}, Case{DbValue(18.0F), {2}},
          Case{DbValue(7.0F), {}}, Case{DbValue(1.8F), {1, 3}}}) {
        std::optional<Recordset> rows = query.Open({c.size});
        ASSERT_TRUE(rows) << query.LastError();
        std::vector<std::int64_t> ids;
        for (; !rows->Eof(); rows->MoveNext())
            ids.push_back(rows->Field("ID_TIMOBJ").AsLong());
        EXPECT_EQ(ids, c.ids) << c.size.AsText();
    }
    // A text is bound, never spliced into the statement.
    PreparedQuery byCode = db.Prepare("SELECT ID_TIMOBJ FROM TIMOBJ WHERE TOBJ_CODE=?");
    // The quote and the percent sign are part of the bound value, so only row 3 matches.
    std::optional<Recordset> rows = byCode.Open({"O'Brien 50%"});
    ASSERT_TRUE(rows) << byCode.LastError();
    EXPECT_EQ(rows->RecordCount(), 1);
}

TEST_F(DatabaseTest, PreparedQueryFailuresAreReported) {
    Database db = OpenDb(true);
    PreparedQuery bad = db.Prepare("SELECT * FROM NO_SUCH_TABLE");
    EXPECT_FALSE(bad.IsPrepared());
    EXPECT_NE(bad.LastError().find("NO_SUCH_TABLE"), std::string::npos);
    // A query that failed to prepare also fails to open.
    EXPECT_FALSE(bad.Open({}));
    // Two statements are refused at prepare time, just as Execute refuses them.
    EXPECT_FALSE(db.Prepare("SELECT 1; SELECT 2").IsPrepared());

    PreparedQuery query = db.Prepare("SELECT * FROM TIMOBJ WHERE ID_TIMOBJ=?");
    // Too few values fail at open, with the same message as OpenRecordset gives.
    EXPECT_FALSE(query.Open({}));
    EXPECT_NE(query.LastError().find("1 parameters, 0 were given"), std::string::npos);
    // Once the database is closed, the query fails instead of reading a closed connection.
    db.Close();
    EXPECT_FALSE(query.Open({1}));
    EXPECT_NE(query.LastError().find("κλειστή"), std::string::npos);
    // A connection that was never opened prepares nothing.
    EXPECT_FALSE(Database().Prepare("SELECT 1").IsPrepared());
}

// Kept answers are handed out again only while nothing could have changed them: a write, a
// script or a rollback through the connection drops them, so the next read gives the new answer.
TEST_F(DatabaseTest, PreparedQueryKeepsItsAnswersUntilTheDatabaseChanges) {
    Database db = OpenDb();
    PreparedQuery query = db.Prepare("SELECT TOBJ_CODE FROM TIMOBJ WHERE ID_TIMOBJ=?");
    ASSERT_TRUE(query.IsPrepared()) << query.LastError();
    const auto code = [&query](int id) {
        std::optional<Recordset> rows = query.Open({id});
        EXPECT_TRUE(rows) << query.LastError();
        return rows && !rows->Eof() ? rows->Field("TOBJ_CODE").AsText() : std::string("?");
    };
    EXPECT_EQ(code(1), "AB-100");
    EXPECT_EQ(code(1), "AB-100");
    // Without KeepAnswers, each open reads from the database.
    EXPECT_EQ(query.ReadCount(), 2) << "answers are not kept unless asked";

    query.KeepAnswers(true);
    EXPECT_EQ(code(1), "AB-100");
    EXPECT_EQ(code(1), "AB-100");
    EXPECT_EQ(code(2), "ab-200");
    EXPECT_EQ(code(1), "AB-100");
    // With kept answers, ids 1 and 2 are read once each, adding 2 reads for 4 in all.
    EXPECT_EQ(query.ReadCount(), 4) << "each value read once";

    PreparedQuery update = db.Prepare("UPDATE TIMOBJ SET TOBJ_CODE=? WHERE ID_TIMOBJ=1");
    struct Case {
        const char* what;
        std::function<bool()> change;
        const char* expected;
    };
    // Each kind of change must drop the kept answers, so id 1 shows its new code while id 2 still
    // shows ab-200.
    const Case cases[] = {
        {"Execute",
         [&] { return db.Execute("UPDATE TIMOBJ SET TOBJ_CODE='E' WHERE ID_TIMOBJ=1") == 1; }, "E"},
        {"a prepared write", [&] { return update.Open({"P"}).has_value(); }, "P"},
        {"a script",
         [&] { return db.RunScript("UPDATE TIMOBJ SET TOBJ_CODE='S' WHERE ID_TIMOBJ=1;"); }, "S"},
        {"a committed transaction",
         [&] {
             return db.BeginTrans() &&
                    db.Execute("UPDATE TIMOBJ SET TOBJ_CODE='T' WHERE ID_TIMOBJ=1") == 1 &&
                    db.CommitTrans();
         },
         "T"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.change()) << c.what << ": " << db.LastError();
        EXPECT_EQ(code(1), c.expected) << c.what;
        EXPECT_EQ(code(2), "ab-200") << c.what;
    }

    // Read inside a transaction, then rolled back: the answer read inside is dropped.
    ASSERT_TRUE(db.BeginTrans());
    ASSERT_EQ(db.Execute("UPDATE TIMOBJ SET TOBJ_CODE='R' WHERE ID_TIMOBJ=1"), 1);
    // The answer read inside the transaction shows the uncommitted change.
    EXPECT_EQ(code(1), "R");
    ASSERT_TRUE(db.Rollback());
    // After the rollback the kept "R" is dropped, so the committed "T" is read again.
    EXPECT_EQ(code(1), "T");

    // A kept answer never outlives the connection.
    db.Close();
    // Once the connection is closed, the query fails rather than answering from what it kept.
    EXPECT_FALSE(query.Open({1}));
    EXPECT_NE(query.LastError().find("κλειστή"), std::string::npos);
}

// Copies of a recordset share its rows but each moves on its own.
TEST_F(DatabaseTest, CopiesOfARecordsetMoveApart) {
    Database db = OpenDb(true);
    std::optional<Recordset> rows = db.OpenRecordset("SELECT * FROM TIMOBJ ORDER BY ID_TIMOBJ");
    ASSERT_TRUE(rows) << db.LastError();
    // The copy shares the rows read by the original but has a position of its own.
    Recordset copy = *rows;
    copy.MoveLast();
    // Moving the copy to its last row leaves the original on its first.
    EXPECT_EQ(rows->Field("id_timobj").AsLong(), 1);
    EXPECT_EQ(copy.Field("ID_TIMOBJ").AsLong(), 5);
    EXPECT_EQ(copy.FieldIndex("tobj_code"), 1);
    // An unknown field, or a default Recordset with no fields, gives index -1.
    EXPECT_EQ(copy.FieldIndex("NO_SUCH_FIELD"), -1);
    EXPECT_EQ(Recordset().FieldIndex("TOBJ_CODE"), -1);
}

} // namespace
