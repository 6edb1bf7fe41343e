/*
 * Tests how LoadCatalogueChoice builds, for solution 5, the list of catalogues the solution uses,
 * taken from its TimData rows, its wardrobe heads and its stored analyses. Each entry gets a
 * state: Analysable entries go to List1, NotAnalysable ones to List2, and Analysed ones to List1
 * with the stored total shown in the name. CatalogueChoiceActivation turns the List1 count into
 * Return (0), Analyse (1) or Wait (2). Stored analyses of catalogues no longer in use are deleted
 * through the host's delete command, and a database fault answers false with an emptied list and
 * no deletions. The fixture supplies solution, list and the fake host.
 */
#include "analysis/foundation/ChooseCat2AnalyseLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/ChooseCatTestSolution.h"

using analysis::AnalyseCatalogueAnswer;
using analysis::CatalogueActivation;
using analysis::CatalogueChoiceActivation;
using analysis::CatalogueChoiceList;
using analysis::CatalogueListItem;
using analysis::CatalogueState;
using analysis::LoadCatalogueChoice;
using analysis::ReturnAnswer;
using host::FakeHost;
using morvi::Database;
using morvi::FitWidth;
using morvi::HostObjRecord;
using morvi::kHostCmdDeleteObject;
using morvi::kHostCmdFirstObject;
using morvi::kManyPrev72CataloguesMessage;
using morvi::kNoCataloguesMessage;
using morvi::kTransDamagedMessage;
using morvi::Trim;

namespace {

using namespace choosecat;
using State = CatalogueState;

// Rows added under kSolution + 1 or kSolution + 10 belong to other solutions and must not be read.
constexpr std::int32_t kSolution = 5;

// The name is compared after Trim and the uid after FitWidth to 36, so the list holds ids padded
// to 36 characters.
struct Expected {
    std::string name; // trimmed
    std::string uid;
    State state;
};

class ChooseCat2AnalyseLoadTest : public ChooseCatSolutionTest {
protected:
    bool Load() { return LoadSolution(kSolution); }

    void ExpectEntries(const std::vector<Expected>& expected) const {
        // The count is asserted first so the loop below never indexes past the list; the order of
        // the entries is checked as well.
        ASSERT_EQ(list.Entries().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(Trim(list.Entries()[i].Name), expected[i].name);
            EXPECT_EQ(list.Entries()[i].Uid, FitWidth(expected[i].uid, 36));
            EXPECT_EQ(list.Entries()[i].State, expected[i].state);
        }
    }

