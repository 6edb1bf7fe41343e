/*
 * Checks the transfer value stream: one shared current position on a transfer buffer, set by
 * StartTransStream. WriteTransItem appends typed values through it, and the ReadTrans functions
 * read them back in the same order. Each kind has a fixed little-endian width (Byte 1, Integer 2,
 * Long and Single 4, Double 8), and a text is a two-byte length followed by its code page 1253
 * bytes. Refused writes leave the bytes and position as they were, with a message, an exception or
 * the WriteFailed mark. Failed reads give zero or the empty text and set ReadFailed, and an
 * infinity or NaN read is also named in UnfitValue.
 */
#include "common/TransValueStream.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bridge/TransferBuffer.h"
#include "platform/text/Utf8.h"
#include "tests/support/TestUi.h"

using morvi::CharCount;
using morvi::FitTransString;
using morvi::IO_BYTE;
using morvi::IO_DOUBLE;
using morvi::IO_INTEGER;
using morvi::IO_LONG;
using morvi::IO_SINGLE;
using morvi::IO_STRING;
using morvi::MsgButtons;
using morvi::ReadTransByte;
using morvi::ReadTransDouble;
using morvi::ReadTransInteger;
using morvi::ReadTransLong;
using morvi::ReadTransSingle;
using morvi::ReadTransString;
using morvi::ResetTransBuffers;
using morvi::ResetTransValueStream;
using morvi::StartTransStream;
using morvi::TransBoolean;
using morvi::TransBufferData;
using morvi::TransValueStream;
using morvi::WriteTransItem;

namespace {

using Bytes = std::vector<std::uint8_t>;

class TransValueStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTransBuffers();
        ResetTransValueStream();
    }
    void TearDown() override { ResetTransBuffers(); }
    // A fresh buffer made current.
    std::int32_t Start() {
        // The 1025-byte write later shows that 100 is not a limit on what the buffer takes.
        std::int32_t handle = InitTransBuffer(100);
        StartTransStream(handle);
        return handle;
    }
    // TransBufferData gives only the bytes written so far, not the 100 reserved.
    Bytes Written() const { return TransBufferData(TransValueStream().TransBufferHandle); }
    // A buffer holding exactly these bytes, made current for reading.
    void StartReading(const Bytes& bytes) {
        // Sized exactly, so any read past the last byte runs off the data.
        std::int32_t handle = InitTransBuffer(static_cast<std::int32_t>(bytes.size()));
        std::int32_t position = 0;
        Add2TransBuffer(static_cast<std::int32_t>(bytes.size()), position, bytes.data(), handle);
        StartTransStream(handle);
    }

    TestUi ui_;
};

