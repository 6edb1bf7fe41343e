/*
 * Tests the order-item export, which writes each print-table row as a comma-separated line that
 * starts with the order name, in code page 1253. OrderItemLine is checked on its own for how it
 * writes numbers and quotes texts. OrderItemExport runs inside the OutputsTest fixture. Each test
 * queues its answers with Ui().AnswerInput and Ui().AnswerMsg before the call, then reads the
 * boxes that were shown from Ui().Record() and the bytes that were written from disk. Together the
 * tests cover the name box, the question about an existing file, refusals, failed writes, links
 * and a missing print database.
 */
#include "analysis/outputs/OrderItemExport.h"

#include "platform/text/CodePage.h"
#include "tests/analysis/outputs/OutputsFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderEntries.h"

#include <functional>
#include <map>

#include <sys/stat.h>

using analysis::OptionalText;
using analysis::OrderItemExport;
using analysis::OrderItemLine;
using analysis::PrintRow;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::MsgResultName;
using morvi::ResetNumberSettings;
using morvi::ScriptedBox;
using morvi::ScriptedBoxKind;
using morvi::Utf8ToCp1253;

namespace {

// Each pair assigns one PrintRow member through its member pointer; members that are not named
// keep their default OptionalText, which the cases below treat as no value.
PrintRow Row(std::initializer_list<std::pair<OptionalText PrintRow::*, OptionalText>> texts) {
    PrintRow row;
    for (const auto& [column, value] : texts)
        row.*column = value;
    return row;
}

// Traced from the cases: a number written with "," or "." comes out with a point, blanks around it
// are dropped, and a text that is not a number becomes 0. The fourth case shows this: "  250,25 "
// becomes 250.25, "abc" becomes 0 and "-0,5" becomes -0.5.
TEST(OrderItemLine, WritesNumbersWithAPointAndQuotesTextsThatNeedIt) {
    ResetNumberSettings(); // the system's separator is "," here, as on a Greek system
    const struct {
        PrintRow row;
        const char* line;
    } cases[] = {
        {Row({{&PrintRow::code, "A1"},
              {&PrintRow::descr, "P1"},
              {&PrintRow::d1, "60"},
              {&PrintRow::d2, "45,5"},
              {&PrintRow::d3, "1.8"},
              {&PrintRow::posot, "2"}}),
         "ABC,A1,P1,60,45.5,1.8,2"},
        // No value: empty texts, dimensions 0; posot as stored, blanks and all.
        {Row({{&PrintRow::posot, "     2"}}), "ABC,,,0,0,0,     2"},
        {Row({{&PrintRow::descr, "ΡΑΦΙ, ΛΕΥΚΟ"}, {&PrintRow::code, "say \"x\""}}),
         "ABC,\"say \"\"x\"\"\",\"ΡΑΦΙ, ΛΕΥΚΟ\",0,0,0,"},
        {Row({{&PrintRow::d1, "  250,25 "}, {&PrintRow::d2, "abc"}, {&PrintRow::d3, "-0,5"}}),
         "ABC,,,250.25,0,-0.5,"},
    };
    // The third case shows the quoting rule: a text with a comma is wrapped in quotes, and a text
    // with quotes is wrapped with each inner quote doubled, so say "x" is written as "say ""x""".
    for (const auto& c : cases)
        EXPECT_EQ(OrderItemLine("ABC", c.row), c.line);
    // The order name follows the same quoting rule as the row's texts.
    EXPECT_EQ(OrderItemLine("Α,Β", Row({})), "\"Α,Β\",,,0,0,0,");
}

class OrderItemExportTest : public OutputsTest {
protected:
    void AddTwoRows() {
        // Added out of tree order: the file follows parentkey, parentkey1.., tmpkey.
        AddRow({3, 2}, {{"code", "B2"}, {"descr", "ΠΛΑΪΝΟ"}, {"d1", "72"}, {"posot", "1"}});
        AddRow({2, 1}, {{"code", "A1"},
                        {"descr", "P1"},
                        {"d1", "60"},
                        {"d2", "45,5"},
                        {"d3", "1.8"},
                        {"posot", "2"}});
    }
    std::filesystem::path File() const { return Current() / "order.txt"; }
    // A1 comes first because its parentkey 2 sorts before B2's 3, even though AddTwoRows inserts
    // it second. Every line ends in CRLF, the last one included.
    static constexpr const char* kLines = "ABC,A1,P1,60,45.5,1.8,2\r\nABC,B2,ΠΛΑΪΝΟ,72,0,0,1\r\n";
};

TEST_F(OrderItemExportTest, WritesTheRowsInTreeOrderInCodePage1253) {
    AddTwoRows();
    // The file does not exist yet, so only the name box is expected and the export writes at once
    // without a question.
    Ui().AnswerInput(File().string());
    OrderItemExport();

    ASSERT_EQ(Ui().Record().size(), 1U);
    const ScriptedBox& box = Ui().Record()[0];
    EXPECT_EQ(box.kind, ScriptedBoxKind::Input);
    EXPECT_EQ(box.text, "Αρχείο εξαγωγής");
    EXPECT_EQ(box.title, "Εξαγωγή αρχείου");
    // The suggested name is the library folder joined with "/export.txt", not the current folder.
    EXPECT_EQ(box.defaultText, Library().string() + "/export.txt"); // one kind of separator
    // The expected UTF-8 text is converted to 1253 first, so the Greek description must reach the
    // file as single-byte text.
    EXPECT_EQ(ReadBytes(File()), Utf8ToCp1253(kLines));
}

TEST_F(OrderItemExportTest, AnExistingFileIsAppendedToReplacedOrLeftByTheAnswer) {
    AddTwoRows();
    const struct {
        MsgResult answer;
        std::string contents;
    } cases[] = {
        {MsgResult::Yes, "old\r\n" + Utf8ToCp1253(kLines)},
        {MsgResult::No, Utf8ToCp1253(kLines)},
        {MsgResult::Cancel, "old\r\n"},
    };
    // Each round rewrites the old file and clears the record, so every answer starts from the same
    // "old\r\n". Yes appends, No replaces and Cancel leaves the file as it was.
    for (const auto& c : cases) {
        WriteBytes(File(), "old\r\n");
        Ui().Clear();
        Ui().AnswerInput(File().string());
        Ui().AnswerMsg(c.answer);
        OrderItemExport();
        // The two boxes are the name box and then the question.
        ASSERT_EQ(Ui().Record().size(), 2U);
        const ScriptedBox& question = Ui().Record()[1];
        EXPECT_EQ(question.text, "Το αρχείο '" + File().string() +
                                     "' υπάρχει\rΝα προσθεθούν τα δεδομένα στο τέλος του αρχείου;");
        EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(question.icon, MsgIcon::Critical);
        EXPECT_EQ(question.title, "Εξαγωγή αρχείου");
        EXPECT_EQ(ReadBytes(File()), c.contents) << MsgResultName(c.answer);
    }
}

// With an empty print table the export returns before asking for a name at all.
TEST_F(OrderItemExportTest, NothingIsAskedOrWrittenWithoutRowsOrWithoutAName) {
    OrderItemExport(); // an empty print table
    EXPECT_TRUE(Ui().Record().empty());

    AddTwoRows();
    // An empty name ends the export after its one box, and nothing is created in the current
    // folder.
    Ui().AnswerInput("");
    OrderItemExport();
    EXPECT_EQ(Ui().Record().size(), 1U);
    EXPECT_TRUE(std::filesystem::is_empty(Current()));
    EXPECT_TRUE(Ui().Failures().empty());
}

TEST_F(OrderItemExportTest, ARelativeNameIsTakenInTheCurrentFolder) {
    AddTwoRows();
    // A relative name with a backslash and a capital S is expected to land in the existing
    // lowercase folder sub under the working directory, which the fixture sets to Current().
    Ui().AnswerInput("Sub\\list.csv");
    std::filesystem::create_directories(Current() / "sub");
    OrderItemExport();
    EXPECT_EQ(ReadBytes(Current() / "sub" / "list.csv"), Utf8ToCp1253(kLines));
}

TEST_F(OrderItemExportTest, AFailedWriteIsOneMessageAndLeavesTheEarlierFile) {
    AddTwoRows();
    const std::string earlier(20, 'x');
    WriteBytes(File(), earlier);
    Ui().AnswerInput(File().string());
    Ui().AnswerMsg(MsgResult::Yes);
    {
        // The write is expected to fail while fullDisk is in scope. Because the file must still
        // hold its 20 earlier bytes afterwards, the append cannot have changed the file in place.
        const FileSizeLimit fullDisk(30);
        OrderItemExport();
    }
    // The three boxes are the name, the question about the existing file and the one failure
    // message.
    ASSERT_EQ(Ui().Record().size(), 3U);
    // rfind with position 0 equal to 0 checks that the text starts with the failure line; the
    // reason that follows is not fixed by this test.
    EXPECT_EQ(Ui().Record()[2].text.rfind("Το αρχείο '" + File().string() + "' δεν γράφτηκε.\r", 0),
              0U)
        << Ui().Record()[2].text;
    EXPECT_EQ(ReadBytes(File()), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Current()),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left behind

    Ui().Clear();
    // A name inside a folder that does not exist gets no question, only the name box and one
    // critical failure box.
    Ui().AnswerInput((Current() / "no-such-folder" / "x.txt").string());
    OrderItemExport();
    ASSERT_EQ(Ui().Record().size(), 2U);
    EXPECT_EQ(Ui().Record()[1].icon, MsgIcon::Critical);
}

TEST_F(OrderItemExportTest, AFileWithoutWritePermissionKeepsItsBytesAndTheBoxSaysWhy) {
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    AddTwoRows();
    WriteBytes(File(), "old\r\n");
    // The file is made read-only for every class of user.
    std::filesystem::permissions(File(), readOnly);
    Ui().AnswerInput(File().string());
    OrderItemExport();
    // No question whose every answer would fail: the box says why at once.
    ASSERT_EQ(Ui().Record().size(), 2U);
    const ScriptedBox& failure = Ui().Record()[1];
    EXPECT_EQ(failure.text, "Το αρχείο '" + File().string() +
                                "' δεν γράφτηκε.\rΤο αρχείο είναι μόνο για ανάγνωση");
    EXPECT_EQ(failure.title, "Εξαγωγή αρχείου");
    EXPECT_EQ(failure.icon, MsgIcon::Critical);
    EXPECT_EQ(ReadBytes(File()), "old\r\n");
    // Masking with perms::all compares only the permission bits, which shows the export left the
    // file's mode unchanged.
    EXPECT_EQ(std::filesystem::status(File()).permissions() & perms::all, readOnly);
}

TEST_F(OrderItemExportTest, AListBehindALinkGoesToTheSharedFileAndTheLinkStays) {
    AddTwoRows();
    const std::filesystem::path shared = Current() / "shared" / "order-list.txt";
    std::filesystem::create_directories(shared.parent_path());
    // order.txt becomes a link to the shared file. The question is still asked, and both answers
    // must write through the link without replacing the link itself.
    std::filesystem::create_symlink(shared, File());
    const struct {
        MsgResult answer;
        std::string contents;
    } cases[] = {
        {MsgResult::No, Utf8ToCp1253(kLines)},
        {MsgResult::Yes, "old\r\n" + Utf8ToCp1253(kLines)},
    };
    for (const auto& c : cases) {
        WriteBytes(shared, "old\r\n");
        Ui().Clear();
        Ui().AnswerInput(File().string());
        Ui().AnswerMsg(c.answer);
        OrderItemExport();
        EXPECT_EQ(Ui().Record().size(), 2U) << MsgResultName(c.answer); // no failure
        EXPECT_EQ(ReadBytes(shared), c.contents) << MsgResultName(c.answer);
        EXPECT_TRUE(std::filesystem::is_symlink(File())) << MsgResultName(c.answer);
        EXPECT_EQ(std::filesystem::read_symlink(File()), shared);
    }
}

// Only a plain file, or the plain file a link leads to, is asked whether to be appended to or
// replaced; anything else at the name is refused at once with the reason, and nothing changes.
TEST_F(OrderItemExportTest, OnlyAnExistingPlainFileIsAskedAboutAndAnythingElseIsRefusedAtOnce) {
    // The same Cancel answer is queued in every case. Only a plain file or a link to one uses it
    // through the question; in every other case the second box is the refusal.
    AddTwoRows();
    const std::filesystem::path folder = Main() / "orders";
    const std::filesystem::path name = folder / "orderdir";
    const std::string asked = "Το αρχείο '" + name.string() +
                              "' υπάρχει\rΝα προσθεθούν τα δεδομένα στο τέλος του αρχείου;";
    const std::string refused = "Το αρχείο '" + name.string() + "' δεν γράφτηκε.\r";
    const std::string notPlain = "Στη θέση του υπάρχει φάκελος ή ειδικό αρχείο, όχι απλό αρχείο";
    // The reason for a link names the link's target path, followed by what is wrong with that
    // target.
    const auto linkLeadsTo = [&](const char* target, const char* what) {
        return "Ο συμβολικός σύνδεσμος οδηγεί στο '" + (folder / target).string() + "', " + what;
    };
    const struct {
        const char* what;
        std::function<void()> make;
        std::string box; // the box after the name is given
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(name); }, refused + notPlain},
        {"a link to a folder",
         [&] {
             std::filesystem::create_directory(folder / "lists");
             std::filesystem::create_directory_symlink(folder / "lists", name);
         },
         refused + linkLeadsTo("lists", "που δεν είναι απλό αρχείο")},
        {"a link to nothing", [&] { std::filesystem::create_symlink(folder / "gone.txt", name); },
         refused + linkLeadsTo("gone.txt", "που δεν υπάρχει")},
        {"a pipe", [&] { ::mkfifo(name.c_str(), 0644); }, refused + notPlain},
        {"a plain file", [&] { WriteBytes(name, "old\r\n"); }, asked},
        {"a link to a plain file",
         [&] {
             WriteBytes(folder / "list.txt", "old\r\n");
             std::filesystem::create_symlink(folder / "list.txt", name);
         },
         asked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is rebuilt for each case so that nothing made by one case is seen by the
        // next.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        c.make();
        // Taking the entries before the export and comparing them after shows that neither a
        // refusal nor a Cancel changed the folder.
        const std::map<std::string, std::string> before = FolderEntries(folder);
        Ui().Clear();
        Ui().AnswerInput(name.string());
        Ui().AnswerMsg(MsgResult::Cancel); // taken only by a question
        OrderItemExport();
        ASSERT_EQ(Ui().Record().size(), 2U);
        EXPECT_EQ(Ui().Record()[1].text, c.box);
        EXPECT_EQ(Ui().Record()[1].icon, MsgIcon::Critical);
        EXPECT_EQ(FolderEntries(folder), before);
    }
}

TEST_F(OrderItemExportTest, APrintDatabaseThatCannotBeOpenedIsOneMessage) {
    // Without the print database the export stops at one box naming prndb.mdb and never asks for a
    // file name.
    std::filesystem::remove(PrintDb());
    OrderItemExport();
    ASSERT_EQ(Ui().Record().size(), 1U);
    EXPECT_NE(Ui().Record()[0].text.find("prndb.mdb"), std::string::npos);
}

} // namespace
