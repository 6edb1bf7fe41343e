/*
 * Tests CutRiteLine and CutRiteExport. CutRiteLine turns one print row into a comma-separated line
 * in millimetres. CutRiteExport walks the print table, asks for a folder through the output-folder
 * chooser, then asks for a file name with the remembered one offered, and writes all lines in code
 * page 1253 with CRLF endings. When the file exists it asks whether to append (Yes) or replace
 * (No). Cancel at any step writes nothing, and the file name is stored only once the file has been
 * written.
 */
#include "analysis/outputs/CutRiteExport.h"

#include "platform/text/CodePage.h"
#include "tests/analysis/outputs/OutputsFixture.h"

using analysis::CutRiteExport;
using analysis::CutRiteLine;
using analysis::kCutRiteFilenameValue;
using analysis::kCutRitePathValue;
using analysis::OptionalText;
using analysis::PrintRow;
using morvi::MsgResult;
using morvi::RegHive;
using morvi::ResetNumberSettings;
using morvi::ScriptedBox;
using morvi::ScriptedBoxKind;
using morvi::Utf8ToCp1253;

namespace {

TEST(CutRiteLine, WritesMillimetresWithAPointAndSkipsRowsWithoutASize) {
    // With the number settings reset, both a comma and a point are read as the decimal mark, and
    // the output always uses a point.
    ResetNumberSettings();
    const auto line = [](OptionalText descr, OptionalText d1, OptionalText d2, OptionalText posot) {
        PrintRow row;
        row.descr = std::move(descr);
        row.d1 = std::move(d1);
        row.d2 = std::move(d2);
        row.posot = std::move(posot);
        return CutRiteLine("ABC", row);
    };
    // Each size is multiplied by ten: 60 gives 600 and 45,5 gives 455. Likewise 60.25 gives 602.5,
    // and the blanks around 45.55 are ignored, giving 455.5.
    EXPECT_EQ(line("P1", "60", "45,5", "2"), "ABC,P1,600,455,2");
    EXPECT_EQ(line("P1", "60.25", "  45.55 ", "2"), "ABC,P1,602.5,455.5,2");
    // An empty or unreadable size counts as 0, and a missing description or quantity leaves an
    // empty field. The quantity is copied exactly as typed, blanks included.
    EXPECT_EQ(line(std::nullopt, "", "x", std::nullopt), "ABC,,0,0,"); // empty texts read 0
    // A description holding a comma or a quote is wrapped in quotes, with each inner quote
    // doubled.
    EXPECT_EQ(line("ΡΑΦΙ, 2\"", "1", "1", "     3"), "ABC,\"ΡΑΦΙ, 2\"\"\",10,10,     3");
    // Only a size that is absent altogether drops the row.
    EXPECT_EQ(line("P1", std::nullopt, "45", "2"), std::nullopt); // no value at all
    EXPECT_EQ(line("P1", "60", std::nullopt, "2"), std::nullopt);
}

class CutRiteExportTest : public OutputsTest {
protected:
    // Drive C is mapped to a folder under the test root, so C:\Cut\export.txt lands in File().
    CutRiteExportTest() {
        TestRegistry::Set("Software\\Quellmar\\Morvi7\\Drives", "C", Drive().string(),
                          RegHive::LocalMachine);
        std::filesystem::create_directories(Drive() / "Cut");
    }
    std::filesystem::path Drive() const { return Main() / "drive-c"; }
    std::filesystem::path File() const { return Drive() / "Cut" / "export.txt"; }

