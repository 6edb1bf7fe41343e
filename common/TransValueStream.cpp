/*
 * Writes and reads the typed values of a transfer-buffer stream, keeping the buffer handle,
 * position and failure flags in the plug-in's common state. Writers check the IO type and range,
 * convert the value to its stored kind and pass little-endian bytes to Append. Readers take bytes
 * through Fetch and assemble them the same way. A failed buffer call only sets a flag, so a whole
 * format can be written or read straight through and the flags checked at the end.
 * StartTransStream sets the handle and the zero position that all later calls use.
 */
#include "common/TransValueStream.h"

#include "common/CommonState.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/bridge/TransferBuffer.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace morvi {

namespace {

void ShowError(const std::string& text) {
    Ui().MsgBox(text, MsgButtons::Ok, "", MsgIcon::None);
    // A shown write error also marks the stream, so the writer of a format can tell afterwards
    // that a value is missing.
    TransValueStream().WriteFailed = true;
}

void Append(const void* bytes, std::int32_t count) {
    auto& s = TransValueStream();
    // The position is passed so the buffer call can advance it; a return of 0 means nothing was
    // added.
    if (Add2TransBuffer(count, s.TransBufferPos, bytes, s.TransBufferHandle) == 0) {
        s.WriteFailed = true;
    }
}

bool Fetch(void* destination, std::int32_t count) {
    auto& s = TransValueStream();
    // As in Append, a return of 0 means the bytes were not there; the caller's destination is left
    // as it was.
    if (GetFromTransBuffer(count, s.TransBufferPos, s.TransBufferHandle, destination) == 0) {
        s.ReadFailed = true;
        return false;
    }
    return true;
}

// The low `width` bytes of a number, little-endian.
void AppendLittleEndian(std::uint64_t bits, std::int32_t width) {
    std::array<std::uint8_t, 8> bytes{};
    for (std::int32_t i = 0; i < width; ++i) {
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    Append(bytes.data(), width);
}

// `width` bytes, little-endian; 0 when the buffer holds too few.
std::uint64_t FetchLittleEndian(std::int32_t width) {
    std::array<std::uint8_t, 8> bytes{};
    // A failed Fetch leaves the zeroed array untouched, which is why a short buffer reads as 0.
    Fetch(bytes.data(), width);
    std::uint64_t bits = 0;
    for (std::int32_t i = 0; i < width; ++i) {
        bits |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return bits;
}

// A whole number of the range lo..hi, halves to the even neighbour.
std::int64_t ToWhole(double value, std::int64_t lo, std::int64_t hi) {
    // 2.5 gives 2 and 3.5 gives 4.
    double whole = std::nearbyint(value); // the default rounding mode: halves to even
    // The test is written negated so that a NaN, which fails every comparison, also throws. For
    // example, 32767.5 rounds to 32768, which is outside the Integer range.
    if (!(whole >= static_cast<double>(lo) && whole <= static_cast<double>(hi))) {
        throw std::out_of_range("η τιμή " + DoubleText(value) + " είναι εκτός του εύρους " +
                                std::to_string(lo) + " έως " + std::to_string(hi));
    }
    return static_cast<std::int64_t>(whole);
}

void WriteNumber(double value, std::int16_t ioType) {
    if (!std::isfinite(value)) { // no stored kind holds an infinity or a non-number
        throw std::out_of_range("η τιμή " + NotFiniteName(value) +
                                " δεν είναι πεπερασμένος αριθμός");
    }
    switch (ioType) {
    case IO_INTEGER:
        // A negative whole number wraps into its two's-complement bits: -1 becomes 0xFFFF and is
        // written as FF FF.
        AppendLittleEndian(static_cast<std::uint16_t>(ToWhole(value, -32768, 32767)), 2);
        break;
    case IO_LONG:
        AppendLittleEndian(
            static_cast<std::uint32_t>(ToWhole(value, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max())),
            4);
        break;
    case IO_SINGLE: {
        // A double above float's largest value, such as 1e39, would turn into an infinity when
        // cast, so it throws instead.
        if (std::fabs(value) > std::numeric_limits<float>::max()) {
            throw std::out_of_range("η τιμή " + DoubleText(value) +
                                    " είναι πολύ μεγάλη για αριθμό απλής ακρίβειας");
        }
        AppendLittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(value)), 4);
        break;
    }
    case IO_DOUBLE:
        AppendLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
        break;
    case IO_BYTE:
        AppendLittleEndian(static_cast<std::uint8_t>(ToWhole(value, 0, 255)), 1);
        break;
    // Not reached in practice, because both WriteTransItem overloads check IsNumericIoType before
    // calling.
    default:
        break;
    }
}

bool IsNumericIoType(std::int16_t ioType) {
    return ioType == IO_INTEGER || ioType == IO_LONG || ioType == IO_SINGLE ||
           ioType == IO_DOUBLE || ioType == IO_BYTE;
}

// The number a text spells; a text that spells none throws.
double NumberOfText(std::string_view text) {
    std::optional<double> value = SpelledNumber(text);
    if (!value) {
        throw std::invalid_argument("η τιμή «" + std::string(text) + "» δεν είναι αριθμός");
    }
    return *value;
}

// A number read as it is when finite; else 0, and the stream is marked damaged.
template <class Number> Number Finite(Number value) {
    if (std::isfinite(value)) {
        return value;
    }
    auto& s = TransValueStream();
    // Only the first unfit value is named; later ones only keep ReadFailed set.
    if (s.UnfitValue.empty()) {
        s.UnfitValue = NotFiniteName(value);
    }
    s.ReadFailed = true;
    return 0;
}

} // namespace

