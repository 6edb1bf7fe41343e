// The headless host's script reader: white space around lines and words as a script file has it
// (tabs, CRLF line ends), and a line that is not exactly a step or an answer refused with its
// number and never run. Steps that need no plug-in are run on a host with no solution open.
#include "host/HostScript.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/FakeHost.h"
#include "platform/session/ScriptedSession.h"

using morvi::Session;

namespace {

struct ScriptRun {
    int status = -1;
    std::string output;
};

class HostScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::FakeHost::Instance().Reset();
        Session().Clear();
    }
    void TearDown() override {
        Session().Clear();
        Session().SetScripted(false);
        host::FakeHost::Instance().Reset();
    }

    ScriptRun Run(const std::string& script) {
        Session().Clear();
        std::istringstream in(script);
        std::ostringstream out;
        ScriptRun run;
        run.status = host::RunHostScript(host_, in, out);
        run.output = out.str();
        return run;
    }

    host::StandInHost host_;
};

TEST_F(HostScriptTest, WhiteSpaceLinesAreSkippedAndCrlfLinesRun) {
    // A line holding only a tab once ran as a step without words.
    for (const char* script : {"\t\n", " \t \r\n", "\r\n", "\t# a note\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(script)));
        const ScriptRun run = Run(script);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output, "all steps passed\n");
    }

    const ScriptRun run = Run("# saved with CRLF line ends\r\n"
                              "accept\toff\r\n"
                              "\tobjects \r\n"
                              "answer msg Ok\r\n");
    EXPECT_EQ(run.output, "> accept␉off\n"
                          "> objects\n"
                          "  (no objects)\n"
                          "not taken: 1 answer(s)\n"
                          "1 step(s) failed\n");
}

TEST_F(HostScriptTest, ALineThatIsNotExactlyAStepOrAnAnswerFailsWithItsNumber) {
    const char* const refused[] = {
        "record 1x",
        "record",
        "record 1 2",
        "record -1",
        "record +1",
        "record 99999999999999999999999",
        "edit",
        "reload one",
        "delete 1 2",
        "objects now",
        "printlist x",
        "parts 1",
        "accept",
        "accept yes",
        "accept on off",
        "tool",
        "calc",
        "Objects",
        "objectsX",
        "objects \"",
        "answerX msg Ok",
        "answer",
        "answer msg",
        "answer msg Ok now",
        "answer msg Fine",
        "answer box Ok",
        "answer dialog",
        "answer dialog Brimo_ChooseDoorType Rows",
        "answer dialog Brimo_ChooseDoorType Rows=\"1 60",
    };
    for (const char* line : refused) {
        SCOPED_TRACE(line);
        const ScriptRun run = Run(std::string("accept on\n") + line + "\n");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_EQ(run.output.rfind("> accept on\nline 2: ", 0), 0U) << run.output;
        EXPECT_EQ(run.output.find("\n> ", 1), std::string::npos) << run.output;
        EXPECT_EQ(Session().Pending(), 0U);
    }
}

TEST_F(HostScriptTest, EveryStepAndAnswerAsWrittenIsTaken) {
    const char* const steps[] = {
        "objects",
        "printlist",
        "parts",
        "accept on",
        "accept off",
        "record 1",
        "edit 1",
        "reload 02",
        "delete 3",
        "tool ZOR - Brimo 25mm",
        "calc VordLibDriver",
    };
    for (const char* line : steps) {
        SCOPED_TRACE(line);
        const ScriptRun run = Run(std::string(line) + "\n");
        EXPECT_EQ(run.output.rfind(std::string("> ") + line + "\n", 0), 0U) << run.output;
        EXPECT_EQ(run.output.find("line 1:"), std::string::npos) << run.output;
    }

    // Answers are queued with their words as written: a dialog's values go to the dialog
    // unchanged, an input's text is taken whole.
    const ScriptRun run =
        Run("answer msg Yes\n"
            "answer input  C:\\out\\\"list\".txt \n"
            "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"2 100 MDF ΑΡ;1 50\" Height=260\n");
    EXPECT_EQ(run.output.find("line "), std::string::npos) << run.output;
    EXPECT_EQ(Session().Pending(), 3U);
    EXPECT_EQ(Session().MsgBox("?", morvi::MsgButtons::YesNo, "", morvi::MsgIcon::None),
              morvi::MsgResult::Yes);
    EXPECT_EQ(Session().InputBox("?", "", ""), "C:\\out\\\"list\".txt");
    const auto dialog = Session().TakeDialogAnswer("Brimo_ChooseDoorType");
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->tag, "OK");
    EXPECT_EQ(dialog->values.at("Rows"), "2 100 MDF ΑΡ;1 50");
    EXPECT_EQ(dialog->values.at("Height"), "260");
}

