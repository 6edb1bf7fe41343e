// What fails morvi-host's headless run: objects the host could not keep after a step, an answer
// a wardrobe or analysis dialog cannot take (a tag, control or value it does not have), named by
// its line, and a calculation on a plug-in that has none. The answers the dialogs do have still
// pass.
#include "tests/host/program/MorviHostTest.h"

#include "host/FakeHost.h"
#include "host/SolutionObjects.h"
#include "tests/host/RefusingSolution.h"

namespace {

const char* const kDoorDialog =
    "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Height=280\n";
const char* const kEditor = "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n";
const char* const kTool = "tool ZOR - Brimo 25mm\n";

// The script with its line n (from 1) written anew.
std::string WithLine(const std::string& script, std::size_t n, const std::string& line) {
    std::istringstream lines(script);
    std::string written;
    std::size_t number = 0;
    for (std::string each; std::getline(lines, each);)
        written += (++number == n ? line : each) + "\n";
    return written;
}

// The analysis of the demo kitchen (AnalysisScript) with the window left with Cancel: line 1 the
// window, 3 and 4 the structure parameters, 5 the edge tape's colour, 6 to 8 the sub-structures.
std::string Kitchen() {
    return WithLine(
        AnalysisScript(0), 1,
        "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL Toolbar1=DoAnalyze TreeView2=ec52");
}

// The settings opened from the window (line 2 their answer).
std::string Settings() {
    return "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL Toolbar1=Settings\n"
           "answer dialog DefSettings\n"
           "tool Ανάλυση Υλικών\n";
}

// The kitchen's analysis, then the output chooser (line 9 its answer).
std::string Outputs() {
    return WithLine(WithLine(Kitchen(), 1,
                             "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL Toolbar1=DoAnalyze "
                             "TreeView2=ec52 Print=1"),
                    9, "answer dialog VordPrnFrm\ntool Ανάλυση Υλικών");
}

// The kitchen's analysis stored, then offered again (line 11 the answer to the offer).
std::string Older() {
    return AnalysisScript(0) +
           "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL Toolbar1=DoAnalyze\n"
           "answer dialog VordShowOlderAnalysh tag=DOLAST\n"
           "tool Ανάλυση Υλικών\n";
}

// In solution 2, a wardrobe of the newer catalogue beside the older catalogue's kitchen: two
// catalogues to choose from (line 4).
std::string TwoCatalogues() {
    return std::string(kDoorDialog) + kEditor + kTool +
           "answer dialog ChooseCat2Analyse tag=OK\n"
           "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL\n"
           "tool Ανάλυση Υλικών\n";
}

class MorviHostFailures : public MorviHostTest {
protected:
    ~MorviHostFailures() override { host::FakeHost::Instance().Reset(); }