TEST_F(TransValueStreamTest, ValuesAreWrittenAsTheirBytes) {
    struct NumberCase {
        double value;
        std::int16_t ioType;
        Bytes bytes;
    };
    // Numbers are rounded half to even before the whole-number kinds: 2.5 gives 2, 3.5 gives 4,
    // -2.5 gives -2 (0xFFFFFFFE), 254.5 gives 254 and 2.6 gives 3. TransBoolean(true) is -1 as an
    // Integer, 0xFFFF.
    const NumberCase numbers[] = {
        {-1, IO_INTEGER, {0xFF, 0xFF}},
        {1, IO_LONG, {0x01, 0x00, 0x00, 0x00}},
        {1, IO_SINGLE, {0x00, 0x00, 0x80, 0x3F}},
        {1, IO_DOUBLE, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {255, IO_BYTE, {0xFF}},
        {2.5, IO_INTEGER, {0x02, 0x00}}, // halves go to the even neighbour
        {3.5, IO_INTEGER, {0x04, 0x00}},
        {-2.5, IO_LONG, {0xFE, 0xFF, 0xFF, 0xFF}},
        {254.5, IO_BYTE, {0xFE}},
        {2.6, IO_BYTE, {0x03}},
        {static_cast<double>(TransBoolean(true)), IO_INTEGER, {0xFF, 0xFF}},
        {static_cast<double>(TransBoolean(false)), IO_INTEGER, {0x00, 0x00}},
        {-32768, IO_INTEGER, {0x00, 0x80}},
    };
    for (const NumberCase& c : numbers) {
        Start();
        WriteTransItem(c.value, c.ioType);
        EXPECT_EQ(Written(), c.bytes) << c.value << " as " << c.ioType;
        // The position moves on by exactly the kind's width.
        EXPECT_EQ(TransValueStream().TransBufferPos, static_cast<std::int32_t>(c.bytes.size()));
    }

    struct TextCase {
        std::string text;
        std::int16_t ioType;
        Bytes bytes;
    };
    // A text written as a number is parsed first: blanks around it are allowed and a comma counts
    // as the decimal point (" 1,5 " is 1.5, the single 0x3FC00000). An empty text is 0, and -12.5
    // rounds to -12 (0xFFF4). "Υλικό" takes five bytes after its length 5.
    const TextCase texts[] = {
        {"", IO_STRING, {0x00, 0x00}},
        {"abc", IO_STRING, {0x03, 0x00, 0x61, 0x62, 0x63}},
        {"Υλικό", IO_STRING, {0x05, 0x00, 0xD5, 0xEB, 0xE9, 0xEA, 0xFC}},
        {"3", IO_INTEGER, {0x03, 0x00}}, // a key text written as a number
        {"", IO_LONG, {0x00, 0x00, 0x00, 0x00}},
        {" 1,5 ", IO_SINGLE, {0x00, 0x00, 0xC0, 0x3F}},
        {"-12.5", IO_INTEGER, {0xF4, 0xFF}},
    };
    for (const TextCase& c : texts) {
        Start();
        WriteTransItem(c.text, c.ioType);
        EXPECT_EQ(Written(), c.bytes) << '"' << c.text << "\" as " << c.ioType;
    }
    // None of these writes showed a message or set WriteFailed.
    EXPECT_TRUE(ui_.Record().empty());
    EXPECT_FALSE(TransValueStream().WriteFailed);
}

TEST_F(TransValueStreamTest, TextsUpTo1023CharactersAreWrittenLongerOnesNot) {
    Start();
    // 1023 characters give the length 0x03FF plus 1023 bytes, 1025 in all.
    WriteTransItem(std::string(1023, 'x'), IO_STRING);
    EXPECT_EQ(TransValueStream().TransBufferPos, 1025);
    EXPECT_EQ(Written()[0], 0xFF);
    EXPECT_EQ(Written()[1], 0x03);
    EXPECT_TRUE(ui_.Record().empty());

    Start();
    std::string greek;
    for (int i = 0; i < 1024; ++i) {
        greek += "λ"; // 1024 characters, 2048 bytes of UTF-8
    }
    WriteTransItem(greek, IO_STRING);
    // The limit counts characters, not UTF-8 bytes; 1024 is one too many, so the position stays at
    // 0.
    EXPECT_EQ(TransValueStream().TransBufferPos, 0);
    EXPECT_TRUE(Written().empty()); // not the length either
    EXPECT_TRUE(TransValueStream().WriteFailed);
    ASSERT_EQ(ui_.Record().size(), 1u);
    EXPECT_EQ(ui_.Record()[0].text, "Error: IO_STRING too big");
    EXPECT_EQ(ui_.Record()[0].buttons, MsgButtons::Ok);

    // FitTransString cuts a text to the 1023 characters a write takes and leaves a shorter text as
    // it is.
    EXPECT_EQ(CharCount(FitTransString(greek)), 1023u);
    EXPECT_EQ(FitTransString("abc"), "abc");
}

TEST_F(TransValueStreamTest, ValuesThatCannotBeWrittenLeaveTheStreamAsItWas) {
    Start();
    // The one valid write; every refusal after it must leave just this byte and position 1.
    WriteTransItem(7, IO_BYTE);
    // An unknown type number, for a number or a text, shows Wrong IO_TYPE and writes nothing.
    WriteTransItem(1, 7);
    WriteTransItem("abc", 0);
    ASSERT_EQ(ui_.Record().size(), 2u);
    EXPECT_EQ(ui_.Record()[0].text, "Error: Wrong IO_TYPE");
    EXPECT_EQ(ui_.Record()[1].text, "Error: Wrong IO_TYPE");

    // Integer takes -32768 to 32767 after rounding, so -32768.5 still rounds to -32768 and only
    // values below it fail. Long stops at 2^31, Byte takes 0 to 255, and a Single has no room for
    // 1e39.
    EXPECT_THROW(WriteTransItem(32768, IO_INTEGER), std::out_of_range);
    EXPECT_THROW(WriteTransItem(-32768.5 - 0.1, IO_INTEGER), std::out_of_range);
    EXPECT_THROW(WriteTransItem(2147483648.0, IO_LONG), std::out_of_range);
    EXPECT_THROW(WriteTransItem(256, IO_BYTE), std::out_of_range);
    EXPECT_THROW(WriteTransItem(-1, IO_BYTE), std::out_of_range);
    EXPECT_THROW(WriteTransItem(1e39, IO_SINGLE), std::out_of_range);
    // No stored number is infinite or not a number.
    for (const double odd :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(WriteTransItem(odd, IO_SINGLE), std::out_of_range) << odd;
        EXPECT_THROW(WriteTransItem(odd, IO_DOUBLE), std::out_of_range) << odd;
    }
    // Texts that aren't numbers throw invalid_argument, as does a number written as IO_STRING.
    EXPECT_THROW(WriteTransItem("abc", IO_LONG), std::invalid_argument);
    EXPECT_THROW(WriteTransItem("12abc", IO_INTEGER), std::invalid_argument);
    EXPECT_THROW(WriteTransItem(12, IO_STRING), std::invalid_argument);
    // Only digits spell a number.
    for (const char* text : {"inf", "-inf", "infinity", "nan", "NaN", "+-5", "+ 5", "-", "."}) {
        EXPECT_THROW(WriteTransItem(text, IO_DOUBLE), std::invalid_argument) << text;
        EXPECT_THROW(WriteTransItem(text, IO_SINGLE), std::invalid_argument) << text;
    }

    // All the refusals together left only the first byte.
    EXPECT_EQ(Written(), (Bytes{7}));
    EXPECT_EQ(TransValueStream().TransBufferPos, 1);
}

TEST_F(TransValueStreamTest, EveryKindReadsBackInOrder) {
    Start();
    WriteTransItem(-1234, IO_INTEGER);
    WriteTransItem("Υλικό", IO_STRING);
    WriteTransItem(-70000, IO_LONG);
    WriteTransItem("", IO_STRING);
    WriteTransItem(0.1, IO_SINGLE);
    WriteTransItem(0.1, IO_DOUBLE);
    WriteTransItem(200, IO_BYTE);
    const std::int32_t length = TransValueStream().TransBufferPos;
    // Widths 2, 7 (the length plus 5 bytes), 4, 2 (the empty text), 4, 8 and 1.
    EXPECT_EQ(length, 2 + 7 + 4 + 2 + 4 + 8 + 1);

    // Rewinding the shared position lets the same buffer be read without starting the stream
    // again.
    TransValueStream().TransBufferPos = 0;
    EXPECT_EQ(ReadTransInteger(), -1234);
    EXPECT_EQ(ReadTransString(), "Υλικό");
    EXPECT_EQ(ReadTransLong(), -70000);
    const std::int32_t before = TransValueStream().TransBufferPos;
    EXPECT_EQ(ReadTransString(), "");
    // The empty text takes only its two length bytes.
    EXPECT_EQ(TransValueStream().TransBufferPos, before + 2);
    // 0.1 written as a Single reads back as the float 0.1f, not as the double 0.1.
    EXPECT_EQ(ReadTransSingle(), 0.1f);
    EXPECT_EQ(ReadTransDouble(), 0.1);
    EXPECT_EQ(ReadTransByte(), 200);
    EXPECT_EQ(TransValueStream().TransBufferPos, length);
    EXPECT_FALSE(TransValueStream().ReadFailed);
}

TEST_F(TransValueStreamTest, TheSameValuesGiveTheSameBytes) {
    Bytes first;
    // Two fresh streams with the same writes must give identical bytes, with 12.5 rounded to 12 as
    // an Integer both times.
    for (int round = 0; round < 2; ++round) {
        Start();
        WriteTransItem("ΖΟΡ 7.3", IO_STRING);
        WriteTransItem(978, IO_LONG);
        WriteTransItem(12.5, IO_INTEGER);
        if (round == 0) {
            first = Written();
        }
    }
    EXPECT_EQ(Written(), first);
    EXPECT_EQ(TransValueStream().TransBufferPos, static_cast<std::int32_t>(first.size()));
}

TEST_F(TransValueStreamTest, ReadsPastTheDataGiveNothingAndMarkTheStream) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::int32_t positionAfter; // where the stream stands after the failed read
    };
    // A number read that doesn't fit moves nothing, while a text whose bytes don't fit stops after
    // its two length bytes. 0x0401 is 1025, past the 1023 characters a text may have.
    const Case cases[] = {
        {"no bytes at all", {}, 0},
        {"half a Long", {0x01, 0x02}, 0},
        {"a text longer than its data", {0x05, 0x00, 0x61, 0x62}, 2},
        {"a text length past the text area", {0x01, 0x04, 0x61}, 2},
    };
    for (const Case& c : cases) {
        StartReading(c.bytes);
        // More than two bytes selects a text read, otherwise a Long read.
        bool isText = c.bytes.size() > 2;
        if (isText) {
            EXPECT_EQ(ReadTransString(), "") << c.what;
        } else {
            EXPECT_EQ(ReadTransLong(), 0) << c.what;
        }
        EXPECT_TRUE(TransValueStream().ReadFailed) << c.what;
        EXPECT_EQ(TransValueStream().TransBufferPos, c.positionAfter) << c.what;
    }
    // The mark stays until the stream is started again.
    StartReading({0x01, 0x00});
    ReadTransInteger();
    EXPECT_FALSE(TransValueStream().ReadFailed);
    // The Integer took both bytes, so the first Byte read fails, and the second shows that the
    // mark doesn't clear.
    ReadTransByte();
    ReadTransByte();
    EXPECT_TRUE(TransValueStream().ReadFailed);

    // Handle 0 means no buffer: reads give 0 and set ReadFailed, writes set WriteFailed, and
    // neither shows a message.
    StartTransStream(0); // no buffer at all
    EXPECT_EQ(ReadTransDouble(), 0.0);
    EXPECT_TRUE(TransValueStream().ReadFailed);
    WriteTransItem(1, IO_BYTE);
    EXPECT_TRUE(TransValueStream().WriteFailed);
    EXPECT_TRUE(ui_.Record().empty());
}

