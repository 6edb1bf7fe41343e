// A scripted analysis of one cabinet of the demo catalogue, from the single-object line, against
// the work list kept in golden/ as text. Run with MORVI_UPDATE_GOLDEN=1 to write the file anew.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "analysis/engine/AddOriginalObject2Test.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/RegistrySettings.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"
#include "tests/analysis/foundation/DemoHostFolder.h"

using analysis::AnalyshClass;
using analysis::CloseCatalogueDb;
using analysis::kItemMaterialLine;
using analysis::WriteVordParamSettings;
using morvi::CharCount;
using morvi::CurrentCatalogue;

namespace {

// The 60 cm base cabinet of light grey melamine (model 1, type 1, colour 2), 64 cm wide in
// reality, its handle on the right.
const std::string kCabinet = "CA1SC1GR1SG1AS1SA1L60W56H72ST1.8MD1CT1CL2HDL1FL64FW56FH72FST1.8DC5";

// A text left-aligned in a column of `width` characters.
std::string Column(const std::string& text, std::size_t width) {
    const std::size_t length = CharCount(text);
    return text + std::string(length < width ? width - length : 1, ' ');
}

// Position, parent, kind, catalogue row, specification, code, quantity, cost, print flags and
// name of every item, one line each.
std::string WorkListText() {
    std::string text = Column("pos", 5) + Column("par", 5) + Column("k", 3) + Column("row", 5) +
                       Column("spec", 8) + Column("code", 14) + Column("qty", 5) +
                       Column("cost", 9) + Column("print flags", 55) + "name\n";
    for (std::int32_t i = 1; i <= analysis::AnalyshWorkList().Count(); ++i) {
        const AnalyshClass& item = *analysis::AnalyshWorkList().Item(i);
        const std::string spec =
            std::to_string(item.Md) + "," + std::to_string(item.CT) + "," + std::to_string(item.cl);
        const std::string name = item.ctype == kItemMaterialLine ? item.Name + " / " + item.descr
                                                                 : item.Name + item.notes;
        text += Column(std::to_string(i), 5) + Column(std::to_string(item.Parent), 5) +
                Column(std::to_string(item.ctype), 3) + Column(std::to_string(item.RECID), 5) +
                Column(spec, 8) + Column(item.code, 14) +
                Column(std::to_string(item.fun_noofitems), 5) + Column(item.TimhFun, 9) +
                Column(item.prnfl, 55) + name + "\n";
    }
    return text;
}

class GoldenWorkList : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(demo.LayOut());
        ASSERT_TRUE(demo.OpenCatalogue(1));
        // The legs' height, asked once for all orders, as the settings dialog stores it.
        WriteVordParamSettings(CurrentCatalogue().TIM_UID, {{"ΥΨΟΣ ΠΟΔΙΩΝ", "12"}});
    }
    void TearDown() override {
        CloseCatalogueDb();
        EngineTest::TearDown();
    }
    static std::filesystem::path GoldenFile() {
        return SourceFolder() / "tests" / "analysis" / "engine" / "golden" / "base-cabinet-60.txt";
    }
    DemoHostFolder demo;
};

TEST_F(GoldenWorkList, SecondRunAsksNothingAndGivesTheSameList) {
    // The edge tape's colour, and the handles of the door (the handle and the profile), both
    // for all orders.
    Answer("VordChooseNewProdPath", "OK", {{"Tree1", "MD0CT0CL2IDX1"}, {"Option1", "4"}});
    Answer("VordSVORDSelection", "", {{"Spread1", "101"}, {"Option1", "4"}});
    std::string line = kCabinet;
    analysis::AddOriginalObject2Test(line);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"[VordChooseNewProdPath]", "[VordSVORDSelection]"}));
    EXPECT_TRUE(vordDialogs.Failures().empty());
    const std::string first = WorkListText();

    if (std::getenv("MORVI_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(GoldenFile(), std::ios::binary) << first;
    }
    std::ifstream in(GoldenFile(), std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(first, golden.str()) << "the work list now:\n" << first;
    // The catalogue was read once for each question: the questions asked again were answered
    // by the rows kept, and the list is the one read from the database every time.
    const analysis::EngineQueryCounts counts = analysis::Engine().Queries.counts;
    EXPECT_GT(counts.read, 0);
    EXPECT_LT(counts.read, counts.asked);

    User().Clear();
    line = kCabinet;
    analysis::AddOriginalObject2Test(line);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(WorkListText(), first);
}

} // namespace