    // How many objects the solution keeps for the next run.
    std::size_t Kept() {
        host::FakeHost& kept = host::FakeHost::Instance();
        kept.Reset();
        std::string error;
        EXPECT_TRUE(host::LoadSolutionObjects(Solution().string(), 1, kept, error)) << error;
        return kept.Objects().size();
    }
};

TEST_F(MorviHostFailures, AStepAfterWhichTheObjectsCouldNotBeKeptFailsTheRun) {
    RefuseKeepingObjects(Solution());
    const HostRun run = RunScript(std::string(kDoorDialog) + kEditor + kTool + "objects\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("> tool ZOR - Brimo 25mm\n"), std::string::npos) << run.output;
    EXPECT_NE(
        run.output.find("  FAILED: the objects could not be kept: " + Solution().string() + ": "),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(kRefusedRow), std::string::npos) << run.output;
    // The step that keeps nothing is not blamed.
    EXPECT_EQ(Count(run.output, "could not be kept"), 1U) << run.output;
    EXPECT_NE(run.output.find("1 step(s) failed\n"), std::string::npos) << run.output;
    EXPECT_EQ(Kept(), 0U);
}

// A stored wardrobe whose record names another catalogue: the reload as the solution opens
// writes the plug-in's catalogue back, and those objects cannot be kept either.
TEST_F(MorviHostFailures, ObjectsTheOpeningCouldNotKeepFailTheRunBeforeTheFirstStep) {
    ASSERT_EQ(RunScript(std::string(kDoorDialog) + kEditor + kTool).status, 0);
    host::FakeHost& kept = host::FakeHost::Instance();
    ASSERT_EQ(Kept(), 1U);
    const host::FakeHostObject stored = kept.Objects().front();
    kept.Reset();
    morvi::HostObjRecord record = stored.record;
    record.SetCatalogueId(9);
    kept.AddObject(record, stored.data);
    std::string error;
    ASSERT_TRUE(host::SaveSolutionObjects(Solution().string(), 1, kept, error)) << error;
    RefuseKeepingObjects(Solution());

    const HostRun run = RunScript("objects\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("Wardrobes reloaded: 1\n"
                              "  FAILED: the objects could not be kept: "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("> objects\n  1. wardrobe "), std::string::npos) << run.output;
    EXPECT_EQ(Count(run.output, "could not be kept"), 1U) << run.output;
}

// Each bad answer fails the run, the FAILED line naming the line of the answer; the rest of the
// script runs as the dialogs' loop takes it.
TEST_F(MorviHostFailures, AnAnswerADialogCannotTakeFailsTheRunNamingItsLine) {
    struct Case {
        std::string script;
        std::string failed; // the FAILED line, whole
    };
    const std::string door = kDoorDialog;
    const std::string doorRefused = "  FAILED: line 1: the answer to Brimo_ChooseDoorType was "
                                    "refused: ";
    const std::string editorRefused = "  FAILED: line 2: the answer to BrimoMainFrm was refused: ";
    const Case cases[] = {
        // A tag the editor never gives goes where any other tag goes: back to the door-openings
        // dialog, whose answer (line 3) is then taken, and the editor again.
        {door + "answer dialog BrimoMainFrm tag=ok ShowDoorsFL=1\n" + door + kEditor + kTool,
         editorRefused + "no tag \"ok\": the dialog's tags are \"OK\", \"BACK\", \"CANCEL\" or "
                         "none\n"},
        {door + "answer dialog BrimoMainFrm tag=OK Foo=1\n" + kTool,
         editorRefused + "no control \"Foo\": the dialog's controls are \"Insert\", "
                         "\"ShowDoorsFL\"\n"},
        {door + "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=7\n" + kTool,
         editorRefused + "ShowDoorsFL \"7\": the button is pressed (1) or not (0)\n"},
        {"answer dialog Brimo_ChooseDoorType tag=ok Rows=\"1 60\"\n" + std::string(kTool),
         doorRefused + "no tag \"ok\": the dialog's tags are \"OK\", \"CANCEL\" or none\n"},
        {"answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Foo=1\n" + std::string(kEditor) +
             kTool,
         doorRefused + "no control \"Foo\": the dialog's controls are \"Length\", \"Height\", "
                       "\"Carcass\", \"Combo1\", \"Rows\"\n"},
        {"answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Carcass=5\n" +
             std::string(kEditor) + kTool,
         doorRefused + "Carcass \"5\": the picker answers 1 to 4 or CANCEL\n"},
        {"answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Combo1=99\n" +
             std::string(kEditor) + kTool,
         doorRefused + "Combo1 \"99\": the list has the positions 0 to "},
        {"calc TALVO25\n", "  FAILED: the plug-in TALVO25 has no calculation\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const HostRun run = RunScript(c.script);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.failed), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("all steps passed"), std::string::npos) << run.output;
    }
}

// Each answer an analysis dialog cannot take fails the run, the FAILED line naming its line: a
// tag, a control or a value (a check box or a button other than 1 or 0) the dialog does not
// have, written in place of a good answer of the script.
TEST_F(MorviHostFailures, AnAnswerAnAnalysisDialogCannotTakeFailsTheRunNamingItsLine) {
    const struct {
        std::string script;
        std::size_t line;
        std::string answer; // written on that line
        std::string why;    // the refusal, as the FAILED line ends
    } cases[] = {
        {Kitchen(), 1,
         "answer dialog Vord_ShowOneObjAnalysh tag=ok Toolbar1=DoAnalyze TreeView2=ec52",
         "no tag \"ok\": the dialog's tags are \"OK\", \"CANCEL\" or none"},
        {Kitchen(), 1,
         "answer dialog Vord_ShowOneObjAnalysh tag=OK Toolbar1=DoAnalyze TreeView2=ec52 Foo=1",
         "no control \"Foo\": the dialog's controls are \"Toolbar1\", \"TreeView2\", \"Print\""},
        {Kitchen(), 1,
         "answer dialog Vord_ShowOneObjAnalysh tag=OK Toolbar1=DoAnalyze TreeView2=ec52 Print=2",
         "Print \"2\": the answer is 1 (yes) or 0 (no)"},
        {Kitchen(), 3, "answer dialog DParamDefineFrm tag=OK",
         "no tag \"OK\": the dialog gives none"},
        {Kitchen(), 3, "answer dialog DParamDefineFrm Foo=1",
         "no control \"Foo\": the dialog's controls are \"Text1\""},
        {Kitchen(), 5, "answer dialog VordChooseNewProdPath tag=CANCEL Tree1=MD0CT0CL2IDX1",
         "no tag \"CANCEL\": the dialog's tags are \"OK\" or none"},
        {Kitchen(), 5, "answer dialog VordChooseNewProdPath tag=OK Tree1=MD0CT0CL2IDX1 Foo=1",
         "no control \"Foo\": the dialog's controls are \"Tree1\", \"Option1\""},
        {Kitchen(), 6, "answer dialog VordSVORDSelection tag=OK Spread1=10",
         "no tag \"OK\": the dialog gives none"},
        {Kitchen(), 6, "answer dialog VordSVORDSelection Spread1=10 Foo=1",
         "no control \"Foo\": the dialog's controls are \"Spread1\", \"Option1\""},
        {Settings(), 2, "answer dialog DefSettings Foo=1",
         "no control \"Foo\": the dialog's controls are \"Text1\", \"Spread1\", \"Command2\""},
        {Outputs(), 9, "answer dialog VordPrnFrm tag=OK", "no tag \"OK\": the dialog gives none"},
        {Outputs(), 9, "answer dialog VordPrnFrm Foo=1",
         "no control \"Foo\": the dialog's controls are \"Clicks\", \"NewPageCheckB\", "
         "\"NewPageCheckC\", \"Pdf\""},
        {Outputs(), 9, "answer dialog VordPrnFrm Clicks=Command7 NewPageCheckB=2",
         "NewPageCheckB \"2\": the answer is 1 (yes) or 0 (no)"},
        {Older(), 11, "answer dialog VordShowOlderAnalysh tag=DOLAST Option1=1",
         "no control \"Option1\": the dialog takes its tag alone"},
        {TwoCatalogues(), 4, "answer dialog ChooseCat2Analyse tag=OK Foo=1",
         "no control \"Foo\": the dialog's controls are \"List1\""},
    };
    for (const auto& c : cases) {
        const std::string script = WithLine(c.script, c.line, c.answer);
        SCOPED_TRACE(script);
        LayOutHost(); // no analysis stored by an earlier case
        const std::string dialog = c.answer.substr(14, c.answer.find(' ', 14) - 14);
        const bool secondSolution = c.answer.find("ChooseCat2Analyse") != std::string::npos;
        const HostRun run = RunScript(script, secondSolution ? "--number 2" : "");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("  FAILED: line " + std::to_string(c.line) + ": the answer to " +
                                  dialog + " was refused: " + c.why + "\n"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("all steps passed"), std::string::npos) << run.output;
    }
}

// A report the chooser's click shows and that cannot be written as PDF into the folder its
// answer names (a file protected from writing, a folder at its name) fails the step, the FAILED
// line naming the viewer, the file and why; what stands at that name is left as it was.
TEST_F(MorviHostFailures, AReportThatCannotBeWrittenAsPdfFailsTheStepNamingTheFile) {
    const std::filesystem::path reports = Host() / "reports";
    const std::filesystem::path pdf = reports / "VordReport01.pdf";
    const struct {
        const char* what;
        bool folder;
    } cases[] = {{"a file protected from writing", false}, {"a folder at its name", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayOutHost();
        std::filesystem::remove_all(reports);
        std::filesystem::create_directories(c.folder ? pdf : reports);
        if (!c.folder) {
            std::ofstream(pdf) << "older report";
            std::filesystem::permissions(pdf, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
        }
        const HostRun run = RunScript(
            WithLine(Outputs(), 9,
                     "answer dialog VordPrnFrm Clicks=Command6 Pdf=\"" + reports.string() + "\""));
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("  dialog VordReport01 -> refused\n"
                                  "  FAILED: VordReport01: " +
                                  pdf.string() + ": "),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("1 step(s) failed\n"), std::string::npos) << run.output;
        if (c.folder)
            EXPECT_TRUE(std::filesystem::is_directory(pdf));
        else
            EXPECT_EQ(ReadFile(pdf), "older report");
    }
}

// The editor's tag "ok" is refused and sends the create back to the door-openings dialog, which
// needs an answer of its own: the wardrobe is made by the answers after it (the dialog keeps the
// first row and adds one more).
TEST_F(MorviHostFailures, AnEditorTagItNeverGivesReturnsToTheDoorDialog) {
    const HostRun run = RunScript(std::string(kDoorDialog) + "answer dialog BrimoMainFrm tag=ok\n" +
                                  kDoorDialog + kEditor + kTool + "objects\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("  dialog Brimo_ChooseDoorType -> OK\n"
                              "  dialog BrimoMainFrm -> ok\n"
                              "  FAILED: line 2: the answer to BrimoMainFrm was refused: no tag "
                              "\"ok\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("  dialog Brimo_ChooseDoorType -> OK\n"
                              "  dialog BrimoMainFrm -> OK\n"
                              "  answer 0\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("1. wardrobe \"BRIMO 25mm 2753 x 1225\""), std::string::npos)
        << run.output;

    // Without that answer the door-openings dialog is cancelled, and so is the wardrobe.
    const HostRun alone =
        RunScript(std::string(kDoorDialog) + "answer dialog BrimoMainFrm tag=ok\n" + kTool);
    EXPECT_EQ(alone.status, 1) << alone.output;
    EXPECT_NE(alone.output.find("  FAILED: no answer queued for the dialog "
                                "\"Brimo_ChooseDoorType\"\n  answer 1\n"),
              std::string::npos)
        << alone.output;
}

// Every tag, control and value the two dialogs have passes: the door-openings dialog's sizes,
// carcass type and colour, its Cancel and its frame; the editor's insertions, its show-doors
// button both ways, Back, Cancel and its frame.
TEST_F(MorviHostFailures, TheAnswersTheDialogsHaveStillPass) {
    const HostRun run = RunScript(
        "answer dialog Brimo_ChooseDoorType tag=OK Length=300 Height=280 Carcass=2 Combo1=0 "
        "Rows=\"1 60\"\n"
        "answer dialog BrimoMainFrm tag=BACK ShowDoorsFL=0\n"
        "answer dialog Brimo_ChooseDoorType tag=OK Carcass=CANCEL Rows=\"8 30\"\n"
        "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1 Insert=\"102 0 1000\"\n" +
        std::string(kTool) + "answer dialog Brimo_ChooseDoorType tag=CANCEL\n" + kTool +
        "answer dialog Brimo_ChooseDoorType\n" + kTool + kDoorDialog +
        "answer dialog BrimoMainFrm tag=CANCEL\n" + kTool + kDoorDialog +
        "answer dialog BrimoMainFrm\n" + kTool + "objects\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("all steps passed\n"), std::string::npos) << run.output;
    EXPECT_EQ(Count(run.output, "  answer 0\n"), 1U) << run.output;
    EXPECT_EQ(Count(run.output, "  answer 1\n"), 4U) << run.output;
    EXPECT_NE(run.output.find("1. wardrobe \"BRIMO 25mm 2753 x 925\""), std::string::npos)
        << run.output;
}

// Every tag, control and value the analysis dialogs have passes: the window's toolbar keys, print
// lists and Print both ways; the settings' profit, Ακύρωση Προεπιλογών both ways, Οκ and Άκυρο
// (Οκ stores the parameter asked once, which is then not asked); a parameter typed; the edge
// tape's colour and frequency; the sub-structure's ticks and frequency; the output chooser's
// reports with and without a page per model; and in solution 2 the catalogue chosen by its id.
TEST_F(MorviHostFailures, TheAnswersTheAnalysisDialogsHaveStillPass) {
    const HostRun run = RunScript(
        "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL Toolbar1=Settings,DoAnalyze "
        "TreeView2=ec52 Print=1\n"
        "answer dialog DefSettings Text1=15 Command2=1\n"
        "answer msg No\n"
        "answer dialog DParamDefineFrm Text1=2\n"
        "answer dialog VordChooseNewProdPath tag=OK Tree1=MD0CT0CL2IDX1 Option1=3\n"
        "answer dialog VordSVORDSelection Spread1=10 Option1=3\n"
        "answer dialog VordSVORDSelection Spread1=111\n"
        "answer dialog VordSVORDSelection Spread1=100\n"
        "answer dialog VordPrnFrm Clicks=Command7,Command8 NewPageCheckB=1 NewPageCheckC=0\n"
        "tool Ανάλυση Υλικών\n"
        "answer dialog Vord_ShowOneObjAnalysh tag=CANCEL Toolbar1=Settings Print=0\n"
        "answer dialog DefSettings tag=CANCEL Command2=0\n"
        "tool Ανάλυση Υλικών\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("all steps passed\n"), std::string::npos) << run.output;
    EXPECT_EQ(Count(run.output, "  dialog VordPrnFrm -> (no tag)\n"), 1U) << run.output;

    const HostRun chosen = RunScript(WithLine(TwoCatalogues(), 4,
                                              "answer dialog ChooseCat2Analyse tag=OK "
                                              "List1=0B7E4D22-19C6-4A0F-8E3B-2D4F6A8C0E12"),
                                     "--number 2");
    EXPECT_EQ(chosen.status, 0) << chosen.output;
    EXPECT_NE(chosen.output.find("all steps passed\n"), std::string::npos) << chosen.output;
}

} // namespace