    // Rows are keyed by their place in the tree. The second row lacks d2 and yields no line, so
    // kLines holds two lines in tree order.
    void AddRows() {
        AddRow({2, 1}, {{"descr", "P1"}, {"d1", "60"}, {"d2", "45,5"}, {"posot", "2"}});
        AddRow({2, 1, 3}, {{"descr", "NO WIDTH"}, {"d1", "60"}, {"posot", "1"}});
        AddRow({3, 2}, {{"descr", "ΠΛΑΪΝΟ"}, {"d1", "72"}, {"d2", "58"}, {"posot", "1"}});
    }
    static constexpr const char* kLines = "ABC,P1,600,455,2\r\nABC,ΠΛΑΪΝΟ,720,580,1\r\n";
};

TEST_F(CutRiteExportTest, WritesIntoTheChosenFolderUnderTheRememberedName) {
    AddRows();
    ConfirmFolder("C:\\Cut");
    Ui().AnswerInput("export.txt");
    CutRiteExport();

    // There are two records: the folder chooser, then the input box for the name.
    ASSERT_EQ(Ui().Record().size(), 2U);
    const ScriptedBox& input = Ui().Record()[1];
    EXPECT_EQ(input.text, "Αρχείο εξαγωγής");
    EXPECT_EQ(input.title, "Εξαγωγή αρχείου");
    // No name has been stored in this test, and export.txt is offered.
    EXPECT_EQ(input.defaultText, "export.txt");
    // Greek text in the output is compared after conversion to code page 1253.
    EXPECT_EQ(ReadBytes(File()), Utf8ToCp1253(kLines));
    EXPECT_EQ(Setting(kCutRitePathValue), "C:\\Cut");
    EXPECT_EQ(Setting(kCutRiteFilenameValue), "export.txt");
    EXPECT_TRUE(Ui().Failures().empty());
}

TEST_F(CutRiteExportTest, OnFirstUseTheChooserOffersTheLibrarysFolderAndTheFileGoesThere) {
    AddRows();
    // Nothing is remembered: the chooser opens on the library's folder (checked on a cancel, so
    // that no confirmation ever meets another starting folder).
    Ui().AnswerDialog({"OutputFolderChooser", "CANCEL", {}});
    // This first run is cancelled in the chooser, only to see which folder it opened on.
    CutRiteExport();
    ASSERT_EQ(Dialogs().Record().back().values.at("Label2"), Library().string());

    // OK with no values confirms the folder the chooser opened on, which is the library's folder,
    // and that folder is then stored.
    Ui().AnswerDialog({"OutputFolderChooser", "OK", {}}); // confirmed as it opened
    Ui().AnswerInput("export.txt");
    CutRiteExport();
    EXPECT_EQ(ReadBytes(Library() / "export.txt"), Utf8ToCp1253(kLines));
    EXPECT_EQ(Setting(kCutRitePathValue), Library().string());
    EXPECT_EQ(Setting(kCutRiteFilenameValue), "export.txt");
    EXPECT_TRUE(Ui().Failures().empty()) << testing::PrintToString(Ui().Failures());
}

TEST_F(CutRiteExportTest, TheNameOfferedIsTheOneRemembered) {
    AddRows();
    SetSetting(kCutRiteFilenameValue, "cut.csv");
    // A trailing separator on the folder still places the file directly in Cut.
    ConfirmFolder("C:\\Cut\\");
    Ui().AnswerInput("cut2.csv");
    CutRiteExport();
    EXPECT_EQ(Ui().Record()[1].defaultText, "cut.csv");
    EXPECT_EQ(ReadBytes(Drive() / "Cut" / "cut2.csv"), Utf8ToCp1253(kLines));
    EXPECT_EQ(Setting(kCutRiteFilenameValue), "cut2.csv");
}

TEST_F(CutRiteExportTest, AnEmptyPrintTableAsksNothing) {
    // With no rows, neither the chooser nor any box is shown.
    CutRiteExport();
    EXPECT_TRUE(Ui().Record().empty());
    EXPECT_TRUE(Dialogs().Record().empty());
}

TEST_F(CutRiteExportTest, EachCancelChangesNoFileAndNoSetting) {
    AddRows();
    WriteBytes(File(), "old\r\n");
    SetSetting(kCutRitePathValue, "C:\\Cut");

    Ui().AnswerDialog({"OutputFolderChooser", "CANCEL", {}});
    CutRiteExport(); // cancel in the folder chooser: no name asked
    // After a cancel in the chooser, the dialog itself is the only record.
    ASSERT_EQ(Ui().Record().size(), 1U);
    EXPECT_EQ(Ui().Record()[0].kind, ScriptedBoxKind::Dialog);

    ConfirmFolder("C:\\Cut");
    Ui().AnswerInput(""); // an empty answer is the input box's cancel
    CutRiteExport();

    ConfirmFolder("C:\\Cut");
    Ui().AnswerInput("export.txt");
    // The third run reaches the existing-file question and cancels it, so the file keeps its old
    // bytes.
    Ui().AnswerMsg(MsgResult::Cancel);
    CutRiteExport();

    EXPECT_EQ(ReadBytes(File()), "old\r\n");
    EXPECT_EQ(Setting(kCutRitePathValue), "C:\\Cut");
    // The name typed in the third run is not stored, since nothing was written.
    EXPECT_EQ(Setting(kCutRiteFilenameValue), "<missing>");
    EXPECT_TRUE(Ui().Failures().empty());
    // No answer is left pending, so every queued answer was used and each run stopped exactly
    // where expected.
    EXPECT_EQ(Ui().Pending(), 0U);
}

TEST_F(CutRiteExportTest, YesAppendsAndNoReplaces) {
    AddRows();
    // The file is reset to its old bytes before each answer. Yes keeps those bytes and adds the
    // lines after them; No replaces them.
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        WriteBytes(File(), "old\r\n");
        ConfirmFolder("C:\\Cut");
        Ui().AnswerInput("export.txt");
        Ui().AnswerMsg(answer);
        CutRiteExport();
        EXPECT_EQ(Ui().Record().back().text,
                  "Το αρχείο 'C:\\Cut\\export.txt' υπάρχει\rΝα προσθεθούν τα δεδομένα στο τέλος "
                  "του αρχείου;");
        EXPECT_EQ(ReadBytes(File()),
                  (answer == MsgResult::Yes ? "old\r\n" : "") + Utf8ToCp1253(kLines));
    }
}

TEST_F(CutRiteExportTest, ANameWithAFolderPartIsRefused) {
    AddRows();
    // A parent step, either kind of separator, or a drive prefix each count as a folder part.
    for (const char* name : {"..\\x.txt", "sub/x.txt", "d:x.txt", ".."}) {
        Ui().Clear();
        ConfirmFolder("C:\\Cut");
        Ui().AnswerInput(name);
        CutRiteExport();
        // There are three records: the chooser, the input box, then the refusal.
        ASSERT_EQ(Ui().Record().size(), 3U) << name;
        EXPECT_EQ(Ui().Record()[2].text,
                  std::string("Το όνομα αρχείου '") + name + "' δεν πρέπει να περιέχει φάκελο.");
        EXPECT_EQ(Setting(kCutRiteFilenameValue), "<missing>");
    }
    // Nothing was written, neither in Cut nor one level above it.
    EXPECT_TRUE(std::filesystem::is_empty(Drive() / "Cut"));
    EXPECT_FALSE(std::filesystem::exists(Drive() / "x.txt"));
}

} // namespace
