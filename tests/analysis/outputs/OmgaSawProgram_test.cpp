/*
 * Tests WriteSawProgram and SawProgramFileName. WriteSawProgram turns the rows of one width and
 * thickness into a binary saw program and a CRLF text mirror of it. The program is a 54-byte
 * header, a 34-byte cross-section record, a 68-byte quality record and one 34-byte item record per
 * row. Each record opens with a 6-byte frame of type, length after the frame, and tag. Sizes given
 * in centimetres are stored big-endian in tenths of a millimetre and shown in millimetres in the
 * mirror, and quantities go into a signed 16-bit field.
 */
#include "analysis/outputs/OmgaSawProgram.h"

#include "platform/numbers/NumberText.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <sstream>

using analysis::PrintRow;
using analysis::SawProgramFileName;
using analysis::SawProgramFiles;
using analysis::WriteSawProgram;
using morvi::ResetNumberSettings;
using morvi::Utf8ToCp1253;

namespace {

// Bytes written as hexadecimal pairs separated by blanks: "00 01 AF".
std::string Hex(const std::string& pairs) {
    // Each blank-separated pair is parsed as one hexadecimal byte.
    std::istringstream in(pairs);
    std::string bytes;
    for (std::string pair; in >> pair;)
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    return bytes;
}

PrintRow Item(const char* d1, const char* posot, const char* descr = "ΡΑΦΙ") {
    PrintRow row;
    row.d1 = d1;
    row.posot = posot;
    row.descr = descr;
    return row;
}

SawProgramFiles Write(const std::vector<PrintRow>& rows, const char* width, const char* thickness,
                      const std::string& order) {
    std::string error;
    // Returns the files, or fails the test with the error and hands back empty files.
    const std::optional<SawProgramFiles> files =
        WriteSawProgram(rows, width, thickness, order, error);
    EXPECT_TRUE(files) << error;
    return files.value_or(SawProgramFiles{});
}

class SawProgramTest : public testing::Test {
protected:
    SawProgramTest() { ResetNumberSettings(); } // "," as on a Greek system
    ~SawProgramTest() override { ResetNumberSettings(); }
};

TEST_F(SawProgramTest, OneRowGivesTheRecordsOfTheFormatByteForByte) {
    const SawProgramFiles files = Write({Item("60,5", "2")}, "60", "1.8", "ABC");
    // Bytes 6 to 9 hold the trim length 200, which the mirror shows as 20. The order label starts
    // at offset 22 and is padded with blanks to 20.
    const std::string header = Hex("00 01 00 30 00 13" // frame: type 1, 48 bytes, tag 19
                                   "  00 00 00 C8"     // trim length 200
                                   "  00 00 00 00 00 00 00 00 AF C9 86 46") +
                               "ABC" + std::string(17, ' ') + // order label of 20
                               Hex("70 CF 5A 94 93 77 A7 EA 83 57 00 04");
    // The width of 60 cm becomes 6000 and is written as both the lowest and the highest width.
    const std::string crossSection = Hex("00 04 00 1C 00 07"
                                         "  00 00 00 B4" // thickness 1.8 cm: 180
                                         "  00 00 17 70" // lowest width 60 cm: 6000
                                         "  00 00 17 70" // highest width
                                         "  AF C9 86 46 30") +
                                     std::string(11, ' ');
    const std::string quality =
        Hex("00 03 00 3E 00 03  01  06" // quality 1, dump rack 6
            "  01 2C 00 00 01 5E 00 00 02 BC AF C9 86 46 30") +
        std::string(19, ' ') +
        Hex("DF AF 70 CF 5A 94 93 77 A7 EA 83 57 0A 30 0D 0A 30 0D 0A 30 0D 0A 30 0D 0A 30");
    // The item label is the order padded to 8. The rack byte 1 follows at offset 32 of the record.
    const std::string item = Hex("00 02 00 1C 00 E5"
                                 "  00 00 17 A2" // length 60,5 cm: 6050
                                 "  00 00 01 5E"
                                 "  00 02" // quantity 2
                                 "  02 BC AF C9 86 46") +
                             "ABC     " +          // item label of 8
                             Hex("00 00  01  20"); // rack 1, closing blank
    EXPECT_EQ(header.size(), 54U);
    EXPECT_EQ(crossSection.size(), 34U);
    EXPECT_EQ(quality.size(), 68U);
    EXPECT_EQ(item.size(), 34U);
    // 54 + 34 + 68 + 34 = 190.
    EXPECT_EQ(files.program.size(), 190U);
    EXPECT_EQ(files.program, header + crossSection + quality + item);
    EXPECT_EQ(files.mirror, "* HEADER RECORD *\r\n"
                            "Trim Length: 20 \r\n"
                            "Order Label:ABC\r\n"
                            "\r\n"
                            "* CROSS SECTION RECORD *\r\n"
                            "Thickness: 18 \r\n"
                            "WidthLowestLimit: 600 \r\n"
                            "WidthHighestLimit: 600 \r\n"
                            "\r\n"
                            "* QUALITY RECORD *\r\n"
                            "Quality:1\r\n"
                            "Dump Rack: 6 \r\n"
                            "\r\n"
                            "* ITEM 1\r\n"
                            "Item Length: 605 \r\n"
                            "Item Qnt: 2 \r\n"
                            "Item Label:ABC\r\n"
                            "Rack: 1 \r\n");
}

TEST_F(SawProgramTest, ItemsCountTheirRacksOneToFive) {
    std::vector<PrintRow> rows;
    for (int i = 1; i <= 7; ++i)
        rows.push_back(Item("10", "1"));
    const SawProgramFiles files = Write(rows, "60", "1.8", "ABC");
    ASSERT_EQ(files.program.size(), 156U + 34U * 7);
    std::string racks;
    for (int i = 0; i < 7; ++i)
        racks += std::to_string(files.program[156 + 34 * i + 32]);
    // Racks run from 1 to 5 and then start over, so items 6 and 7 get 1 and 2.
    EXPECT_EQ(racks, "1234512");
    EXPECT_NE(files.mirror.find("* ITEM 7\r\nItem Length: 100 \r\nItem Qnt: 1 \r\n"
                                "Item Label:ABC\r\nRack: 2 \r\n"),
              std::string::npos);
}

TEST_F(SawProgramTest, NumbersAreRoundedHalvesToEvenAndShownWithTheirFraction) {
    // thickness 1.85 cm: 185 tenths of a millimetre, shown 18,5 mm; 12.5 pieces round to 12;
    // a negative quantity shows its sign in place of the blank.
    const SawProgramFiles files =
        Write({Item("0,125", "12.5"), Item("1", "-3"), Item("1", "13,5")}, " 45,5 ", "1.85", "AB");
    // Offset 60 is 6 bytes into the cross-section. A thickness of 1.85 cm gives 185 (0xB9), and a
    // width of 45,5 cm gives 4550 (0x11C6), with the blanks ignored.
    EXPECT_EQ(files.program.substr(60, 12), Hex("00 00 00 B9 00 00 11 C6 00 00 11 C6"));
    EXPECT_NE(files.mirror.find("Thickness: 18,5 \r\nWidthLowestLimit: 455 \r\n"),
              std::string::npos);
    // 0,125 cm is 12.5 tenths, which rounds to the even 12; a quantity of 12.5 likewise gives 12.
    EXPECT_EQ(files.program.substr(156 + 6, 4), Hex("00 00 00 0C")); // 12.5 tenths: 12
    EXPECT_EQ(files.program.substr(156 + 14, 2), Hex("00 0C"));
    EXPECT_NE(files.mirror.find("Item Length: 1,2 \r\nItem Qnt: 12 \r\n"), std::string::npos);
    // -3 is stored in two's complement as FF FD, and 13,5 rounds to the even 14 (0x0E).
    EXPECT_EQ(files.program.substr(156 + 34 + 14, 2), Hex("FF FD"));
    // In the mirror, the sign takes the place of the blank after the colon.
    EXPECT_NE(files.mirror.find("Item Qnt:-3 \r\n"), std::string::npos);
    EXPECT_EQ(files.program.substr(156 + 68 + 14, 2), Hex("00 0E"));
}

TEST_F(SawProgramTest, TheOrderNameIsCutToItsLabelsInCodePage1253) {
    const std::string order = "ΠΑΡΑΓΓΕΛΙΑ ΑΡΙΘΜΟΣ 123456"; // 26 characters
    const SawProgramFiles files = Write({Item("10", "1")}, "60", "1.8", order);
    // The 26-character order is cut by characters: to 20 at offset 22 of the header and to 8 at
    // offset 22 of the item, with the bytes in code page 1253.
    EXPECT_EQ(files.program.substr(22, 20), Utf8ToCp1253("ΠΑΡΑΓΓΕΛΙΑ ΑΡΙΘΜΟΣ 1"));
    EXPECT_EQ(files.program.substr(156 + 22, 8), Utf8ToCp1253("ΠΑΡΑΓΓΕΛ"));
    EXPECT_NE(files.mirror.find(Utf8ToCp1253("Order Label:ΠΑΡΑΓΓΕΛΙΑ ΑΡΙΘΜΟΣ 1\r\n")),
              std::string::npos);
    EXPECT_NE(files.mirror.find(Utf8ToCp1253("Item Label:ΠΑΡΑΓΓΕΛ\r\n")), std::string::npos);
}

TEST_F(SawProgramTest, AValueBeyondItsFieldIsRefusedNamingItsRow) {
    std::string error;
    // A failure names the 1-based row and its description. 40000 is beyond the signed 16-bit
    // range, while the bottom of that range, -32768, is still accepted.
    EXPECT_FALSE(WriteSawProgram({Item("10", "2"), Item("10", "40000", "ΠΛΑΤΗ")}, "60", "1.8",
                                 "ABC", error));
    EXPECT_EQ(error, "γραμμή 2 (ΠΛΑΤΗ): η ποσότητα 40000 δεν χωρά στο πεδίο των 16 bit");
    // 30000000 cm is 3000000000 tenths, which is beyond a signed 32-bit field, and the same holds
    // for the width.
    EXPECT_FALSE(WriteSawProgram({Item("30000000", "2")}, "60", "1.8", "ABC", error));
    EXPECT_EQ(error, "γραμμή 1 (ΡΑΦΙ): το μήκος 30000000 δεν χωρά στο πεδίο των 32 bit");
    EXPECT_FALSE(WriteSawProgram({Item("1", "2")}, "30000000", "1.8", "ABC", error));
    EXPECT_TRUE(WriteSawProgram({Item("1", "-32768")}, "60", "1.8", "ABC", error));
}

TEST(SawProgramFileName, TakesFiveCharactersOfTheOrderMadeSafe) {
    const struct {
        const char* order;
        int number;
        const char* name;
    } cases[] = {
        {"ABCDE", 3, "ABCDE_3.pgm"},       {"AB", 1, "AB____1.pgm"},
        {"", 12, "______12.pgm"},          {"ABCDEFGH", 1, "ABCDE_1.pgm"},
        {"***********", 1, "______1.pgm"}, {"a/b:c", 2, "a_b_c_2.pgm"},
        {"..\\x?", 1, ".._x__1.pgm"},      {"ΠΑΠΑΔΟΠΟΥΛΟΣ", 4, "ΠΑΠΑΔ_4.pgm"},
    };
    // A name takes the first five characters, pads them with '_' to five and turns path and
    // wildcard characters into '_'. It then adds '_', the number and .pgm, and Greek letters count
    // as one character each.
    for (const auto& c : cases)
        EXPECT_EQ(SawProgramFileName(c.order, c.number), c.name) << c.order;
}

} // namespace