std::string NotFiniteName(double value) {
    if (std::isnan(value)) {
        return "NaN (μη αριθμός)";
    }
    return value > 0 ? "+άπειρο" : "-άπειρο";
}

TransValueStreamState& TransValueStream() {
    return Common().transValueStream;
}

void ResetTransValueStream() {
    // Unlike StartTransStream, this also clears the handle to 0.
    TransValueStream() = TransValueStreamState{};
}

void StartTransStream(std::int32_t handle) {
    auto& s = TransValueStream();
    // Replacing the whole state clears the position, both flags and UnfitValue together.
    s = TransValueStreamState{};
    s.TransBufferHandle = handle;
}

void WriteTransItem(double value, std::int16_t ioType) {
    // IO_STRING is tested before the general check so that it throws rather than showing the
    // wrong-type message.
    if (ioType == IO_STRING) {
        throw std::invalid_argument("δόθηκε αριθμός εκεί που γράφεται κείμενο");
    }
    if (!IsNumericIoType(ioType)) {
        ShowError("Error: Wrong IO_TYPE");
        return;
    }
    WriteNumber(value, ioType);
}

void WriteTransItem(std::string_view text, std::int16_t ioType) {
    if (IsNumericIoType(ioType)) {
        // The text is parsed first, so a text that spells no number throws before any byte is
        // written.
        WriteNumber(NumberOfText(text), ioType);
        return;
    }
    if (ioType != IO_STRING) {
        ShowError("Error: Wrong IO_TYPE");
        return;
    }
    std::string bytes = Utf8ToCp1253(text);
    // The limit is measured in code-page bytes after conversion: 1024 bytes brings the message and
    // writes nothing.
    if (bytes.size() > kTransStringMax) {
        ShowError("Error: IO_STRING too big");
        return;
    }
    AppendLittleEndian(static_cast<std::uint16_t>(bytes.size()), 2);
    // An empty text is only its two length bytes, 00 00.
    if (!bytes.empty()) {
        Append(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }
}

std::string FitTransString(std::string_view utf8) {
    // Cutting to kTransStringMax characters keeps a writer below the IO_STRING limit checked in
    // WriteTransItem.
    return LeftChars(utf8, kTransStringMax);
}

std::int16_t ReadTransInteger() {
    return static_cast<std::int16_t>(FetchLittleEndian(2));
}

std::int32_t ReadTransLong() {
    return static_cast<std::int32_t>(FetchLittleEndian(4));
}

float ReadTransSingle() {
    // The four bytes are reinterpreted as a float's bits, then checked by Finite.
    return Finite(std::bit_cast<float>(static_cast<std::uint32_t>(FetchLittleEndian(4))));
}

double ReadTransDouble() {
    return Finite(std::bit_cast<double>(FetchLittleEndian(8)));
}

std::string ReadTransString() {
    std::int16_t length = ReadTransInteger();
    // The length is read as signed, so a stored length of 0x8000 or more gives a negative value
    // and "", without ReadFailed and without reading the text's bytes.
    if (length < 1) {
        return "";
    }
    // A writer stores at most kTransStringMax bytes, one fewer than this area, so a longer length
    // can only come from a damaged or foreign buffer.
    if (length > kTransStringArea) {
        TransValueStream().ReadFailed = true;
        return "";
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    // Fetch has already set ReadFailed when the buffer runs short.
    if (!Fetch(bytes.data(), length)) {
        return "";
    }
    return Cp1253ToUtf8(bytes);
}

std::uint8_t ReadTransByte() {
    return static_cast<std::uint8_t>(FetchLittleEndian(1));
}

} // namespace morvi
