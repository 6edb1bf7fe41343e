/*
 * Tests OmgaExport, which groups the print table's rows by model and by the d2 and d3 pair. For
 * each group it writes a numbered saw program and a text mirror of it into a chosen folder, then
 * ends with a summary box. Groups are numbered 1, 2 and so on in the order model, d2, d3 across
 * the whole run. Names take five characters of the solution name, so ABC gives ABC___1.pgm and
 * ABC___1.pgm.txt. Each summary line holds the model, d2 x d3 and the file name, ended by a
 * carriage return, with a failure reason appended when that group could not be written. One
 * failure does not stop the others, and the folder is stored once confirmed.
 */
#include "analysis/outputs/OmgaExport.h"

#include "tests/analysis/outputs/OutputsFixture.h"
#include "tests/support/FolderEntries.h"

#include <functional>
#include <map>

#include <sys/stat.h>

using analysis::kOmgaPathValue;
using analysis::OmgaExport;
using analysis::ReportHeader;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::ScriptedBox;

namespace {

class OmgaExportTest : public OutputsTest {
protected:
    // Saw() is created up front so the confirmed folder already exists.
    OmgaExportTest() { std::filesystem::create_directories(Saw()); }
    std::filesystem::path Saw() const { return Main() / "saw"; }
    std::vector<std::string> Files() const { return FilesIn(Saw()); }
    // Names are sorted so that comparisons do not depend on directory order.
    static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The last record is the summary box in every run that reaches it.
    const ScriptedBox& Summary() { return Ui().Record().back(); }

