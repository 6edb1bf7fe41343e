// libVordLibDriver.so loaded as the host loads it: by dlopen, its exports found by name. The
// library holds its own copy of the shared code (its ui, its state), but the scripted session
// and the transfer buffers are the process's, so the answers queued here are the ones it takes
// and the boxes it shows are recorded here.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "common/HostObjRecord.h"
#include "platform/bridge/HostCommandCall.h"
#include "platform/session/ScriptedSession.h"
#include "platform/session/WindowHandles.h"
#include "platform/ui/UiService.h"

using morvi::HostObjRecord;
using morvi::MsgResult;
using morvi::ScriptedBoxKind;
using morvi::Session;

namespace {

using ExecuteToolFn = std::int32_t (*)();
using SetCommandFuncFn = void (*)(morvi::HostCommandFn);

// A host that gives its window and accepts or refuses the plug-in's record.
struct TestHost {
    static inline morvi::WindowHandle window = 0;
    static inline bool accept = false;
    static inline int commands = 0;
    static std::int32_t Command(std::int32_t command, void* data) {
        ++commands;
        if (command == 4)
            return window;
        if (command == 6) {
            HostObjRecord record = HostObjRecord::FromAddress(data);
            record.SetHostAccept(accept ? 1 : 0);
            record.CopyTo(data);
        }
        return 0;
    }
};

class VordLibDriverLibrary : public testing::Test {
protected:
    void SetUp() override {
        library_ = dlopen(MORVI_VORDLIBDRIVER, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        execute_ = reinterpret_cast<ExecuteToolFn>(dlsym(library_, "KADExecuteTool"));
        setCommand_ = reinterpret_cast<SetCommandFuncFn>(dlsym(library_, "KADSetCommandFunc"));
        ASSERT_NE(execute_, nullptr);
        ASSERT_NE(setCommand_, nullptr);
        Session().SetScripted(true); // the session is installed from outside the library
        TestHost::window = morvi::RegisterWindow();
        TestHost::commands = 0;
    }
    void TearDown() override {
        Session().SetScripted(false);
        morvi::ResetWindowService();
        if (library_ != nullptr)
            dlclose(library_);
    }

    void* library_ = nullptr;
    ExecuteToolFn execute_ = nullptr;
    SetCommandFuncFn setCommand_ = nullptr;
};

TEST_F(VordLibDriverLibrary, TheLibraryAnswersItsQuestionsFromTheOneSessionOfTheProcess) {
    TestHost::accept = false;
    setCommand_(&TestHost::Command);
    Session().AnswerMsg(MsgResult::Ok);

    EXPECT_EQ(execute_(), 1);

    EXPECT_EQ(TestHost::commands, 4); // the window, the acceptance, the solution and its number
    EXPECT_EQ(Session().Pending(), 0u);
    ASSERT_EQ(Session().Record().size(), 1u);
    EXPECT_EQ(Session().Record()[0].kind, ScriptedBoxKind::Message);
    EXPECT_EQ(Session().Record()[0].text, "Wrong Plug In Version");
    EXPECT_EQ(Session().Record()[0].answer, "Ok");
    EXPECT_TRUE(Session().Failures().empty());
}

TEST_F(VordLibDriverLibrary, EveryOperationIsExportedUnderItsName) {
    for (const char* name :
         {"KADGetToolDescription", "KADExecuteTool", "KADRequestData", "KADSetData", "KADXObjEdit",
          "KADXObjLoad", "KADXObjDel", "KADSetCommandFunc", "KADImportTimObjs", "KADDoCalc"}) {
        EXPECT_NE(dlsym(library_, name), nullptr) << name;
    }
    using RequestDataFn = std::int32_t (*)();
    auto requestData = reinterpret_cast<RequestDataFn>(dlsym(library_, "KADRequestData"));
    Session().AnswerMsg(MsgResult::Ok);
    EXPECT_EQ(requestData(), 7);
    ASSERT_EQ(Session().Record().size(), 1u);
    EXPECT_EQ(Session().Record()[0].text, "KADRequestData");
}

TEST_F(VordLibDriverLibrary, AQuestionNoScriptAnswersFailsTheCallWithItsText) {
    using RequestDataFn = std::int32_t (*)();
    auto requestData = reinterpret_cast<RequestDataFn>(dlsym(library_, "KADRequestData"));
    EXPECT_EQ(requestData(), 7); // the box gets its default answer
    ASSERT_EQ(Session().Failures().size(), 1u);
    EXPECT_NE(Session().Failures()[0].find("KADRequestData"), std::string::npos);
}

TEST_F(VordLibDriverLibrary, TheLibrarysUiIsItsOwnAndNotThisProgramsOne) {
    // Nothing is installed in this program: its own questions fail at once, while the
    // library's root installed the scripted side in the library.
    morvi::ResetUi();
    EXPECT_THROW(morvi::Ui().MsgBox("?", morvi::MsgButtons::Ok, ""), morvi::UnansweredQuestion);
    setCommand_(nullptr); // no host: the record is refused
    Session().AnswerMsg(MsgResult::Ok);
    EXPECT_EQ(execute_(), 1);
    EXPECT_EQ(Session().Record().size(), 1u);
}

} // namespace