    // Numbers of the host commands 9 issued.
    static long Deletions() {
        // The fake host records every command, listing commands included, so only the delete
        // commands are counted.
        const auto numbers = FakeHost::Instance().CommandNumbers();
        return std::count(numbers.begin(), numbers.end(), kHostCmdDeleteObject);
    }
};

TEST_F(ChooseCat2AnalyseLoadTest, OneCatalogueWithLinksIsTakenAtOnce) {
    for (int i = 0; i < 3; ++i) {
        // Three rows of one catalogue still make a single entry.
        ASSERT_TRUE(solution.AddRow(kSolution, kUidA, "Κατάλογος Α"));
    }
    ASSERT_TRUE(solution.AddRow(kSolution + 1, kUidB, "Κατάλογος Β")); // another solution
    ASSERT_TRUE(Load());
    ExpectEntries({{"Κατάλογος Α", kUidA, State::Analysable}});
    EXPECT_TRUE(list.List2Items().empty());
    // One item in List1 selects Analyse, and the answer carries that item's uid padded to 36.
    EXPECT_EQ(CatalogueChoiceActivation(list.List1Items().size()), CatalogueActivation::Analyse);
    EXPECT_EQ(AnalyseCatalogueAnswer(list, list.List1Items()[0].Position).Catalogue2Analyse_UID,
              FitWidth(kUidA, 36));
    EXPECT_TRUE(solution.Messages().empty());
    EXPECT_TRUE(FakeHost::Instance().Notes().empty());
}

TEST_F(ChooseCat2AnalyseLoadTest, NothingInUseAnswersNotFound) {
    ASSERT_TRUE(Load());
    EXPECT_TRUE(list.Entries().empty());
    // An empty list selects Return, whose answer carries the uid "NOT_FOUND".
    EXPECT_EQ(CatalogueChoiceActivation(list.List1Items().size()), CatalogueActivation::Return);
    EXPECT_EQ(ReturnAnswer().Catalogue2Analyse_UID, "NOT_FOUND");
    // Both kinds were listed, nothing deleted.
    EXPECT_EQ(FakeHost::Instance().CommandNumbers(),
              (std::vector<std::int32_t>{kHostCmdFirstObject, kHostCmdFirstObject}));
}

TEST_F(ChooseCat2AnalyseLoadTest, TwoCataloguesOneWithoutLinks) {
    ASSERT_TRUE(solution.AddRow(kSolution, kUidB, "Κατάλογος Β"));
    ASSERT_TRUE(solution.AddRow(kSolution, kUidA, "Κατάλογος Α"));
    ASSERT_TRUE(solution.AddRow(kSolution, kUidB, "Κατάλογος Β"));
    ASSERT_TRUE(Load());
    // Entries keep the order in which a catalogue first appears: B, then A.
    ExpectEntries(
        {{"Κατάλογος Β", kUidB, State::NotAnalysable}, {"Κατάλογος Α", kUidA, State::Analysable}});
    // Position is the 1-based index into Entries: A is second (2) and B first (1).
    EXPECT_EQ(list.List1Items(), (std::vector<CatalogueListItem>{{"Κατάλογος Α", 2}}));
    EXPECT_EQ(list.List2Items(), (std::vector<CatalogueListItem>{{"Κατάλογος Β", 1}}));
    EXPECT_EQ(CatalogueChoiceActivation(list.List1Items().size()), CatalogueActivation::Analyse);
}

// Objects of the solution that belong to no catalogue (a blank id) add no entry:
// a blank id would match any catalogue's id and pass for the first one installed.
TEST_F(ChooseCat2AnalyseLoadTest, ObjectsWithoutACatalogueAddNoEntry) {
    // Both the empty id and an id of 36 blanks are tried.
    for (const std::string& uid : {std::string(), std::string(36, ' ')}) {
        ASSERT_TRUE(solution.AddRow(kSolution, uid, "Χωρίς κατάλογο"));
    }
    ASSERT_TRUE(solution.AddRow(kSolution, kUidB, "Κατάλογος Β"));
    ASSERT_TRUE(Load());
    ExpectEntries({{"Κατάλογος Β", kUidB, State::NotAnalysable}});
    // The only entry is in List2, so List1 is empty and the choice is Return.
    EXPECT_EQ(CatalogueChoiceActivation(list.List1Items().size()), CatalogueActivation::Return);
    EXPECT_TRUE(solution.Messages().empty());
}

TEST_F(ChooseCat2AnalyseLoadTest, StoredAnalysesMarkTheirCataloguesAndStaleOnesGo) {
    ASSERT_TRUE(solution.AddRow(kSolution, kUidA, "Κατάλογος Α"));
    ASSERT_TRUE(solution.AddRow(kSolution, kUidB, "Κατάλογος Β"));
    // C has no row in this solution and kUidMissing has none either, so both analyses count as
    // stale; A and B keep theirs.
    const std::int32_t staleFirst = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidC), 70);
    const std::int32_t ofA = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidA), 1250);
    const std::int32_t ofB = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidB), 12.5f);
    const std::int32_t staleLast = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidMissing), 3);
    // The record is taken before the load because the load deletes this object.
    const HostObjRecord staleRecord = FakeHost::Instance().FindObject(staleFirst)->record;

    ASSERT_TRUE(Load());
    // The catalogue without structure links moves to List1 with its analysis.
    ExpectEntries({{"Κατάλογος Α (1250)", kUidA, State::Analysed},
                   {"Κατάλογος Β (12,5)", kUidB, State::Analysed}});
    EXPECT_EQ(list.List1Items().size(), 2u);
    EXPECT_TRUE(list.List2Items().empty());
    // Two items in List1 give Wait, unlike the one item that gives Analyse.
    EXPECT_EQ(CatalogueChoiceActivation(2), CatalogueActivation::Wait);

    // The analyses of catalogues no longer in use are deleted at load, in the order listed,
    // each with the record exactly as the listing returned it.
    EXPECT_FALSE(ChooseCatTestSolution::Holds(staleFirst));
    EXPECT_FALSE(ChooseCatTestSolution::Holds(staleLast));
    EXPECT_TRUE(ChooseCatTestSolution::Holds(ofA));
    EXPECT_TRUE(ChooseCatTestSolution::Holds(ofB));
    EXPECT_EQ(Deletions(), 2);
    ASSERT_EQ(list.StaleObjects().size(), 2u);
    EXPECT_EQ(list.StaleObjects()[0].HostData(0), staleRecord.HostData(0));
    // HostData(0) of each stale record carries the object number that AddAnalysis returned.
    EXPECT_EQ(list.StaleObjects()[1].HostData(0), staleLast);
    EXPECT_TRUE(FakeHost::Instance().Notes().empty());
    EXPECT_TRUE(solution.Messages().empty());
}