    // Two models with two valid pairs each, a pair of thickness 0 and a row without a model;
    // added out of order, so that the numbering follows model, d2, d3.
    void AddModels() {
        AddRow({3, 1},
               {{"model", "ΜΟΝΤΕΛΟ Β"}, {"d1", "50"}, {"d2", "40"}, {"d3", "1.8"}, {"posot", "1"}});
        AddRow({2, 1},
               {{"model", "ΜΟΝΤΕΛΟ Α"}, {"d1", "72"}, {"d2", "58"}, {"d3", "1.8"}, {"posot", "2"}});
        // A d2 of 0 forms no group, so this row appears in no file and no summary line.
        AddRow({2, 2},
               {{"model", "ΜΟΝΤΕΛΟ Α"}, {"d1", "60"}, {"d2", "0"}, {"d3", "1.8"}, {"posot", "1"}});
        AddRow({2, 3},
               {{"model", "ΜΟΝΤΕΛΟ Α"}, {"d1", "30"}, {"d2", "45"}, {"d3", "1.8"}, {"posot", "4"}});
        // Tree key {1,1} sorts before {2,1}, so this row becomes the first item in file 2.
        AddRow(
            {1, 1},
            {{"model", "ΜΟΝΤΕΛΟ Α"}, {"d1", "60,5"}, {"d2", "58"}, {"d3", "1.8"}, {"posot", "3"}});
        AddRow({4, 1},
               {{"model", "ΜΟΝΤΕΛΟ Β"}, {"d1", "50"}, {"d2", "40"}, {"d3", "2.5"}, {"posot", "1"}});
        // A row with no model is left out of every group.
        AddRow({5, 1}, {{"d1", "50"}, {"d2", "40"}, {"d3", "2.5"}, {"posot", "1"}});
    }
    static constexpr const char* kSummary = "ΜΟΝΤΕΛΟ Α\t45 x 1.8\tABC___1.pgm\r"
                                            "ΜΟΝΤΕΛΟ Α\t58 x 1.8\tABC___2.pgm\r"
                                            "ΜΟΝΤΕΛΟ Β\t40 x 1.8\tABC___3.pgm\r"
                                            "ΜΟΝΤΕΛΟ Β\t40 x 2.5\tABC___4.pgm\r";
};

TEST_F(OmgaExportTest, NumbersOneFilePerModelAndPairAcrossTheRun) {
    AddModels();
    ConfirmFolder(Saw().string());
    Ui().AnswerMsg(MsgResult::Ok); // the summary
    OmgaExport();

    EXPECT_EQ(Files(), (std::vector<std::string>{
                           "ABC___1.pgm", "ABC___1.pgm.txt", "ABC___2.pgm", "ABC___2.pgm.txt",
                           "ABC___3.pgm", "ABC___3.pgm.txt", "ABC___4.pgm", "ABC___4.pgm.txt"}));
    // Pair (58, 1.8) of model Α holds two rows, in tree order: 60,5 then 72.
    const std::string two = ReadBytes(Saw() / "ABC___2.pgm");
    // The header, cross-section and quality records take 156 bytes, followed by 34 bytes per item,
    // and this file holds two items.
    ASSERT_EQ(two.size(), 156U + 2 * 34);
    // Item lengths start 6 bytes into each item record. At 162, 0x17A2 is 6050, which is 60,5 in
    // tenths of a millimetre. At 156+34+6 = 196, 0x1C20 is 7200, which is 72.
    EXPECT_EQ(two.substr(162, 4), std::string("\x00\x00\x17\xA2", 4));
    EXPECT_EQ(two.substr(196, 4), std::string("\x00\x00\x1C\x20", 4));
    // The mirror gives the same length in millimetres, 605.
    EXPECT_NE(ReadBytes(Saw() / "ABC___2.pgm.txt").find("Item Length: 605 \r\nItem Qnt: 3 \r\n"),
              std::string::npos);

    EXPECT_EQ(Summary().title, "Files Exported");
    EXPECT_EQ(Summary().buttons, MsgButtons::Ok);
    // The summary box has only an Ok button and no icon.
    EXPECT_EQ(Summary().icon, MsgIcon::None);
    EXPECT_EQ(Summary().text, kSummary);
    // The confirmed folder is stored under kOmgaPathValue.
    EXPECT_EQ(Setting(kOmgaPathValue), Saw().string());
    EXPECT_TRUE(Ui().Failures().empty()) << testing::PrintToString(Ui().Failures());
}

TEST_F(OmgaExportTest, OnFirstUseTheChooserOffersTheLibrarysFolderAndTheProgramsGoThere) {
    AddModels();
    // Nothing is remembered: the chooser opens on the library's folder (checked on a cancel, so
    // that no confirmation ever meets another starting folder).
    Ui().AnswerDialog({"OutputFolderChooser", "CANCEL", {}});
    OmgaExport();
    // The chooser opened on the library's folder, read from the Label2 value it recorded.
    ASSERT_EQ(Dialogs().Record().back().values.at("Label2"), Library().string());

    Ui().AnswerDialog({"OutputFolderChooser", "OK", {}}); // confirmed as it opened
    Ui().AnswerMsg(MsgResult::Ok);                        // the summary
    OmgaExport();
    // The files go into the library's folder, and that folder is stored.
    EXPECT_EQ(FilesIn(Library()),
              (std::vector<std::string>{"ABC___1.pgm", "ABC___1.pgm.txt", "ABC___2.pgm",
                                        "ABC___2.pgm.txt", "ABC___3.pgm", "ABC___3.pgm.txt",
                                        "ABC___4.pgm", "ABC___4.pgm.txt"}));
    EXPECT_EQ(Summary().text, kSummary);
    EXPECT_EQ(Setting(kOmgaPathValue), Library().string());
    EXPECT_TRUE(Ui().Failures().empty()) << testing::PrintToString(Ui().Failures());
}

TEST_F(OmgaExportTest, AnEmptyPrintTableStillStoresTheFolderAndShowsAnEmptySummary) {
    ConfirmFolder(Saw().string());
    // Even with no rows, the chooser runs, the folder is stored and an empty summary is shown.
    OmgaExport();
    EXPECT_EQ(Setting(kOmgaPathValue), Saw().string());
    EXPECT_EQ(Summary().text, "");
    EXPECT_TRUE(Files().empty());
}

TEST_F(OmgaExportTest, CancelInTheFolderChooserWritesAndStoresNothing) {
    AddModels();
    SetSetting(kOmgaPathValue, Saw().string());
    Ui().AnswerDialog({"OutputFolderChooser", "CANCEL", {}});
    OmgaExport();
    // Only the chooser dialog is recorded, because the cancel ends the run before any summary.
    EXPECT_EQ(Ui().Record().size(), 1U); // no summary
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Setting(kOmgaPathValue), Saw().string());
}

