/*
 * Tests the ways design objects enter the analysis work list: rows of a solution database, rows of
 * the print database's TimObjs table, and fake-host wardrobes exported into that table. Each test
 * runs on a fixture that makes a solution database and an empty print database in a host folder of
 * its own, with catalogue A current. Reset clears the engine, analysis, report-header and dialog
 * globals before and after each test, and between the cases of a table. The scripted user,
 * solution.Ui(), takes answers in advance and records every message and question, which the tests
 * compare.
 */
#include "analysis/engine/AddObjectsFromMorvi.h"
#include "analysis/engine/AddObjectsFromPrnDB.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/ExportXObjs2PrnDB.h"
#include "analysis/engine/WardrobeExportLibrary.h"
#include "analysis/foundation/AnalysisBufferFormat.h"
#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "common/TransValueStream.h"
#include "platform/bridge/TransferBuffer.h"
#include "tests/analysis/foundation/ChooseCatTestSolution.h"

#include <gtest/gtest.h>

#include <limits>

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::Analysis;
using analysis::CreateAnalysisBuffer;
using analysis::kItemDesignObject;
using analysis::ReportHeader;
using analysis::ResetAnalysisState;
using analysis::ResetDialogs;
using analysis::ResetReportHeader;
using host::FakeHost;
using host::FakeHostCommand;
using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::DbParams;
using morvi::DbValue;
using morvi::HostObjRecord;
using morvi::kHostCmdFirstObject;
using morvi::MsgButtons;
using morvi::MsgResult;
using morvi::TransValueStream;

using namespace choosecat;
using analysis::AddObjectsFromMorvi;
using analysis::AnalyshWorkList;
using analysis::Engine;

namespace {

// A solution database and a print database in a host folder of the test's own, catalogue A
// current, the fake host as the host, a scripted user.
class ObjectSourcesTest : public testing::Test {
protected:
    // The print database gets the prndb.sql schema, at the path PrintDbFile gives. TIM_ID, the UID
    // and the name set here are the ones the rows and wardrobe heads of catalogue A carry below,
    // and the name appears in the captions checked.
    void SetUp() override {
        ASSERT_TRUE(solution.Made());
        Reset();
        Database prndb;
        ASSERT_TRUE(prndb.Create(PrintDbFile()));
        ASSERT_TRUE(prndb.RunScriptFile(CatalogueTestFolder::SchemaFile("prndb.sql")));
        CurrentCatalogue().TIM_ID = 1;
        CurrentCatalogue().SetUid(kUidA);
        CurrentCatalogue().SetName("Κατάλογος Α");
    }
    // The wardrobe library is unloaded after every test, so the next test does not start with a
    // library an earlier export loaded.
    void TearDown() override {
        Reset();
        analysis::UnloadWardrobeLibrary();
    }
    // These four groups of state outlive a single call of the code under test. The case tables
    // call this between cases so that each case starts with an empty work list and an empty report
    // header.
    static void Reset() {
        analysis::ResetEngineState();
        ResetAnalysisState();
        ResetReportHeader();
        ResetDialogs();
    }

    // The print database sits in the solution folder's "files" subfolder, where
    // AddObjectsFromPrnDB and ExportXObjs2PrnDB find it in these tests.
    std::string PrintDbFile() {
        return (solution.Folder().Main() / "files" / "prndb.mdb").string();
    }

    // Runs SQL on the solution database.
    void Solution(const std::string& sql, const DbParams& params = {}) {
        // Opens the database anew for each statement. A negative result from Execute fails the
        // test and shows the database's last error.
        Database db;
        ASSERT_TRUE(db.Open(solution.SolutionDb()));
        ASSERT_GE(db.Execute(sql, params), 0) << db.LastError();
    }

