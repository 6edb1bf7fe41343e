#pragma once
// Typed values written one after another into a transfer buffer and read back in the same order:
// no kind marks, names or separators, numbers little-endian, texts as a 16-bit length and that
// many bytes of code page 1253. Every write and read goes to the plug-in's current buffer
// (TransBufferHandle) at its running position (TransBufferPos), which each call advances.
//
// Reads never pass the data in the buffer: a read that finds too few bytes gives 0 (or "") and
// sets ReadFailed, which stays set until the stream is started again, so that a reader of a whole
// format can refuse a damaged or foreign buffer instead of taking half of it. No writer stores an
// infinity or a non-number, so a Single or Double read as one marks the stream damaged the same
// way (0, ReadFailed) and names the value in UnfitValue. A value that cannot be written sets
// WriteFailed likewise.
#include <cstdint>
#include <string>
#include <string_view>

namespace morvi {

// IO types: the kinds of value in a stream.
inline constexpr std::int16_t IO_INTEGER = 1; // signed 16-bit, 2 bytes
inline constexpr std::int16_t IO_LONG = 2;    // signed 32-bit, 4 bytes
inline constexpr std::int16_t IO_SINGLE = 3;  // single precision, 4 bytes
inline constexpr std::int16_t IO_DOUBLE = 4;  // double precision, 8 bytes
inline constexpr std::int16_t IO_STRING = 5;  // 16-bit length n, then n bytes of code page 1253
inline constexpr std::int16_t IO_BYTE = 6;    // unsigned 8-bit, 1 byte

// The longest text a stream holds (characters, which are also its code-page bytes).
inline constexpr std::size_t kTransStringMax = 1023;
// The most bytes of one text a reader takes from a stream; a longer length marks a damaged stream.
inline constexpr std::int16_t kTransStringArea = 1024;

// Message for a buffer whose data ends before its format does.
inline constexpr const char* kTransDamagedMessage =
    "Σφάλμα: Τα δεδομένα της περιοχής μεταφοράς είναι κατεστραμμένα ή ελλιπή";

// A value that is no finite number, named as messages name it: "NaN (μη αριθμός)" (whatever
// its sign or payload), "+άπειρο" or "-άπειρο".
std::string NotFiniteName(double value);

// Module state: one set per plug-in.
struct TransValueStreamState {
    std::int32_t TransBufferHandle = 0; // the current transfer buffer
    std::int32_t TransBufferPos = 0;    // where the next value is written or read
    bool ReadFailed = false;            // a read found no data, or an UnfitValue, since the start
    bool WriteFailed = false;           // a value was not written since the stream was started
    // The first infinite or non-number value read since the stream was started, named as
    // NotFiniteName names it ("" when there was none): why a stream with all its data failed.
    std::string UnfitValue;
};

TransValueStreamState& TransValueStream();
void ResetTransValueStream();

// Makes `handle` the current buffer at position 0 and clears both failure flags.
void StartTransStream(std::int32_t handle);

// Converts a number to the kind of the IO type and appends it. To Integer, Long and Byte a
// number is rounded to the nearest whole number, a half to the even neighbour. A number outside
// the kind's range throws std::out_of_range, and a number given for IO_STRING throws
// std::invalid_argument (texts are written as texts), and an infinity or a non-number throws
// std::out_of_range naming it (NotFiniteName); nothing is written then.
// An IO type outside 1 to 6: message "Error: Wrong IO_TYPE", nothing written.
void WriteTransItem(double value, std::int16_t ioType);

// Appends a text. IO_STRING: a text of kTransStringMax characters or fewer is written as its
// length and its code-page bytes (no bytes after the length when it is empty); a longer text
// brings the message "Error: IO_STRING too big" and nothing is written, not its length either.
// A numeric IO type takes the number the text spells ("" or blanks give 0, "," counts as ".");
// a text that spells no number ("abc", "12abc", "inf", "nan", "+-5") throws
// std::invalid_argument and nothing is written.
void WriteTransItem(std::string_view text, std::int16_t ioType);

// A Boolean as an Integer: True -1, False 0.
inline std::int16_t TransBoolean(bool value) {
    return value ? -1 : 0;
}

// A text cut to what a stream holds, for writers of a whole format, so that the stream always
// reads back.
std::string FitTransString(std::string_view utf8);

// Readers: each reads its kind at the current position and advances it.
std::int16_t ReadTransInteger();
std::int32_t ReadTransLong();
// A Single or Double whose bytes make an infinity or a non-number gives 0, sets ReadFailed and,
// when it is the stream's first, UnfitValue; the position stands after its bytes.
float ReadTransSingle();
double ReadTransDouble();
// The 16-bit length n, then n bytes as text; "" when n is below 1 (nothing more is read). A
// length above kTransStringArea marks a damaged stream: "" and ReadFailed, the bytes unread.
std::string ReadTransString();
std::uint8_t ReadTransByte();

} // namespace morvi