TEST_F(ChooseCat2AnalyseLoadTest, WardrobesAddTheirCatalogues) {
    ASSERT_TRUE(solution.AddRow(kSolution, kUidB, "Κατάλογος Β"));
    // C comes from two wardrobes but gets one entry.
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Κατάλογος Γ", kUidC));
    // A BRMV1.00.003 head names no catalogue; it is given the catalogue the fixture marks as
    // default for older data, kUidOld.
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.003")); // older: the default
    // A wardrobe of a catalogue first found without links leaves it in List2.
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Κατάλογος Β", kUidB));
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Κατάλογος Γ", kUidC));
    ASSERT_TRUE(Load());
    // Rows are read before wardrobes, so B, found by a row, stays first; C and the default follow
    // in wardrobe order.
    ExpectEntries({{"Κατάλογος Β", kUidB, State::NotAnalysable},
                   {"Κατάλογος Γ", kUidC, State::Analysable},
                   {"Παλιός 7.2", kUidOld, State::Analysable}});
    EXPECT_TRUE(solution.Messages().empty());
}

// A wardrobe whose head cannot be read is named by its title as not part of a new analysis.
TEST_F(ChooseCat2AnalyseLoadTest, WardrobeWhoseCatalogueCannotBeReadAddsNothing) {
    struct Case {
        const char* label;
        std::vector<std::uint8_t> head;
        std::string title;
        std::string message;
    };
    std::vector<std::uint8_t> cutShort = WardrobeHead("BRMV1.00.005", "Κατάλογος Γ", kUidC);
    // Cutting to 20 bytes leaves the head too short to read.
    cutShort.resize(20);
    const std::string leftOut = " δεν μπορεί να διαβαστεί και δεν θα περιληφθεί σε νέα ανάλυση.";
    const Case cases[] = {
        {"unknown tag", WardrobeHead("BRMV1.00.009"), "BRIMO 25mm 2400 x 1000",
         "Error: Wrong version BRMV1.00.009\rΗ ντουλάπα \"BRIMO 25mm 2400 x 1000\"" + leftOut},
        {"head cut short", cutShort, " BRIMO 25mm 2000 x 625 ",
         std::string(kTransDamagedMessage) + "\rΗ ντουλάπα \"BRIMO 25mm 2000 x 625\"" + leftOut},
        {"no data, no title",
         {},
         "",
         std::string(kTransDamagedMessage) + "\rΗ ντουλάπα χωρίς τίτλο" + leftOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The host, the analysis state and the UI are reset for each case, so each load sees just
        // one bad and one good wardrobe.
        FakeHost::Instance().Reset();
        analysis::ResetAnalysisState();
        solution.Ui().Clear();
        ChooseCatTestSolution::AddWardrobe(c.head, c.title);
        ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Κατάλογος Α", kUidA));
        ASSERT_TRUE(Load());
        ExpectEntries({{"Κατάλογος Α", kUidA, State::Analysable}});
        // Exactly one message per case, and the readable wardrobe still yields its entry.
        EXPECT_EQ(solution.Messages(), std::vector<std::string>{c.message});
    }
}

TEST_F(ChooseCat2AnalyseLoadTest, OlderWardrobeWithoutOneDefaultCatalogueAddsNothing) {
    Database db; // a second default catalogue
    ASSERT_TRUE(db.Open(solution.Folder().CatalogueFile().string()));
    // Execute returns the number of rows changed. With TIM_ID 2 marked too, more than one
    // catalogue is the default, so the older head below finds none.
    ASSERT_EQ(db.Execute("UPDATE TIM_INFO SET Prev72Def = 1 WHERE TIM_ID = 2;"), 1);
    db.Close();
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.004"));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(list.Entries().empty());
    EXPECT_EQ(solution.Messages(),
              std::vector<std::string>{std::string(kManyPrev72CataloguesMessage) + "\r"});
}

// While a wardrobe of the solution names no catalogue (its head cannot be read, or an older
// stream finds no single default catalogue), the catalogues the solution uses are not known
// whole: a stored analysis of a catalogue not listed may be the wardrobe's, so it keeps its
// record and its bytes, and its catalogue is listed with it, so that it can still be shown.
// With every wardrobe read, the same analyses are stale and go.
TEST_F(ChooseCat2AnalyseLoadTest, StoredAnalysesStayWhileAWardrobeNamesNoCatalogue) {
    std::vector<std::uint8_t> damaged = WardrobeHead("BRMV1.00.005", "Κατάλογος Γ", kUidC);
    damaged[14] = 0x1f; // the length of the catalogue's name: 31 for 30
    struct Case {
        const char* label;
        std::vector<std::uint8_t> head;
        bool twoDefaults; // two catalogues marked as the default of older data
        std::string message;
    };
    const std::string unread = "\rΗ ντουλάπα \"BRIMO 25mm 2561 x 1525\" δεν μπορεί να διαβαστεί "
                               "και δεν θα περιληφθεί σε νέα ανάλυση.";
    const Case unreadable[] = {
        {"damaged head", damaged, false, kTransDamagedMessage + unread},
        {"unknown tag", WardrobeHead("BRMV1.00.009"), false,
         "Error: Wrong version BRMV1.00.009" + unread},
        {"older stream, two defaults", WardrobeHead("BRMV1.00.004"), true,
         std::string(kManyPrev72CataloguesMessage) + "\r"},
    };
    struct Solution {
        std::int32_t ofC = 0;
        std::int32_t ofMissing = 0;
        std::vector<host::FakeHostObject> before;
    };
    // Rebuilds the host objects for one case and returns the analysis ids with a snapshot of every
    // object, so the load can be shown to change none of them.
    auto lay = [this](const std::vector<std::uint8_t>& wardrobe, bool twoDefaults) {
        FakeHost::Instance().Reset();
        analysis::ResetAnalysisState();
        Database db;
        EXPECT_TRUE(db.Open(solution.Folder().CatalogueFile().string()));
        // The default mark is written in every case, so a case with two defaults does not carry
        // over into the next.
        EXPECT_EQ(db.Execute(std::string("UPDATE TIM_INFO SET Prev72Def = ") +
                             (twoDefaults ? "1" : "0") + " WHERE TIM_ID = 2;"),
                  1);
        Solution s;
        ChooseCatTestSolution::AddWardrobe(wardrobe, "BRIMO 25mm 2561 x 1525");
        s.ofC = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidC), 1376.184f);
        s.ofMissing = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidMissing), 40);
        ChooseCatTestSolution::AddAnalysis(AnalysisHead(""), 5); // of no catalogue: not listed
        s.before = FakeHost::Instance().Objects();
        return s;
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.label);
        const Solution s = lay(c.head, c.twoDefaults);
        solution.Ui().Clear();
        ASSERT_TRUE(Load());
        // Nothing is deleted, and each object keeps both its record and its bytes.
        EXPECT_EQ(Deletions(), 0);
        EXPECT_TRUE(list.StaleObjects().empty());
        ASSERT_EQ(FakeHost::Instance().Objects().size(), s.before.size());
        for (std::size_t i = 0; i < s.before.size(); ++i) {
            EXPECT_EQ(FakeHost::Instance().Objects()[i].record, s.before[i].record);
            EXPECT_EQ(FakeHost::Instance().Objects()[i].data, s.before[i].data);
        }
        // The installed catalogue is taken with its analysis; the other is not analysable.
        ExpectEntries({{"Κατάλογος (1376,184)", kUidC, State::Analysed},
                       {"Κατάλογος", kUidMissing, State::NotAnalysable}});
        EXPECT_EQ(CatalogueChoiceActivation(list.List1Items().size()),
                  CatalogueActivation::Analyse);
        // The wardrobe's message comes first, then the one for the catalogue that is not
        // installed.
        EXPECT_EQ(solution.Messages(),
                  (std::vector<std::string>{c.message, std::string(kNoCataloguesMessage) + "\r"}));
    }

    SCOPED_TRACE("every wardrobe read");
    // With the wardrobe read, the analyses are stale again and the load issues three delete
    // commands.
    const Solution s = lay(WardrobeHead("BRMV1.00.005", "Κατάλογος Α", kUidA), false);
    ASSERT_TRUE(Load());
    EXPECT_FALSE(ChooseCatTestSolution::Holds(s.ofC));
    EXPECT_FALSE(ChooseCatTestSolution::Holds(s.ofMissing));
    EXPECT_EQ(Deletions(), 3);
    ExpectEntries({{"Κατάλογος Α", kUidA, State::Analysable}});
}