    // One object of catalogue A in solution 1: its TimData row and TimObj row.
    void AddObject(int id, int category, const std::string& sizes = "600, 400, 720, 18",
                   const std::string& realSizes = "598.5, 400, 720, 18") {
        // Each call adds a new TimData row. The TimObj row links to the newest one through
        // max(Tim_ObjId), so it must follow its own TimData row. sizes and realSizes are pasted
        // into the SQL text as millimetres: 600, 400, 720, 18 become 60, 40, 72, 1.8 in the work
        // list, and 598.5 becomes the text "59.85".
        ASSERT_TRUE(solution.AddRow(1, kUidA, "Κατάλογος Α"));
        Solution("INSERT INTO TimObj (Solution, TimokId, id, modifier, TOBJ_CA, TOBJ_SC, TOBJ_GR, "
                 "TOBJ_SG, TOBJ_AS, TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_ST, ID_SMD_MD, "
                 "ID_SMD_CT, ID_SMD_CL, TOBJ_SMODEL, handle, Rsize_L, Rsize_W, Rsize_H, Rsize_ST, "
                 "Id3d) VALUES (1, (SELECT max(Tim_ObjId) FROM TimData), ?, 0, ?, 2, 3, 4, 5, 6, " +
                     sizes + ", 7, 8, 9, 11, 1, " + realSizes + ", '12')",
                 {id, category});
    }

    std::string Command(const std::string& tail = {}) const {
        // The database path after "DB=", then "S=" and the solution number, then an optional tail
        // such as kHasPrevious, which gives "...S=1HAS_PREVIOUS".
        return "DB=" + solution.SolutionDb() + "S=1" + tail;
    }

    ChooseCatTestSolution solution;
    // Receives the window caption that AddObjectsFromMorvi builds from the customer, solution and
    // catalogue names.
    std::string caption;
};

} // namespace

TEST(SolutionCommand, PartsOfTheCommandText) {
    // The digits after the last "S=" are the solution number, and a trailing "HAS_PREVIOUS" sets
    // hasPrevious.
    auto parsed = analysis::ParseSolutionCommand("DB=c:\\sol\\a.mdbS=12HAS_PREVIOUS");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->path, "c:\\sol\\a.mdb");
    EXPECT_EQ(parsed->solution, 12);
    EXPECT_TRUE(parsed->hasPrevious);

    parsed = analysis::ParseSolutionCommand("DB=/data/S=old/a.mdbS=3");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->path, "/data/S=old/a.mdb") << "the path ends at the last \"S=\"";
    EXPECT_EQ(parsed->solution, 3);
    EXPECT_FALSE(parsed->hasPrevious);

    // Without "DB=" at the start there is no result, even when "DB=" comes after "S=".
    EXPECT_FALSE(analysis::ParseSolutionCommand("prndb.mdb"));
    EXPECT_FALSE(analysis::ParseSolutionCommand("S=1DB=x"));
}