// Bit patterns of infinities and non-numbers, which no writer stores, and of the finite values
// at the edges of each kind, which read as they are.
struct Pattern {
    const char* what;
    int width; // 4 a Single, 8 a Double
    std::uint64_t bits;
    const char* name; // as a message names it; nullptr for a finite value
};

const Pattern kPatterns[] = {
    {"Single quiet NaN", 4, 0x7FC00000, "NaN (μη αριθμός)"},
    {"Single signalling NaN", 4, 0x7F800001, "NaN (μη αριθμός)"},
    {"Single negative NaN", 4, 0xFFC00000, "NaN (μη αριθμός)"},
    {"Single NaN with every bit set", 4, 0xFFFFFFFF, "NaN (μη αριθμός)"},
    {"Single +infinity", 4, 0x7F800000, "+άπειρο"},
    {"Single -infinity", 4, 0xFF800000, "-άπειρο"},
    {"the largest Single", 4, 0x7F7FFFFF, nullptr},
    {"the most negative Single", 4, 0xFF7FFFFF, nullptr},
    {"the smallest denormal Single", 4, 0x00000001, nullptr},
    {"the largest denormal Single", 4, 0x007FFFFF, nullptr},
    {"Single -0", 4, 0x80000000, nullptr},
    {"Double quiet NaN", 8, 0x7FF8000000000000, "NaN (μη αριθμός)"},
    {"Double signalling NaN", 8, 0x7FF0000000000001, "NaN (μη αριθμός)"},
    {"Double negative NaN", 8, 0xFFF8000000000000, "NaN (μη αριθμός)"},
    {"Double +infinity", 8, 0x7FF0000000000000, "+άπειρο"},
    {"Double -infinity", 8, 0xFFF0000000000000, "-άπειρο"},
    {"the largest Double", 8, 0x7FEFFFFFFFFFFFFF, nullptr},
    {"the smallest denormal Double", 8, 0x0000000000000001, nullptr},
    {"the largest denormal Double", 8, 0x000FFFFFFFFFFFFF, nullptr},
    {"Double -0", 8, 0x8000000000000000, nullptr},
};