TEST_F(ChooseCat2AnalyseLoadTest, CatalogueNotInstalledIsNotAnalysableAndReportedOnce) {
    for (int i = 0; i < 3; ++i) {
        // Three rows of a catalogue that is not installed still produce a single entry and a
        // single message.
        ASSERT_TRUE(solution.AddRow(kSolution, kUidMissing, "Άγνωστος"));
    }
    // Its stored analysis is kept (the catalogue is in use) but makes it no more analysable.
    const std::int32_t analysis = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidMissing), 40);
    ASSERT_TRUE(Load());
    ExpectEntries({{"Άγνωστος", kUidMissing, State::NotAnalysable}});
    EXPECT_FALSE(list.Entries()[0].Installed);
    EXPECT_TRUE(list.List1Items().empty());
    EXPECT_EQ(list.List2Items().size(), 1u);
    // The analysis stays because the catalogue is in use, but the entry remains NotAnalysable
    // rather than Analysed.
    EXPECT_TRUE(ChooseCatTestSolution::Holds(analysis));
    EXPECT_EQ(solution.Messages(),
              std::vector<std::string>{std::string(kNoCataloguesMessage) + "\r"});
    EXPECT_EQ(CatalogueChoiceActivation(0), CatalogueActivation::Return);
}

TEST_F(ChooseCat2AnalyseLoadTest, AnalysisWithAnUnreadableHeadIsNeverDeleted) {
    ASSERT_TRUE(solution.AddRow(kSolution, kUidA, "Κατάλογος Α"));
    std::vector<std::uint8_t> cutShort = AnalysisHead(kUidB);
    // Cut to 30 bytes, the head can no longer be read.
    cutShort.resize(30);
    // The first names a catalogue no longer in use; the unreadable ones after it must not be
    // taken for that catalogue.
    const std::int32_t stale = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidC), 1);
    const std::int32_t foreign =
        ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidB, "SOMETHING ELSE"), 2);
    const std::int32_t damaged = ChooseCatTestSolution::AddAnalysis(cutShort, 3);
    const std::int32_t empty = ChooseCatTestSolution::AddAnalysis({}, 4);
    ASSERT_TRUE(Load());
    EXPECT_FALSE(ChooseCatTestSolution::Holds(stale));
    EXPECT_TRUE(ChooseCatTestSolution::Holds(foreign));
    EXPECT_TRUE(ChooseCatTestSolution::Holds(damaged));
    EXPECT_TRUE(ChooseCatTestSolution::Holds(empty));
    // Only the readable stale analysis of C is deleted; the three unreadable ones stay.
    EXPECT_EQ(Deletions(), 1);
    ExpectEntries({{"Κατάλογος Α", kUidA, State::Analysable}});
}

