/*
 * Builds an OMGA saw program and its text mirror side by side: Writer appends each record's bytes
 * to one string and the matching readable lines to a list, in the fixed order header, cross
 * section, quality, then one item per row. WriteSawProgram converts every length to tenths of a
 * millimetre before any record is written and stops at the first value that does not fit, so a
 * group yields both files or none. SawProgramFileName gives the numbered name the export writes
 * them under.
 */
#include "analysis/outputs/OmgaSawProgram.h"

#include "analysis/outputs/ExportFile.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

#include <cstdint>
#include <initializer_list>

namespace analysis {

using morvi::CharCount;
using morvi::DoubleText;
using morvi::FitWidth;
using morvi::LeftChars;
using morvi::ReadNumber;
using morvi::RoundHalfEven;
using morvi::ToInteger16;
using morvi::ToLong;
using morvi::Trim;
using morvi::Utf8ToCp1253;

namespace {

constexpr std::int32_t kTrimLength = 200;
constexpr std::uint8_t kQuality = 1;
constexpr std::uint8_t kDumpRack = 6;
constexpr int kRacks = 5;

void Bytes(std::string& out, std::initializer_list<int> bytes) {
    for (int b : bytes)
        out += static_cast<char>(b);
}

void Blanks(std::string& out, std::size_t count) {
    out.append(count, ' ');
}

// Most significant byte first, with a negative value in two's complement: 200 gives 00 00 00 C8
// and -1 gives FF FF FF FF.
void Be32(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    Bytes(out, {static_cast<int>(v >> 24 & 0xFF), static_cast<int>(v >> 16 & 0xFF),
                static_cast<int>(v >> 8 & 0xFF), static_cast<int>(v & 0xFF)});
}

void Be16(std::string& out, std::int16_t value) {
    const auto v = static_cast<std::uint16_t>(value);
    Bytes(out, {v >> 8 & 0xFF, v & 0xFF});
}

// The first n characters of the order name in code page 1253, padded with blanks to n bytes.
std::string Label(const std::string& orderName, std::size_t n) {
    // The text is padded to n characters before the conversion, so the result is n bytes when each
    // of those characters maps to one byte of code page 1253.
    return Utf8ToCp1253(FitWidth(orderName, n));
}

// A mirror line with a number: the label, a blank or the minus sign, the number, a blank.
std::string NumberLine(const std::string& label, double value) {
    // The sign is written apart from the magnitude: -3.5 gives the label, "-", the text of 3.5 and
    // a blank, so positive and negative lines line up.
    return label + (value < 0 ? "-" : " ") + DoubleText(value < 0 ? -value : value) + " ";
}

// A length text in centimetres as tenths of a millimetre, rounded halves to even.
std::optional<std::int32_t> TenthsOfMm(std::string_view centimetres) {
    // Centimetres times 100: "12.5" becomes 1250, and "0.125" gives exactly 12.5, which rounds to
    // 12; nothing when ToLong refuses the result.
    return ToLong(RoundHalfEven(ReadNumber(centimetres) * 100));
}

// Header adds 54 bytes, CrossSection 34, Quality 68 and each Item 34, which gives the program 156
// + 34 bytes per row; every record after the header is preceded by a blank mirror line.
struct Writer {
    std::string program;
    std::vector<std::string> mirror;

    void Header(const std::string& orderName) {
        mirror.push_back("* HEADER RECORD *");
        Bytes(program, {0x00, 0x01, 0x00, 0x30, 0x00, 0x13});
        Be32(program, kTrimLength);
        // The mirror shows millimetres, so the 200 tenths read as 20.
        mirror.push_back(NumberLine("Trim Length:", kTrimLength / 10.0));
        Bytes(program, {0, 0, 0, 0, 0, 0, 0, 0, 0xAF, 0xC9, 0x86, 0x46});
        program += Label(orderName, 20);
        mirror.push_back("Order Label:" + LeftChars(orderName, 20));
        Bytes(program, {0x70, 0xCF, 0x5A, 0x94, 0x93, 0x77, 0xA7, 0xEA, 0x83, 0x57, 0x00, 0x04});
    }

    void CrossSection(std::int32_t thickness, std::int32_t width) {
        mirror.push_back("");
        mirror.push_back("* CROSS SECTION RECORD *");
        Bytes(program, {0x00, 0x04, 0x00, 0x1C, 0x00, 0x07});
        Be32(program, thickness);
        mirror.push_back(NumberLine("Thickness:", thickness / 10.0));
        Be32(program, width);
        mirror.push_back(NumberLine("WidthLowestLimit:", width / 10.0));
        Be32(program, width);
        mirror.push_back(NumberLine("WidthHighestLimit:", width / 10.0));
        Bytes(program, {0xAF, 0xC9, 0x86, 0x46, 0x30});
        Blanks(program, 11);
    }