// One TimObj row of category 1 becomes one design object. Sizes in millimetres are divided by ten,
// the real sizes are kept as texts with a decimal point, and the print flags are 53 zeros.
TEST_F(ObjectSourcesTest, SolutionObjectsInCentimetresWithPointTexts) {
    AddObject(1, 1);
    Database db;
    ASSERT_TRUE(db.Open(solution.SolutionDb(), true));
    ASSERT_TRUE(analysis::AppendSolutionObjects(db, 1));
    ASSERT_EQ(AnalyshWorkList().Count(), 1);
    const AnalyshClass& design = *AnalyshWorkList().Item(1);
    EXPECT_EQ(design.ctype, kItemDesignObject);
    EXPECT_EQ(design.Creator, 1);
    EXPECT_EQ(design.Parent, 0);
    EXPECT_EQ(design.ClientSerial, 1);
    EXPECT_EQ(design.RECID, 1);
    EXPECT_EQ(design.tk, 1);
    // ca comes from AddObject's category argument; the other five are the fixed 2 to 6 in its SQL.
    EXPECT_EQ((std::vector<int>{design.ca, design.sc, design.gr, design.sg, design.ass, design.sa}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FLOAT_EQ(design.l, 60);
    EXPECT_FLOAT_EQ(design.w, 40);
    EXPECT_FLOAT_EQ(design.h, 72);
    EXPECT_FLOAT_EQ(design.st, 1.8F);
    // The specification comes from ID_SMD_MD, ID_SMD_CT and ID_SMD_CL, which are 7, 8 and 9.
    EXPECT_EQ((std::vector<int>{design.Md, design.CT, design.cl}), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(design.colfun1, "59.85");
    EXPECT_EQ(design.colfun2, "40");
    EXPECT_EQ(design.colfun3, "72");
    EXPECT_EQ(design.colfun4, "1.8");
    EXPECT_EQ(design.x, 1);
    // y takes TOBJ_SMODEL (11), and notes below takes Id3d ("12").
    EXPECT_EQ(design.y, 11);
    EXPECT_EQ(design.handle, 1);
    EXPECT_EQ(design.fun_noofitems, 1);
    EXPECT_EQ(design.notes, "12");
    EXPECT_EQ(design.prnfl, std::string(53, '0'));
    EXPECT_EQ(Engine().AnalItemCount, 1);
}

// A CL_Changes row for an object can mark its specification as changed, and whether the user is
// asked first depends on its LabelId and MtrCat.
TEST_F(ObjectSourcesTest, ChangedSpecificationsAskOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> changes; // (LabelId, MtrCat) per object 1 and 2
        std::optional<MsgResult> answer;
        std::vector<bool> marked; // per object
    };
    // MtrCat 2 or 133 asks one Yes/No question for both objects, and the answer decides whether
    // both are marked. Labels 17, 18 and 26 neither ask nor mark. Another label, such as 5, marks
    // its object without asking. Categories 5 and 200 do nothing.
    const Case cases[] = {
        {"priced categories, Yes", {{-1, 2}, {-1, 133}}, MsgResult::Yes, {true, true}},
        {"priced categories, No", {{-1, 2}, {-1, 133}}, MsgResult::No, {false, false}},
        {"labels 17, 18, 26 only", {{17, 0}, {26, 0}}, std::nullopt, {false, false}},
        {"another label", {{5, 0}, {18, 0}}, std::nullopt, {true, false}},
        {"another category", {{-1, 5}, {-1, 200}}, std::nullopt, {false, false}},
    };
    AddObject(1, 1);
    AddObject(2, 1);
    for (const Case& c : cases) {
        Reset();
        solution.Ui().Clear();
        // Only CL_Changes is emptied, so each case sees just its two rows, while the objects added
        // before the loop stay.
        Solution("DELETE FROM CL_Changes");
        for (int id = 1; id <= 2; ++id) {
            const auto [label, category] = c.changes[static_cast<std::size_t>(id) - 1];
            Solution("INSERT INTO CL_Changes (Solution, ObjId, ObjType, LabelId, MtrCat) VALUES "
                     "(1, ?, 1, ?, ?)",
                     {id, label, category});
        }
        // An answer is scripted only where a question is expected, so the size of the record shows
        // whether one was asked.
        if (c.answer)
            solution.Ui().AnswerMsg(*c.answer);
        Database db;
        ASSERT_TRUE(db.Open(solution.SolutionDb(), true));
        ASSERT_TRUE(analysis::AppendSolutionObjects(db, 1));
        // One question at most, however many objects have priced changes.
        const std::size_t asked = c.answer ? 1 : 0;
        ASSERT_EQ(solution.Ui().Record().size(), asked) << c.name;
        if (asked) {
            EXPECT_EQ(solution.Ui().Record()[0].title, "Ερωτήσεις καθορισμού προδιαγραφών");
            EXPECT_EQ(solution.Ui().Record()[0].buttons, MsgButtons::YesNo);
        }
        for (int id = 1; id <= 2; ++id) {
            const AnalyshClass& design = *AnalyshWorkList().Item(id);
            // A marked object's specification becomes (-id, -1, -1), for example (-2, -1, -1) for
            // object 2. An unmarked one keeps the 7, 8, 9 of its TimObj row.
            const std::vector<int> expected = c.marked[static_cast<std::size_t>(id) - 1]
                                                  ? std::vector<int>{-id, -1, -1}
                                                  : std::vector<int>{7, 8, 9};
            EXPECT_EQ((std::vector<int>{design.Md, design.CT, design.cl}), expected)
                << c.name << ", object " << id;
        }
    }
}

// The names come from CustomerData and SolutionData. A surname that is NULL, blank or without a
// row becomes "Νέος Πελάτης", and a blank first name becomes empty. A NULL or blank solution name
// becomes eleven asterisks. The caption joins surname and first name with a blank even when the
// first name is empty.
TEST_F(ObjectSourcesTest, CustomerAndSolutionNames) {
    struct Case {
        const char* customerSql;
        const char* solutionName; // NULL when none
        const char* caption;
        const char* firstName;
        const char* surname;
        const char* solution;
    };
    const Case cases[] = {
        {"INSERT INTO CustomerData VALUES ('Γιώργος', 'Παπαδόπουλος')", "Κουζίνα",
         "Ανάλυση (Πελάτης:Παπαδόπουλος Γιώργος, Λύση:Κουζίνα) Κατάλογος:Κατάλογος Α", "Γιώργος",
         "Παπαδόπουλος", "Κουζίνα"},
        {"INSERT INTO CustomerData VALUES ('Γιώργος', NULL)", nullptr,
         "Ανάλυση (Πελάτης:Νέος Πελάτης Γιώργος, Λύση:***********) Κατάλογος:Κατάλογος Α",
         "Γιώργος", "Νέος Πελάτης", "***********"},
        {"INSERT INTO CustomerData VALUES ('  ', '  ')", "  ",
         "Ανάλυση (Πελάτης:Νέος Πελάτης , Λύση:***********) Κατάλογος:Κατάλογος Α", "",
         "Νέος Πελάτης", "***********"},
        {"SELECT 1", "Κουζίνα",
         "Ανάλυση (Πελάτης:Νέος Πελάτης , Λύση:Κουζίνα) Κατάλογος:Κατάλογος Α", "", "Νέος Πελάτης",
         "Κουζίνα"},
    };
    for (const Case& c : cases) {
        Reset();
        Solution("DELETE FROM CustomerData");
        Solution("DELETE FROM SolutionData");
        // "SELECT 1" inserts nothing, which gives the case with no customer row.
        Solution(c.customerSql);
        // DbValue::Null stores a real NULL, so the NULL case differs from the blank-name case.
        Solution("INSERT INTO SolutionData VALUES (1, ?)",
                 {c.solutionName ? DbValue(c.solutionName) : DbValue::Null()});
        std::string command = Command();
        // The result is 0 even though the solution has no object of catalogue A; the names are
        // read and the caption is set all the same.
        EXPECT_EQ(AddObjectsFromMorvi(command, caption), 0);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(ReportHeader().FirstName, c.firstName);
        EXPECT_EQ(ReportHeader().SurName, c.surname);
        EXPECT_EQ(ReportHeader().SolutionName, c.solution);
        EXPECT_EQ(ReportHeader().HeaderNumber, "0");
        // No objects of the catalogue: no run, nothing to store.
        EXPECT_EQ(AnalyshWorkList().Count(), 0);
        EXPECT_EQ(Engine().AnalysisCompleted, 0);
    }
}

// The stored analysis is made by filling the work list and writing it to a transfer buffer with
// CreateAnalysisBuffer. The buffer's handle, length and a price are then recorded in
// CurrentObjRecord. The list is emptied afterwards, so only reading the buffer back can refill it.
TEST_F(ObjectSourcesTest, TheStoredAnalysisShownInsteadOfARun) {
    AddObject(1, 1);
    // A stored analysis of two lines, its total in the record.
    for (int i = 0; i < 2; ++i)
        AnalyshWorkList().Add()->descr = "γραμμή " + std::to_string(i + 1);
    ASSERT_TRUE(CreateAnalysisBuffer());
    Analysis().CurrentObjRecord.SetBufHandle(TransValueStream().TransBufferHandle);
    Analysis().CurrentObjRecord.SetBufLength(TransValueStream().TransBufferPos);
    Analysis().CurrentObjRecord.SetObjPrice(123.5F);
    AnalyshWorkList() = AnalyshCollection{};
    Engine().AnalysisCompleted = -1;

    // "DOLAST" chooses the stored analysis over a new run, and the HAS_PREVIOUS tail is then
    // removed from the command in place.
    solution.Ui().AnswerDialog({"VordShowOlderAnalysh", "DOLAST", {}});
    std::string command = Command(analysis::kHasPrevious);
    EXPECT_EQ(AddObjectsFromMorvi(command, caption), 0);
    EXPECT_EQ(command, Command());
    EXPECT_EQ(AnalyshWorkList().Count(), 2);
    EXPECT_EQ(AnalyshWorkList().Item(2)->descr, "γραμμή 2");
    // The total shown is the price recorded with the stored analysis.
    EXPECT_FLOAT_EQ(Analysis().AnalysisTotal, 123.5F);
    // No kHostCmdFirstObject in the fake host's log is taken to mean that no wardrobe export ran.
    for (const FakeHostCommand& logged : FakeHost::Instance().Log())
        EXPECT_NE(logged.command, kHostCmdFirstObject) << "no wardrobe is exported";
    // The test frees the buffer it made.
    FreeTransBuffer(TransValueStream().TransBufferHandle);
}

// Two TimObjs rows become design objects in row order, with Creator counting them from 1. L, W, H
// and ST are taken as they are, with no division by ten. Rsize becomes the colfun texts, where the
// text ' 58,25' is read as 58.25. NoofItems becomes fun_noofitems, and handle, notes and x stay 0
// or empty.
TEST_F(ObjectSourcesTest, PrintDatabaseRowsBecomeDesignObjects) {
    {
        Database db;
        ASSERT_TRUE(db.Open(PrintDbFile()));
        ASSERT_GE(
            db.Execute("INSERT INTO TimObjs (NoofItems, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, "
                       "TOBJ_AS, TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_ST, Rsize_L, Rsize_W, "
                       "Rsize_H, Rsize_ST, ID_SMD_MD, ID_SMD_CT, ID_SMD_CL) VALUES "
                       "(2, 2, 4, 4, 4, 1, 2, 60, 2.5, 268.9, 2.5, 240, ' 58,25', 2.5, 2.5, 1, 2, "
                       "3), (1, 2, 4, 6, 4, 1, 2, 0, 58, 0, 2.5, 97.4, 58, 2.5, 2.5, 1, 1, 1)"),
            0);
    }
    ASSERT_TRUE(analysis::AddObjectsFromPrnDB());
    ASSERT_EQ(AnalyshWorkList().Count(), 2);
    const AnalyshClass& side = *AnalyshWorkList().Item(1);
    EXPECT_FLOAT_EQ(side.h, 268.9F);
    EXPECT_FLOAT_EQ(side.w, 2.5F);
    EXPECT_EQ((std::vector<int>{side.Md, side.CT, side.cl}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(side.colfun1, "240");
    EXPECT_EQ(side.colfun2, "58.25") << "a number held as text is read with \",\" as \".\"";
    EXPECT_EQ(side.fun_noofitems, 2);
    EXPECT_EQ(side.notes, "");
    EXPECT_EQ(side.handle, 0);
    EXPECT_EQ(side.x, 0);
    EXPECT_EQ(AnalyshWorkList().Item(2)->Creator, 2);
    EXPECT_EQ(AnalyshWorkList().Item(2)->colfun1, "97.4");
    EXPECT_TRUE(solution.Ui().Texts().empty());
}

// With TimObjs dropped the read fails, nothing is added, and exactly one message is shown.
TEST_F(ObjectSourcesTest, AMissingPrintTableGivesOneMessage) {
    {
        Database db;
        ASSERT_TRUE(db.Open(PrintDbFile()));
        ASSERT_GE(db.Execute("DROP TABLE TimObjs"), 0);
    }
    EXPECT_FALSE(analysis::AddObjectsFromPrnDB());
    EXPECT_EQ(AnalyshWorkList().Count(), 0);
    EXPECT_EQ(solution.Ui().Texts().size(), 1U);
}

TEST_F(ObjectSourcesTest, WardrobesOfTheCatalogueComeInThroughTheExport) {
    // A host object of kind wardrobe whose data is the head WardrobeHead builds from a version,
    // catalogue name and UID. length goes to DimX.
    auto wardrobe = [](const std::string& name, const std::string& uid, float length) {
        HostObjRecord record;
        record.SetRecSize(HostObjRecord::kSize);
        record.SetObjKind(HostObjRecord::kKindWardrobe);
        record.SetDimX(length);
        record.SetDimY(600);
        record.SetDimZ(2400);
        // Each wardrobe is 600 deep and 2400 high.
        return FakeHost::Instance().AddObject(record, WardrobeHead("BRMV1.00.005", name, uid));
    };
    wardrobe("Κατάλογος Β", kUidB, 1000);
    wardrobe("Κατάλογος Α", kUidA, 2000);
    {
        Database db;
        ASSERT_TRUE(db.Open(PrintDbFile()));
        ASSERT_GE(db.Execute("INSERT INTO TimObjs (NoofItems) VALUES (99)"), 0);
    }
    // Only the wardrobe with catalogue A's UID is exported. The earlier row with NoofItems 99 is
    // gone, and the side-panel length of 240 follows the 2400 height.
    EXPECT_TRUE(analysis::ExportXObjs2PrnDB());
    // The second wardrobe only, the table emptied first: its side panels and its shelf.
    ASSERT_EQ(AnalyshWorkList().Count(), 2);
    EXPECT_EQ(AnalyshWorkList().Item(1)->fun_noofitems, 2);
    EXPECT_EQ(AnalyshWorkList().Item(1)->colfun1, "240");
    EXPECT_EQ(AnalyshWorkList().Item(2)->colfun1, "195");
    EXPECT_TRUE(solution.Ui().Texts().empty());
}

// A wardrobe 0 high is not exported, and one message names it by its title in quotes. The other
// two are still exported: the 2400 one empties the table of its earlier row, and the 2000 one adds
// its items, four in all, whose first lengths are 240 and 200.
TEST_F(ObjectSourcesTest, AWardrobeThatIsNotExportedIsNamedAndTheOthersGoOn) {
    auto wardrobe = [](const std::string& title, float height) {
        HostObjRecord record;
        record.SetRecSize(HostObjRecord::kSize);
        record.SetObjKind(HostObjRecord::kKindWardrobe);
        record.SetObjTitle(title);
        record.SetDimX(1000);
        record.SetDimY(600);
        record.SetDimZ(height);
        return FakeHost::Instance().AddObject(record,
                                              WardrobeHead("BRMV1.00.005", "Κατάλογος Α", kUidA));
    };
    // The title is the only way the message can tell this wardrobe apart from the others.
    wardrobe("BRIMO 25mm 0 x 1000", 0);
    wardrobe("BRIMO 25mm 2400 x 1000", 2400);
    wardrobe("BRIMO 25mm 2000 x 1000", 2000);
    {
        Database db;
        ASSERT_TRUE(db.Open(PrintDbFile()));
        ASSERT_GE(db.Execute("INSERT INTO TimObjs (NoofItems) VALUES (99)"), 0);
    }
    EXPECT_TRUE(analysis::ExportXObjs2PrnDB());
    // The second wardrobe emptied the table, the third added to it.
    ASSERT_EQ(AnalyshWorkList().Count(), 4);
    EXPECT_EQ(AnalyshWorkList().Item(1)->colfun1, "240");
    EXPECT_EQ(AnalyshWorkList().Item(3)->colfun1, "200");
    ASSERT_EQ(solution.Ui().Texts().size(), 1U);
    EXPECT_NE(solution.Ui().Texts()[0].find("\"BRIMO 25mm 0 x 1000\""), std::string::npos);
}

// A wardrobe whose head cannot be read is named as not part of the analysis once for each
// analysis run: the tool's opening (the catalogue choice) tells of it for the first run, of a
// new analysis (the window may then show a stored one), and every later run of the window tells
// of it again, of the analysis it makes.
TEST_F(ObjectSourcesTest, AWardrobeThatCannotBeReadIsNamedOnceForEachRun) {
    auto wardrobe = [](const std::string& title, const std::vector<std::uint8_t>& data) {
        HostObjRecord record;
        record.SetRecSize(HostObjRecord::kSize);
        record.SetObjKind(HostObjRecord::kKindWardrobe);
        record.SetObjTitle(title);
        FakeHost::Instance().AddObject(record, data);
    };
    // A head cut to 20 bytes cannot be read. The second head is whole but carries version
    // BRMV1.00.009.
    std::vector<std::uint8_t> cutShort = WardrobeHead("BRMV1.00.005", "Κατάλογος Α", kUidA);
    cutShort.resize(20);
    wardrobe("BRIMO 25mm 2400 x 1000", cutShort);
    // Both carry the same title, so the two messages differ only in the reason they start with.
    wardrobe("BRIMO 25mm 2400 x 1000", WardrobeHead("BRMV1.00.009")); // the same title
    // Each message is the reason, then after \r the title in quotes and what becomes of the
    // wardrobe. The ending differs between the tool's opening and a run.
    auto told = [](const std::string& leftOut) {
        const std::string named = "\rΗ ντουλάπα \"BRIMO 25mm 2400 x 1000\" " + leftOut;
        return std::vector<std::string>{morvi::kTransDamagedMessage + named,
                                        "Error: Wrong version BRMV1.00.009" + named};
    };
    const std::vector<std::string> toldAsTheToolOpens =
        told("δεν μπορεί να διαβαστεί και δεν θα περιληφθεί σε νέα ανάλυση.");
    const std::vector<std::string> toldInARun = told("δεν περιλαμβάνεται σε αυτή την ανάλυση.");

    HostObjRecord enumRecord;
    analysis::CatalogueChoiceList list;
    // LoadCatalogueChoice is the tool's opening and names both wardrobes with the new-analysis
    // ending.
    ASSERT_TRUE(analysis::LoadCatalogueChoice(solution.SolutionDb(), 1, enumRecord, list));
    EXPECT_EQ(solution.Ui().Texts(), toldAsTheToolOpens);
    // The export returns false, since neither wardrobe can be exported.
    EXPECT_FALSE(analysis::ExportXObjs2PrnDB());
    EXPECT_EQ(solution.Ui().Texts(), toldAsTheToolOpens); // the first run
    solution.Ui().Clear();
    // Each later run names both again with the in-run ending.
    for (int run = 2; run <= 3; ++run) {
        EXPECT_FALSE(analysis::ExportXObjs2PrnDB());
        EXPECT_EQ(solution.Ui().Texts(), toldInARun) << "run " << run;
        solution.Ui().Clear();
    }
    // Nothing from either wardrobe reaches the work list.
    EXPECT_EQ(AnalyshWorkList().Count(), 0);
}

// The same wardrobe on the roads of one tool call through the solution source: the tool's
// opening, then the window's "Ανάλυση", which runs anew or, offered the stored analysis, shows
// it in place of a run. A run names the wardrobe unless the user was told of it since last being
// shown an analysis that may hold it: the opening speaks for a run that follows it directly, and
// the stored analysis, made before the damage, is taken to hold it once shown. A stored analysis
// that cannot be read shows nothing.
TEST_F(ObjectSourcesTest, AWardrobeThatCannotBeReadIsNamedAgainAfterTheStoredAnalysisShown) {
    std::vector<std::uint8_t> cutShort = WardrobeHead("BRMV1.00.005", "Κατάλογος Α", kUidA);
    cutShort.resize(20);
    // The wardrobe is added once and stays for every road; only the state Reset clears starts
    // anew.
    ChooseCatTestSolution::AddWardrobe(cutShort, "BRIMO 25mm 2400 x 1000");
    // Opening is the catalogue choice, and the others are calls of AddObjectsFromMorvi. Run has no
    // stored analysis offered. RunOffered answers "DOAGAIN", ShownStored answers "DOLAST", and
    // ShownDamaged answers "DOLAST" on a record with an infinite price.
    enum class Step { Opening, Run, RunOffered, ShownStored, ShownDamaged };
    const std::string opening = "δεν μπορεί να διαβαστεί και δεν θα περιληφθεί σε νέα ανάλυση.";
    const std::string inTheRun = "δεν περιλαμβάνεται σε αυτή την ανάλυση.";
    const struct {
        const char* road;
        std::vector<std::pair<Step, std::string>> steps; // each with what it tells, if anything
    } roads[] = {
        {"the stored analysis shown, then two runs",
         {{Step::Opening, opening},
          {Step::ShownStored, ""},
          {Step::Run, inTheRun},
          {Step::Run, inTheRun}}},
        {"a run in place of the stored analysis, then another",
         {{Step::Opening, opening}, {Step::RunOffered, ""}, {Step::Run, inTheRun}}},
        {"a stored analysis that cannot be read, then a run",
         {{Step::Opening, opening}, {Step::ShownDamaged, ""}, {Step::Run, ""}}},
    };
    // One step of the road: the window's command holds "HAS_PREVIOUS" while the stored analysis
    // is offered.
    auto take = [this](Step step) {
        if (step == Step::Opening) {
            HostObjRecord enumRecord;
            analysis::CatalogueChoiceList list;
            EXPECT_TRUE(analysis::LoadCatalogueChoice(solution.SolutionDb(), 1, enumRecord, list));
            return;
        }
        // Every step but Run offers the stored analysis, so those steps need a scripted answer to
        // VordShowOlderAnalysh.
        std::string command = Command(step == Step::Run ? "" : analysis::kHasPrevious);
        if (step == Step::ShownDamaged) // no analysis is stored with such a total
            Analysis().CurrentObjRecord.SetObjPrice(std::numeric_limits<float>::infinity());
        if (step != Step::Run)
            solution.Ui().AnswerDialog(
                {"VordShowOlderAnalysh", step == Step::RunOffered ? "DOAGAIN" : "DOLAST", {}});
        EXPECT_EQ(AddObjectsFromMorvi(command, caption), 0);
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        Reset();
        // The catalogue's stored analysis, which the window offers.
        AnalyshWorkList().Add()->descr = "γραμμή";
        ASSERT_TRUE(CreateAnalysisBuffer());
        AnalyshWorkList() = AnalyshCollection{};
        Analysis().CurrentObjRecord.SetBufHandle(TransValueStream().TransBufferHandle);
        Analysis().CurrentObjRecord.SetBufLength(TransValueStream().TransBufferPos);
        const std::int32_t stored = TransValueStream().TransBufferHandle;
        for (std::size_t i = 0; i < road.steps.size(); ++i) {
            const auto& [step, told] = road.steps[i];
            solution.Ui().Clear();
            take(step);
            std::vector<std::string> named;
            // Only texts naming the wardrobe count. From each, the part after the closing quote
            // and blank is kept, so a step is judged by the ending alone.
            for (const std::string& text : solution.Ui().Texts())
                if (const std::size_t at = text.find("\rΗ ντουλάπα \"BRIMO 25mm 2400 x 1000\" ");
                    at != std::string::npos)
                    named.push_back(text.substr(text.find("\" ", at) + 2));
            // In the first road, showing the stored analysis lets both later runs name the
            // wardrobe again. In the second, RunOffered directly follows the opening and says
            // nothing, and the run after it names the wardrobe.
            EXPECT_EQ(named,
                      told.empty() ? std::vector<std::string>{} : std::vector<std::string>{told})
                << "step " << i + 1;
        }
        FreeTransBuffer(stored);
    }
}

// Two wardrobes of catalogue A, but the library named in the UnloadWardrobeLibrary call is not
// found. The export returns false, adds nothing, and shows one message rather than one for each
// wardrobe.
TEST_F(ObjectSourcesTest, AWardrobeLibraryThatCannotBeLoadedGivesOneMessage) {
    HostObjRecord record;
    record.SetRecSize(HostObjRecord::kSize);
    record.SetObjKind(HostObjRecord::kKindWardrobe);
    for (int i = 0; i < 2; ++i)
        FakeHost::Instance().AddObject(record, WardrobeHead("BRMV1.00.005", "Κατάλογος Α", kUidA));
    analysis::UnloadWardrobeLibrary("libNoSuchWardrobe.so");
    EXPECT_FALSE(analysis::ExportXObjs2PrnDB());
    EXPECT_EQ(AnalyshWorkList().Count(), 0);
    ASSERT_EQ(solution.Ui().Texts().size(), 1U);
    // The loader's reason on a line of its own, the library named once and as it is written.
    const std::string text = solution.Ui().Texts()[0];
    EXPECT_NE(text.find("\rlibNoSuchWardrobe.so: "), std::string::npos) << text;
    // find and rfind give the same position only when the name occurs exactly once in the text.
    EXPECT_EQ(text.find("libNoSuchWardrobe.so"), text.rfind("libNoSuchWardrobe.so")) << text;
}