// No analysis is stored with a total that is infinite or not a number: such an analysis is
// damaged, like one whose head cannot be read, so it neither marks its catalogue with a price
// nor is taken for a stale one.
TEST_F(ChooseCat2AnalyseLoadTest, AnalysisWithATotalThatIsNoNumberIsNeitherShownNorDeleted) {
    ASSERT_TRUE(solution.AddRow(kSolution, kUidA, "Κατάλογος Α"));
    // Neither total yields a price: the NaN analysis leaves A Analysable, and the infinite one is
    // not deleted as a stale analysis of C.
    const std::int32_t notANumber = ChooseCatTestSolution::AddAnalysis(
        AnalysisHead(kUidA), std::numeric_limits<float>::quiet_NaN());
    const std::int32_t infinite = ChooseCatTestSolution::AddAnalysis(
        AnalysisHead(kUidC), -std::numeric_limits<float>::infinity());
    const std::int32_t stale = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidC), 1);
    ASSERT_TRUE(Load());
    ExpectEntries({{"Κατάλογος Α", kUidA, State::Analysable}});
    EXPECT_TRUE(ChooseCatTestSolution::Holds(notANumber));
    EXPECT_TRUE(ChooseCatTestSolution::Holds(infinite));
    EXPECT_FALSE(ChooseCatTestSolution::Holds(stale));
    EXPECT_EQ(Deletions(), 1);
}

