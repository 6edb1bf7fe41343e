// The solution's objects kept in the solution database between runs of the stand-in host.
#include "host/SolutionObjects.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/db/Database.h"
#include "tests/support/FakeHostSession.h"
#include "tests/support/TempDir.h"

using host::FakeHost;
using morvi::HostObjRecord;

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SolutionObjectsTest : public testing::Test {
protected:
    void SetUp() override {
        morvi::Database db;
        ASSERT_TRUE(db.Create(Solution()));
        ASSERT_GE(db.Execute("CREATE TABLE TimData (x INTEGER)"), 0);
    }
    std::string Solution() const { return (dir_ / "solution.mdb").string(); }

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
    record.SetObjKind(1);
    record.SetObjTitle("BRIMO");
    host.AddObject(record, {});
    std::string error;
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), host, error)) << error;

    host.Reset();
    ASSERT_TRUE(host::LoadSolutionObjects(Solution(), host, error)) << error;
    ASSERT_EQ(host.Objects().size(), 2U);
    EXPECT_EQ(host.Objects()[0].record.ObjTitle(), "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (Α)");
    EXPECT_FLOAT_EQ(host.Objects()[0].record.ObjPrice(), 14.887F);
    EXPECT_EQ(host.Objects()[0].data, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(host.Objects()[0].record.BufLength(), 3);
    EXPECT_EQ(host.Objects()[1].record.ObjKind(), 1);
    EXPECT_TRUE(host.Objects()[1].data.empty());
}

TEST_F(SolutionObjectsTest, ASaveThatChangesNothingLeavesTheFileAsItWas) {
    const std::string empty = Bytes(Solution());
    std::string error;
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), FakeHost::Instance(), error)) << error;
    EXPECT_EQ(Bytes(Solution()), empty); // no table made for nothing

    HostObjRecord record;
    record.SetRecSize(244);
    FakeHost::Instance().AddObject(record, {9});
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), FakeHost::Instance(), error)) << error;
    const std::string saved = Bytes(Solution());
    FakeHost::Instance().Reset();
    ASSERT_TRUE(host::LoadSolutionObjects(Solution(), FakeHost::Instance(), error)) << error;
    ASSERT_TRUE(host::SaveSolutionObjects(Solution(), FakeHost::Instance(), error)) << error;
    EXPECT_EQ(Bytes(Solution()), saved);
}

TEST_F(SolutionObjectsTest, ADamagedRowPutsNothingIntoTheHost) {
    morvi::Database db;
    ASSERT_TRUE(db.Open(Solution()));
    ASSERT_GE(db.Execute("CREATE TABLE HostObjects (ObjOrder INTEGER PRIMARY KEY, Record TEXT, "
                         "Data TEXT)"),
              0);
    ASSERT_GE(db.Execute("INSERT INTO HostObjects VALUES (1, 'zz', '')"), 0);
    db.Close();
    std::string error;
    EXPECT_FALSE(host::LoadSolutionObjects(Solution(), FakeHost::Instance(), error));
    EXPECT_NE(error.find("damaged"), std::string::npos);
    EXPECT_TRUE(FakeHost::Instance().Objects().empty());
}

} // namespace
