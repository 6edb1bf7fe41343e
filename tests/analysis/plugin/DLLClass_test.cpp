// The interface class's operations that answer fixed values and keep what the host hands over.
#include "analysis/plugin/DLLClass.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analysis/engine/EngineState.h"
#include "analysis/plugin/HostInterfaceState.h"
#include "platform/session/ScriptedSession.h"
#include "platform/text/CodePage.h"
#include "tests/analysis/plugin/AnalysisPluginTest.h"

using analysis::DLLClass;
using analysis::HostInterface;
using morvi::MsgResult;
using morvi::Session;

namespace {

using Interface = AnalysisPluginTest;

// The bytes KADGetToolDescription writes into a buffer of `size` bytes; the rest of the buffer
// holds '#'.
std::string Description(std::int32_t size) {
    // The '#' fill makes any byte the call leaves untouched visible; every size tried below stays
    // within the 64 bytes.
    std::array<char, 64> buffer{};
    buffer.fill('#');
    // The buffer's address goes over as an integer, the way the host hands it.
    DLLClass().KADGetToolDescription(reinterpret_cast<std::intptr_t>(buffer.data()), size);
    // All 64 bytes are returned, past any '\0', so the tail check can see whether anything was
    // written beyond the terminator.
    return std::string(buffer.data(), buffer.size());
}

// The expected names are compared as code page 1253 bytes, so UTF-8 test text is converted first.
std::string Cp(const std::string& utf8) {
    return morvi::Utf8ToCp1253(utf8);
}

TEST_F(Interface, TheToolsNameFitsTheHostsBuffer) {
    struct Case {
        std::int32_t size;
        std::string written;
    };
    const std::string name = Cp("Ανάλυση Υλικών");
    // The name is 14 bytes. At 40 the call writes 32 bytes: name, '\0' and 17 spaces, with no
    // final terminator. At 32 the last of those spaces becomes '\0'. At 10 it writes 9 name bytes
    // plus '\0'. At 1 it writes only '\0', and at zero or negative sizes nothing.
    const Case cases[] = {
        {40, name + '\0' + std::string(17, ' ')},
        {32, name + '\0' + std::string(16, ' ') + '\0'},
        {10, Cp("Ανάλυση Υ") + '\0'},
        {1, std::string(1, '\0')},
        {0, ""},
        {-5, ""},
    };
    for (const Case& c : cases) {
        // Labels any failure with the size under test.
        SCOPED_TRACE(c.size);
        const std::string bytes = Description(c.size);
        EXPECT_EQ(bytes.substr(0, c.written.size()), c.written);
        // Everything after the written bytes must still be '#': nothing is written past them.
        EXPECT_EQ(bytes.substr(c.written.size()), std::string(64 - c.written.size(), '#'));
    }
}

TEST_F(Interface, RequestDataShowsItsBoxAndEmptiesTheObjectList) {
    HostInterface().ParentClientXObjs = {11, 12};
    HostInterface().ParentClientXObjsCount = 2;
    // The second call runs with the count already 0 and still shows its box and returns 7.
    for (int call = 0; call < 2; ++call) {
        Session().AnswerMsg(MsgResult::Ok);
        EXPECT_EQ(DLLClass().KADRequestData(), 7);
    }
    ASSERT_EQ(Session().Record().size(), 2U);
    EXPECT_EQ(Session().Record()[1].text, "KADRequestData");
    EXPECT_EQ(HostInterface().ParentClientXObjsCount, 0);
    EXPECT_EQ(HostInterface().ParentClientXObjs.size(), 2U); // the entries stay
    EXPECT_TRUE(Session().Failures().empty());
}

TEST_F(Interface, SetDataKeepsWhatTheHostHandsOverAndShowsIt) {
    std::string path(150, 'x');
    path.replace(0, 5, "/sol/");
    const auto address = reinterpret_cast<std::intptr_t>(path.c_str());
    // Nine answers for the nine boxes: two each for types 4, 1, 2 and 0, and one for the unknown
    // type 7.
    for (int i = 0; i < 9; ++i)
        Session().AnswerMsg(MsgResult::Ok);
    DLLClass plugin;
    EXPECT_EQ(plugin.KADSetData(4, 77), 0);
    // The first box shows the raw address and the second the stored filename, which is the first
    // 100 characters read from that address.
    EXPECT_EQ(plugin.KADSetData(1, address), 0);
    EXPECT_EQ(plugin.KADSetData(2, 12), 0);
    // An unknown type still returns 0 and shows a single error box.
    EXPECT_EQ(plugin.KADSetData(7, 1), 0);
    // Type 0 adds an object: the count becomes 1, and the second box joins the count and the entry
    // with '\r'.
    EXPECT_EQ(plugin.KADSetData(0, 501), 0);

    EXPECT_EQ(HostInterface().ParentHWND, 77);
    EXPECT_EQ(HostInterface().ParentClientFilename, path.substr(0, 100));
    EXPECT_EQ(HostInterface().ParentClientSolution, 12);
    ASSERT_EQ(HostInterface().ParentClientXObjsCount, 1);
    EXPECT_EQ(HostInterface().ParentClientXObjs[0], 501);
    std::vector<std::string> texts;
    for (const auto& box : Session().Record())
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"ParentHWND=77", "ParentHWND=77",
                                               "ParentClientFilename=" + std::to_string(address),
                                               "ParentClientFilename=" + path.substr(0, 100),
                                               "ParentClientSolution=12", "ParentClientSolution=12",
                                               "error code type 7", "ParentClientXObjs=501",
                                               "ParentClientXObjs=1\rParentClientXObjsPnt()=501"}));
    EXPECT_TRUE(Session().Failures().empty());
}

// The print database becomes the analysis source and the argument is only read. Edit, Load and Del
// answer 0 for id 0, and none of the calls shows a box.
TEST_F(Interface, ImportTimObjsPointsTheWindowAtThePrintDatabaseAndLeavesItsArgument) {
    std::int16_t src = 42;
    EXPECT_EQ(DLLClass().KADImportTimObjs(&src), 0);
    EXPECT_EQ(src, 42);
    EXPECT_EQ(analysis::Engine().AnalyshCommand, "prndb.mdb");
    EXPECT_EQ(DLLClass().KADXObjEdit(0), 0);
    EXPECT_EQ(DLLClass().KADXObjLoad(0), 0);
    EXPECT_EQ(DLLClass().KADXObjDel(0), 0);
    EXPECT_TRUE(Session().Record().empty());
}

} // namespace