TEST_F(ChooseCat2AnalyseLoadTest, OlderAnalysisBelongsToTheDefaultCatalogue) {
    ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.002"));
    // A blank id under the older tag ties the analysis to the default catalogue, so that catalogue
    // shows "(99)" and the analysis is kept.
    const std::int32_t older =
        ChooseCatTestSolution::AddAnalysis(AnalysisHead("", "VORD_ZORV1.00.000"), 99);
    ASSERT_TRUE(Load());
    ExpectEntries({{"Παλιός 7.2 (99)", kUidOld, State::Analysed}});
    EXPECT_TRUE(ChooseCatTestSolution::Holds(older));
}

TEST_F(ChooseCat2AnalyseLoadTest, IdsAndSolutionNumberAreBoundValues) {
    // An id with a quote finds its catalogue; rows of other solutions are not read.
    ASSERT_TRUE(solution.AddRow(kSolution, kUidC, "Κατάλογος Γ"));
    ASSERT_TRUE(solution.AddRow(kSolution + 10, kUidA, "Κατάλογος Α"));
    // The quoted id is matched as a plain value, finds no catalogue, and so is listed as
    // NotAnalysable with one message.
    ASSERT_TRUE(solution.AddRow(kSolution, "' OR 1=1 --", "Πονηρός"));
    ASSERT_TRUE(Load());
    ExpectEntries({{"Κατάλογος Γ", kUidC, State::Analysable},
                   {"Πονηρός", "' OR 1=1 --", State::NotAnalysable}});
    EXPECT_EQ(solution.Messages(),
              std::vector<std::string>{std::string(kNoCataloguesMessage) + "\r"});
}

// Each case builds its own solution, since every spoil breaks a different database.
TEST(ChooseCat2AnalyseLoad, DatabaseFaultsAnswerNotFoundAndDeleteNothing) {
    using Spoil = std::function<void(ChooseCatTestSolution&)>;
    auto dropTable = [](const std::filesystem::path& file, const char* table) {
        Database db;
        ASSERT_TRUE(db.Open(file.string()));
        // Dropping a table changes no rows, so Execute returns 0.
        ASSERT_EQ(db.Execute(std::string("DROP TABLE ") + table + ";"), 0);
    };
    struct Case {
        const char* label;
        Spoil spoil;
        std::string messageStart;
    };
    const Case cases[] = {
        {"solution database missing",
         [](ChooseCatTestSolution& s) { std::filesystem::remove(s.SolutionDb()); },
         "Σφάλμα: Η βάση της λύσης "},
        {"no table TimData",
         [&](ChooseCatTestSolution& s) { dropTable(s.SolutionDb(), "TimData"); },
         "Σφάλμα: Η βάση της λύσης "},
        {"catalogue database missing",
         [](ChooseCatTestSolution& s) { std::filesystem::remove(s.Folder().CatalogueFile()); },
         "Σφάλμα: Η βάση του καταλόγου "},
        {"no table TIMVORD",
         [&](ChooseCatTestSolution& s) { dropTable(s.Folder().CatalogueFile(), "TIMVORD"); },
         "Σφάλμα: Η βάση του καταλόγου "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ChooseCatTestSolution solution;
        ASSERT_TRUE(solution.Made());
        ASSERT_TRUE(solution.AddRow(kSolution, kUidA, "Κατάλογος Α"));
        const std::int32_t stale = ChooseCatTestSolution::AddAnalysis(AnalysisHead(kUidC), 1);
        ChooseCatTestSolution::AddWardrobe(WardrobeHead("BRMV1.00.005", "Κατάλογος Γ", kUidC));
        c.spoil(solution);

        HostObjRecord enumRecord;
        CatalogueChoiceList list;
        // An entry placed beforehand shows that a failed load empties the list.
        list.AddCatalogueEntry("earlier", "X", State::Analysable);
        EXPECT_FALSE(LoadCatalogueChoice(solution.SolutionDb(), kSolution, enumRecord, list));
        EXPECT_TRUE(list.Entries().empty());
        EXPECT_TRUE(list.StaleObjects().empty());
        // A stale analysis exists, yet it survives every fault.
        EXPECT_TRUE(ChooseCatTestSolution::Holds(stale));
        EXPECT_EQ(CatalogueChoiceActivation(list.List1Items().size()), CatalogueActivation::Return);
        const std::vector<std::string> messages = solution.Messages();
        ASSERT_EQ(messages.size(), 1u);
        // rfind from position 0 checks that the message starts with the expected text.
        EXPECT_EQ(messages[0].rfind(c.messageStart, 0), 0u) << messages[0];
    }
}

} // namespace