    void Quality() {
        mirror.push_back("");
        mirror.push_back("* QUALITY RECORD *");
        Bytes(program, {0x00, 0x03, 0x00, 0x3E, 0x00, 0x03});
        Bytes(program, {kQuality});
        mirror.push_back("Quality:" + std::to_string(kQuality));
        Bytes(program, {kDumpRack});
        mirror.push_back(NumberLine("Dump Rack:", kDumpRack));
        Bytes(program, {0x01, 0x2C, 0x00, 0x00, 0x01, 0x5E, 0x00, 0x00, 0x02, 0xBC, 0xAF, 0xC9,
                        0x86, 0x46, 0x30});
        Blanks(program, 19);
        Bytes(program,
              {0xDF, 0xAF, 0x70, 0xCF, 0x5A, 0x94, 0x93, 0x77, 0xA7, 0xEA, 0x83, 0x57, 0x0A,
               0x30, 0x0D, 0x0A, 0x30, 0x0D, 0x0A, 0x30, 0x0D, 0x0A, 0x30, 0x0D, 0x0A, 0x30});
    }

    void Item(int number, std::int32_t length, std::int16_t quantity,
              const std::string& orderName) {
        // Racks cycle 1 to 5 by item number: item 5 goes to rack 5, item 6 back to rack 1.
        const int rack = (number - 1) % kRacks + 1;
        mirror.push_back("");
        mirror.push_back("* ITEM " + std::to_string(number));
        Bytes(program, {0x00, 0x02, 0x00, 0x1C, 0x00, 0xE5});
        Be32(program, length);
        mirror.push_back(NumberLine("Item Length:", length / 10.0));
        Bytes(program, {0x00, 0x00, 0x01, 0x5E});
        Be16(program, quantity);
        mirror.push_back(NumberLine("Item Qnt:", quantity));
        Bytes(program, {0x02, 0xBC, 0xAF, 0xC9, 0x86, 0x46});
        program += Label(orderName, 8);
        mirror.push_back("Item Label:" + LeftChars(orderName, 8));
        Bytes(program, {0x00, 0x00, rack});
        mirror.push_back(NumberLine("Rack:", rack));
        Blanks(program, 1);
    }
};

// Names a failing row by its position within the group, counted from 1, and its trimmed
// description.
std::string ItemName(int number, const PrintRow& row) {
    return "γραμμή " + std::to_string(number) + " (" + Trim(Text(row.descr)) + ")";
}

} // namespace

std::optional<SawProgramFiles> WriteSawProgram(const std::vector<PrintRow>& rows,
                                               std::string_view width, std::string_view thickness,
                                               const std::string& orderName, std::string& error) {
    const std::optional<std::int32_t> widthValue = TenthsOfMm(width);
    const std::optional<std::int32_t> thicknessValue = TenthsOfMm(thickness);
    // Width and thickness are checked before any record is built, so a bad pair produces no
    // partial output.
    if (!widthValue || !thicknessValue) {
        error = "το πλάτος " + std::string(width) + " ή το πάχος " + std::string(thickness) +
                " δεν χωρά στο πεδίο των 32 bit";
        return std::nullopt;
    }
    Writer writer;
    writer.Header(orderName);
    writer.CrossSection(*thicknessValue, *widthValue);
    writer.Quality();
    int number = 0;
    for (const PrintRow& row : rows) {
        ++number;
        const std::optional<std::int32_t> length = TenthsOfMm(Text(row.d1));
        if (!length) {
            error = ItemName(number, row) + ": το μήκος " + Text(row.d1) +
                    " δεν χωρά στο πεδίο των 32 bit";
            return std::nullopt;
        }
        // Quantities are rounded half to even as well, "2.5" giving 2; the first row whose value
        // ToInteger16 refuses ends the whole group with no files.
        const std::optional<std::int16_t> quantity =
            ToInteger16(RoundHalfEven(ReadNumber(Text(row.posot))));
        if (!quantity) {
            error = ItemName(number, row) + ": η ποσότητα " + Trim(Text(row.posot)) +
                    " δεν χωρά στο πεδίο των 16 bit";
            return std::nullopt;
        }
        writer.Item(number, *length, *quantity, orderName);
    }
    // Reached only when every row passed; the mirror lines become code page 1253 with CR LF ends.
    return SawProgramFiles{writer.program, Cp1253Lines(writer.mirror)};
}

std::string SawProgramFileName(const std::string& orderName, int fileNumber) {
    // Five characters of the order name, made fit for a file name, then underscores up to six and
    // the number: "AB" with 3 gives "AB____3.pgm", "ABCDE" with 12 gives "ABCDE_12.pgm".
    std::string prefix = SafeFileNamePart(LeftChars(orderName, 5));
    const std::size_t length = CharCount(prefix);
    if (length < 6)
        prefix.append(6 - length, '_');
    return prefix + std::to_string(fileNumber) + ".pgm";
}

} // namespace analysis