TEST_F(OmgaExportTest, AnExistingSawProgramIsReplacedOnlyOnYes) {
    AddModels();
    WriteBytes(Saw() / "ABC___1.pgm", "old 1");
    WriteBytes(Saw() / "ABC___1.pgm.txt", "old mirror 1");
    WriteBytes(Saw() / "ABC___2.pgm", "old 2");
    WriteBytes(Saw() / "ABC___2.pgm.txt", "old mirror 2");
    WriteBytes(Saw() / "ABC___3.pgm.txt", "a mirror without its program");
    WriteBytes(Saw() / "ABC___4.pgm", "old 4");
    ConfirmFolder(Saw().string());
    // Questions come only for programs that already exist, which are files 1, 2 and 4. File 3 has
    // only a mirror, so it is written without asking.
    Ui().AnswerMsg(MsgResult::No);     // file 1
    Ui().AnswerMsg(MsgResult::Yes);    // file 2
    Ui().AnswerMsg(MsgResult::Cancel); // file 4: does not end the run
    OmgaExport();

    const std::vector<ScriptedBox>& boxes = Ui().Record();
    // The records are the chooser, three questions and the summary.
    ASSERT_EQ(boxes.size(), 5U);
    const std::string first = Saw().string() + "/ABC___1.pgm"; // one kind of separator
    EXPECT_EQ(boxes[1].text, "Το αρχείο '" + first + "' υπάρχει\rΝα αντικατασταθεί;");
    EXPECT_EQ(boxes[1].title, "Εξαγωγή αρχείου");
    EXPECT_EQ(boxes[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(boxes[1].icon, MsgIcon::Critical);
    // No keeps both the program and its mirror.
    EXPECT_EQ(ReadBytes(Saw() / "ABC___1.pgm"), "old 1");
    EXPECT_EQ(ReadBytes(Saw() / "ABC___1.pgm.txt"), "old mirror 1");
    // Yes replaces both files of pair 2.
    EXPECT_EQ(ReadBytes(Saw() / "ABC___2.pgm").size(), 156U + 2 * 34);
    EXPECT_NE(ReadBytes(Saw() / "ABC___2.pgm.txt"), "old mirror 2");
    // 190 bytes is 156 plus one item.
    EXPECT_EQ(ReadBytes(Saw() / "ABC___3.pgm").size(), 190U);
    EXPECT_NE(ReadBytes(Saw() / "ABC___3.pgm.txt"), "a mirror without its program");
    // Cancel skips only file 4, and the run goes on to the summary.
    EXPECT_EQ(ReadBytes(Saw() / "ABC___4.pgm"), "old 4");
    EXPECT_EQ(Summary().text, kSummary); // every name listed
}

TEST_F(OmgaExportTest, AFileThatCannotBeMadeIsMarkedFailedAndTheOthersAreWritten) {
    AddRow({1, 1}, {{"model", "Α"}, {"d1", "10"}, {"d2", "40"}, {"d3", "1.8"}, {"posot", "2"}});
    AddRow({1, 2}, {{"model", "Α"},
                    {"d1", "10"},
                    {"d2", "40"},
                    {"d3", "1.8"},
                    {"descr", "ΠΛΑΤΗ"},
                    {"posot", "40000"}});
    AddRow({2, 1}, {{"model", "Β"}, {"d1", "10"}, {"d2", "40"}, {"d3", "1.8"}, {"posot", "2"}});
    ConfirmFolder(Saw().string());
    OmgaExport();
    // Both Α rows form one group, and its second row's quantity of 40000 does not fit, so nothing
    // of file 1 is written. The failed group still takes number 1, so Β's files are numbered 2.
    EXPECT_EQ(Files(), (std::vector<std::string>{"ABC___2.pgm", "ABC___2.pgm.txt"}));
    // The failure text follows the name after a tab: row 2 of its group, its description, and the
    // reason given by WriteSawProgram.
    EXPECT_EQ(Summary().text,
              "Α\t40 x 1.8\tABC___1.pgm\tΑΠΕΤΥΧΕ: γραμμή 2 (ΠΛΑΤΗ): η ποσότητα 40000 δεν χωρά "
              "στο πεδίο των 16 bit\r"
              "Β\t40 x 1.8\tABC___2.pgm\r");
}

TEST_F(OmgaExportTest, AProtectedMirrorKeepsTheProgramItBelongsTo) {
    AddRow({1, 1}, {{"model", "Α"}, {"d1", "10"}, {"d2", "40"}, {"d3", "1.8"}, {"posot", "2"}});
    WriteBytes(Saw() / "ABC___1.pgm", "old program");
    WriteBytes(Saw() / "ABC___1.pgm.txt", "old mirror");
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(Saw() / "ABC___1.pgm.txt", readOnly);
    ConfirmFolder(Saw().string());
    OmgaExport();
    // A read-only mirror fails the pair before the replace question is asked. The program keeps
    // its old bytes and the mirror keeps its mode.
    EXPECT_EQ(Ui().Record().size(), 2U); // no question, only the summary after the chooser
    EXPECT_EQ(ReadBytes(Saw() / "ABC___1.pgm"), "old program");
    EXPECT_EQ(ReadBytes(Saw() / "ABC___1.pgm.txt"), "old mirror");
    EXPECT_EQ(std::filesystem::status(Saw() / "ABC___1.pgm.txt").permissions() & perms::all,
              readOnly);
    EXPECT_EQ(Files(), (std::vector<std::string>{"ABC___1.pgm", "ABC___1.pgm.txt"}));
    EXPECT_EQ(Summary().text, "Α\t40 x 1.8\tABC___1.pgm\tΑΠΕΤΥΧΕ: ABC___1.pgm.txt: το αρχείο "
                              "είναι μόνο για ανάγνωση\r");
}

TEST_F(OmgaExportTest, FilesThatCannotBeWrittenFailEachAndNothingLandsElsewhere) {
    AddModels();
    // Folders stand where the four saw programs would go, so no program can take its name.
    for (int file = 1; file <= 4; ++file)
        std::filesystem::create_directories(Saw() / ("ABC___" + std::to_string(file) + ".pgm"));
    ConfirmFolder(Saw().string());
    OmgaExport();
    // No question is asked for a name taken by a folder.
    EXPECT_EQ(Ui().Record().size(), 2U); // no question, only the summary after the chooser
    const std::string summary = Summary().text;
    // There are four summary lines, and each must carry the failure marker.
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\r'), 4);
    std::size_t failed = 0;
    for (std::size_t at = 0; (at = summary.find("\tΑΠΕΤΥΧΕ: ", at)) != std::string::npos; ++at)
        ++failed;
    EXPECT_EQ(failed, 4U) << summary;
    // Nothing falls back into the library's folder or the current folder.
    EXPECT_TRUE(std::filesystem::is_empty(Library()));
    EXPECT_TRUE(std::filesystem::is_empty(Current()));
    EXPECT_EQ(Files(), (std::vector<std::string>{"ABC___1.pgm", "ABC___2.pgm", "ABC___3.pgm",
                                                 "ABC___4.pgm"}));
    // The folder is still stored even though every pair failed.
    EXPECT_EQ(Setting(kOmgaPathValue), Saw().string());
}

// Only a saw program that is a plain file, or the plain file a link leads to, is asked whether
// to be replaced; a pair whose program or mirror name holds anything else fails at once, named
// in the summary with the reason, and nothing in the folder changes.
TEST_F(OmgaExportTest, OnlyAnExistingPlainProgramIsAskedAboutAndAnythingElseFailsAtOnce) {
    AddRow({1, 1}, {{"model", "Α"}, {"d1", "10"}, {"d2", "40"}, {"d3", "1.8"}, {"posot", "2"}});
    // Each case rebuilds Saw() from scratch and places one kind of entry at the program's name.
    const std::filesystem::path program = Saw() / "ABC___1.pgm";
    const std::string asked = "Το αρχείο '" + program.string() + "' υπάρχει\rΝα αντικατασταθεί;";
    const std::string line = "Α\t40 x 1.8\tABC___1.pgm";
    const std::string notPlain =
        "\tΑΠΕΤΥΧΕ: ABC___1.pgm: στη θέση του υπάρχει φάκελος ή ειδικό αρχείο, όχι απλό αρχείο\r";
    // Builds the failure text for a symbolic link, naming the place it leads to and why that
    // cannot be used.
    const auto linkLeadsTo = [&](const char* target, const char* what) {
        return "\tΑΠΕΤΥΧΕ: ABC___1.pgm: ο συμβολικός σύνδεσμος οδηγεί στο '" +
               (Saw() / target).string() + "', " + what + "\r";
    };
    const struct {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> boxes; // after the chooser
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(program); }, {line + notPlain}},
        {"a link to a folder",
         [&] {
             std::filesystem::create_directory(Saw() / "programs");
             std::filesystem::create_directory_symlink(Saw() / "programs", program);
         },
         {line + linkLeadsTo("programs", "που δεν είναι απλό αρχείο")}},
        {"a link to nothing",
         [&] { std::filesystem::create_symlink(Saw() / "gone.pgm", program); },
         {line + linkLeadsTo("gone.pgm", "που δεν υπάρχει")}},
        {"a pipe", [&] { ::mkfifo(program.c_str(), 0644); }, {line + notPlain}},
        {"a plain program whose mirror's name is a folder",
         [&] {
             WriteBytes(program, "old");
             std::filesystem::create_directory(Saw() / "ABC___1.pgm.txt");
         },
         {line + "\tΑΠΕΤΥΧΕ: ABC___1.pgm.txt: στη θέση του υπάρχει φάκελος ή ειδικό αρχείο, όχι "
                 "απλό αρχείο\r"}},
        {"a plain file", [&] { WriteBytes(program, "old"); }, {asked, line + "\r"}},
        {"a link to a plain file",
         [&] {
             WriteBytes(Saw() / "kept.pgm", "old");
             std::filesystem::create_symlink(Saw() / "kept.pgm", program);
         },
         {asked, line + "\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Saw());
        std::filesystem::create_directories(Saw());
        c.make();
        // The entries are snapshotted before the run, and every case must leave them unchanged.
        // For the question cases this holds because the answer is No.
        const std::map<std::string, std::string> before = FolderEntries(Saw());
        Ui().Clear();
        ConfirmFolder(Saw().string());
        Ui().AnswerMsg(MsgResult::No); // taken only by a question
        OmgaExport();
        const std::vector<std::string> texts = Ui().Texts();
        // The first text is the chooser, so only the rest are compared: either a question and a
        // plain line, or a single failure line.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()), c.boxes);
        EXPECT_EQ(FolderEntries(Saw()), before);
    }
}

TEST_F(OmgaExportTest, OrderNamesWithPathCharactersStayInTheFolder) {
    // Asterisks become underscores in the file name, so the files are named ______1.pgm inside
    // Saw().
    ReportHeader().SolutionName = "***********";
    AddRow({1, 1}, {{"model", "Α"}, {"d1", "10"}, {"d2", "40"}, {"d3", "1.8"}, {"posot", "2"}});
    ConfirmFolder(Saw().string());
    OmgaExport();
    EXPECT_EQ(Files(), (std::vector<std::string>{"______1.pgm", "______1.pgm.txt"}));

    // The backslash becomes '_' and the dots stay, giving .._.. as the five-character prefix of a
    // plain name inside Saw().
    ReportHeader().SolutionName = "..\\..";
    ConfirmFolder(Saw().string());
    OmgaExport();
    EXPECT_TRUE(std::filesystem::exists(Saw() / ".._.._1.pgm"));
}

TEST_F(OmgaExportTest, APrintDatabaseThatCannotBeOpenedIsOneMessageBeforeAnyChoice) {
    // Without the print database, one box naming prndb.mdb is the only record, and no chooser is
    // opened.
    std::filesystem::remove(PrintDb());
    OmgaExport();
    ASSERT_EQ(Ui().Record().size(), 1U);
    EXPECT_NE(Ui().Record()[0].text.find("prndb.mdb"), std::string::npos);
    EXPECT_TRUE(Dialogs().Record().empty());
}

} // namespace
