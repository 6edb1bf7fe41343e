#pragma once
// A solution for the catalogue choice: a host folder with a catalogue database (four installed
// catalogues), a solution database file of its own, and the fake host holding the solution's
// stored wardrobes and analyses. Messages go to the folder's scripted ui; number texts use the
// test registry's decimal separator ",". ChooseCatSolutionTest is the fixture of the tests that
// load the choice from such a solution.
//
// Catalogues: 1 "Κατάλογος Α" with structure links, 2 "Κατάλογος Β" without, 3 "Κατάλογος Γ"
// with links and a quote in its id, 4 "Παλιός 7.2" with links, the default of older data.
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/ChooseCat2AnalyseLoad.h"
#include "common/CatalogueInfo.h"
#include "common/HostObjRecord.h"
#include "host/FakeHost.h"
#include "platform/db/Database.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"
#include "tests/analysis/foundation/StreamBytes.h"
#include "tests/support/FakeHostSession.h"

namespace choosecat {

inline const std::string kUidA = "A0000000-0000-4000-8000-00000000000A";
inline const std::string kUidB = "B0000000-0000-4000-8000-00000000000B";
inline const std::string kUidC = "C0000000-0000-4000-8000-0000000'000C";
inline const std::string kUidOld = "D0000000-0000-4000-8000-00000000000D";
// A catalogue that is not installed.
inline const std::string kUidMissing = "E0000000-0000-4000-8000-00000000000E";

inline const char* const kCatalogueFixture = R"sql(
INSERT INTO TIM_INFO VALUES (1, 'A0000000-0000-4000-8000-00000000000A', 'Κατάλογος Α', '1', 978, 0);
INSERT INTO TIM_INFO VALUES (2, 'B0000000-0000-4000-8000-00000000000B', 'Κατάλογος Β', '2', 978, 0);
INSERT INTO TIM_INFO VALUES (3, 'C0000000-0000-4000-8000-0000000''000C', 'Κατάλογος Γ', '3', 978, 0);
INSERT INTO TIM_INFO VALUES (4, 'D0000000-0000-4000-8000-00000000000D', 'Παλιός 7.2', '7.2', 978, 1);
INSERT INTO TIMVORD (ID_TIMVORD, TIM_ID, ID_TIMOBJ) VALUES (1, 1, 10), (2, 1, 11), (1, 3, 30), (1, 4, 40);
)sql";

// The head of a stored wardrobe: its tag and, from version 5 on, its catalogue, whose texts
// fill their widths as the wardrobe writes them.
inline std::vector<std::uint8_t> WardrobeHead(const std::string& tag, const std::string& name = "",
                                              const std::string& uid = "") {
    StreamBytes s;
    s.Text(tag);
    if (tag == "BRMV1.00.005") {
        s.Text(morvi::FitWidth(name, morvi::CatalogueInfo::kNameWidth))
            .Text(morvi::FitWidth("1", morvi::CatalogueInfo::kVerWidth))
            .Text(morvi::FitWidth(uid, morvi::CatalogueInfo::kUidWidth))
            .Long(978);
    }
    return s.Long(7).bytes; // the wardrobe's own data follows
}

// A stored analysis with no lines: head (signature, catalogue), profit percentage, count 0.
inline std::vector<std::uint8_t> AnalysisHead(const std::string& uid,
                                              const std::string& signature = "VORD_ZORV2.00.000") {
    StreamBytes s;
    s.Text(signature);
    if (signature == "VORD_ZORV2.00.000") {
        s.Text("Κατάλογος").Text("1").Text(uid).Long(978);
    }
    return s.Integer(10).Long(0).bytes;
}

class ChooseCatTestSolution {
public:
    ChooseCatTestSolution() {
        morvi::ResetNumberSettings();   // read again from the folder's test registry
        analysis::ResetAnalysisState(); // nothing told of the solution's wardrobes yet
        catalogueMade_ = folder_.MakeCatalogue(kCatalogueFixture);
        morvi::Database db;
        solutionMade_ = db.Create(SolutionDb()) &&
                        db.RunScriptFile(CatalogueTestFolder::SchemaFile("solution.sql"));
    }
    ~ChooseCatTestSolution() { morvi::ResetNumberSettings(); }
    ChooseCatTestSolution(const ChooseCatTestSolution&) = delete;
    ChooseCatTestSolution& operator=(const ChooseCatTestSolution&) = delete;

    bool Made() const { return catalogueMade_ && solutionMade_; }
    std::string SolutionDb() const { return (folder_.Main() / "solution.mdb").string(); }
    TestUi& Ui() { return folder_.Ui(); }
    CatalogueTestFolder& Folder() { return folder_; }

    // One object of the solution (a TimData row).
    bool AddRow(std::int32_t solution, const std::string& uid, const std::string& name) {
        morvi::Database db;
        return db.Open(SolutionDb()) &&
               db.Execute("INSERT INTO TimData (Solution, Tim_ObjId, Tim_Uid, TIM_NAME) "
                          "VALUES (?, ?, ?, ?);",
                          {solution, ++objectId_, uid, name}) == 1;
    }

    // A stored object of the solution; answers the host's number for it.
    static std::int32_t AddObject(std::int32_t kind, const std::vector<std::uint8_t>& data,
                                  float price = 0, const std::string& title = "") {
        morvi::HostObjRecord record;
        record.SetRecSize(morvi::HostObjRecord::kSize);
        record.SetObjKind(kind);
        record.SetObjPrice(price);
        record.SetObjTitle(title);
        return host::FakeHost::Instance().AddObject(record, data);
    }
    static std::int32_t AddWardrobe(const std::vector<std::uint8_t>& head,
                                    const std::string& title = "") {
        return AddObject(morvi::HostObjRecord::kKindWardrobe, head, 0, title);
    }
    static std::int32_t AddAnalysis(const std::vector<std::uint8_t>& head, float price) {
        return AddObject(morvi::HostObjRecord::kKindAnalysis, head, price);
    }
    static bool Holds(std::int32_t id) {
        return host::FakeHost::Instance().FindObject(id) != nullptr;
    }

    std::vector<std::string> Messages() { return Ui().Texts(); }

private:
    CatalogueTestFolder folder_;
    FakeHostSession host_;
    bool catalogueMade_ = false;
    bool solutionMade_ = false;
    std::int32_t objectId_ = 0;
};

// A test on such a solution, with the listing record and the list that the load fills.
class ChooseCatSolutionTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(solution.Made()); }

    // The load of the choice for a solution number.
    bool LoadSolution(std::int32_t solutionNo) {
        return analysis::LoadCatalogueChoice(solution.SolutionDb(), solutionNo, enumRecord, list);
    }

    ChooseCatTestSolution solution;
    morvi::HostObjRecord enumRecord;
    analysis::CatalogueChoiceList list;
};

} // namespace choosecat