TEST_F(HostScriptTest, TheAnswersBeforeTheFirstStepAnswerTheBoxesOfTheHostsOpening) {
    // As the host opens: a box the script answers, a box it does not; an answer line that
    // cannot be read fails with its number in either go.
    std::istringstream in("# opening\n"
                          "answer msg Ok\n"
                          "answer msg Maybe\n"
                          "objects\n"
                          "answer msg Fine\n");
    host::HostScript script(in);
    std::ostringstream out;
    script.QueueOpeningAnswers(out);
    const std::size_t shown = Session().Record().size();
    EXPECT_EQ(Session().MsgBox("Πρώτο", morvi::MsgButtons::Ok, "", morvi::MsgIcon::None),
              morvi::MsgResult::Ok);
    EXPECT_EQ(Session().MsgBox("Δεύτερο", morvi::MsgButtons::Ok, "", morvi::MsgIcon::None),
              morvi::MsgResult::Ok);
    script.ReportOpening(shown, out);
    EXPECT_EQ(script.Run(host_, out), 1);
    EXPECT_EQ(out.str(), "line 3: no such button: Maybe\n"
                         "  message \"Πρώτο\" -> Ok\n"
                         "  message \"Δεύτερο\" -> Ok\n"
                         "  FAILED: no answer queued for the message box \"Δεύτερο\"\n"
                         "> objects\n"
                         "  (no objects)\n"
                         "line 5: no such button: Fine\n"
                         "3 step(s) failed\n");
}

TEST_F(HostScriptTest, EachBoxIsOneLineOfTheTranscriptWithNoControlCharacter) {
    // A message's CR once reached the output raw: in a terminal its second sentence overwrote
    // its first. Line breaks of every form are marked, other control characters pictured.
    std::istringstream in("answer msg Yes\n"
                          "answer input x\tz\x01\n"
                          "accept\ton\n");
    host::HostScript script(in);
    std::ostringstream out;
    script.QueueOpeningAnswers(out);
    EXPECT_EQ(Session().MsgBox("Βρέθηκαν αλλαγές.\rΘέλετε;\nΝαι\r\nΌχι\tτέλος\x1b[2J",
                               morvi::MsgButtons::YesNo, "Τίτλος\r2", morvi::MsgIcon::None),
              morvi::MsgResult::Yes);
    EXPECT_EQ(Session().InputBox("Όνομα\x7f", "", ""), "x\tz\x01");
    Session().MsgBox("Χωρίς\xC2\x85απάντηση\xC2\x9B\xE2\x80\xA8τέλος", morvi::MsgButtons::Ok, "",
                     morvi::MsgIcon::None);
    script.ReportOpening(0, out);
    EXPECT_EQ(script.Run(host_, out), 1);

    const std::string transcript = out.str();
    EXPECT_EQ(
        transcript,
        "  message \"Βρέθηκαν αλλαγές. ⏎ Θέλετε; ⏎ Ναι ⏎ Όχι␉τέλος␛[2J\" [Τίτλος ⏎ 2] -> Yes\n"
        "  input \"Όνομα␡\" -> \"x␉z␁\"\n"
        "  message \"Χωρίς ⏎ απάντηση<U+009B> ⏎ τέλος\" -> Ok\n"
        "  FAILED: no answer queued for the message box \"Χωρίς ⏎ απάντηση<U+009B> ⏎ "
        "τέλος\"\n"
        "> accept␉on\n"
        "1 step(s) failed\n");
    for (std::size_t at = 0; at < transcript.size(); ++at) {
        const auto c = static_cast<unsigned char>(transcript[at]);
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7F)) << "a control character at " << at;
    }
}

} // namespace