Bytes LittleEndian(std::uint64_t bits, int width) {
    Bytes bytes;
    for (int i = 0; i < width; ++i) {
        // One byte at a time, low byte first, the order in which the stream stores numbers.
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    return bytes;
}

// The bits of the Single (width 4) or Double (width 8) read.
std::uint64_t ReadBits(int width) {
    // bit_cast keeps every bit, so -0 and denormals are compared exactly rather than as equal
    // doubles.
    return width == 4 ? std::bit_cast<std::uint32_t>(ReadTransSingle())
                      : std::bit_cast<std::uint64_t>(ReadTransDouble());
}

TEST_F(TransValueStreamTest, AnInfinityOrANonNumberReadMarksTheStreamAndIsNamed) {
    for (const Pattern& p : kPatterns) {
        SCOPED_TRACE(p.what);
        Bytes bytes = LittleEndian(p.bits, p.width);
        // The Byte after the value checks that the read moved on by the full width even when the
        // value was refused.
        bytes.push_back(7); // a Byte after it
        StartReading(bytes);
        const std::uint64_t read = ReadBits(p.width);
        EXPECT_EQ(TransValueStream().TransBufferPos, p.width);
        EXPECT_EQ(ReadTransByte(), 7);
        // A refused value reads as all-zero bits, while a finite one keeps its exact bits.
        EXPECT_EQ(read, p.name != nullptr ? 0 : p.bits); // -0 keeps its sign
        EXPECT_EQ(TransValueStream().ReadFailed, p.name != nullptr);
        EXPECT_EQ(TransValueStream().UnfitValue, p.name != nullptr ? p.name : "");
    }

    // The first such value is the one named, until the stream is started again.
    Bytes two = LittleEndian(0xFF800000, 4);
    const Bytes nan = LittleEndian(0x7FC00000, 4);
    two.insert(two.end(), nan.begin(), nan.end());
    StartReading(two);
    ReadTransSingle();
    ReadTransSingle();
    EXPECT_EQ(TransValueStream().UnfitValue, "-άπειρο");
    // Starting again on the same buffer clears both UnfitValue and ReadFailed.
    StartTransStream(TransValueStream().TransBufferHandle);
    EXPECT_EQ(TransValueStream().UnfitValue, "");
    EXPECT_FALSE(TransValueStream().ReadFailed);
    // Unfit reads show no message; they are only marked.
    EXPECT_TRUE(ui_.Record().empty());
}

TEST_F(TransValueStreamTest, AnInfinityOrANonNumberIsNamedWhenItIsNotWritten) {
    struct Case {
        double value;
        const char* message;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(),
         "η τιμή NaN (μη αριθμός) δεν είναι πεπερασμένος αριθμός"},
        {-std::numeric_limits<double>::quiet_NaN(),
         "η τιμή NaN (μη αριθμός) δεν είναι πεπερασμένος αριθμός"},
        {std::numeric_limits<double>::infinity(), "η τιμή +άπειρο δεν είναι πεπερασμένος αριθμός"},
        {-std::numeric_limits<double>::infinity(), "η τιμή -άπειρο δεν είναι πεπερασμένος αριθμός"},
    };
    for (const Case& c : cases) {
        // Every numeric kind refuses in the same way, with a message naming the value; NaN of
        // either sign has the same name.
        for (const std::int16_t ioType : {IO_INTEGER, IO_LONG, IO_SINGLE, IO_DOUBLE, IO_BYTE}) {
            Start();
            try {
                WriteTransItem(c.value, ioType);
                // Reached only if the write didn't throw.
                ADD_FAILURE() << c.message << " written as IO type " << ioType;
            } catch (const std::out_of_range& refused) {
                EXPECT_STREQ(refused.what(), c.message) << ioType;
            }
            // Nothing is written before the refusal.
            EXPECT_TRUE(Written().empty()) << c.message;
        }
    }
}

TEST_F(TransValueStreamTest, ANegativeTextLengthReadsAsTheEmptyText) {
    // 0xFFFF as a signed length is -1; the read gives the empty text, takes only the two length
    // bytes and is not a failure.
    StartReading({0xFF, 0xFF, 0x61});
    EXPECT_EQ(ReadTransString(), "");
    EXPECT_EQ(TransValueStream().TransBufferPos, 2);
    EXPECT_FALSE(TransValueStream().ReadFailed);
}

} // namespace
