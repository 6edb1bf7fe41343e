/*
 * Keeps the host's 244-byte object record as raw bytes and reads or writes its fields in place.
 * Every accessor first checks that the field lies inside the record. Numbers are then built from,
 * or split into, little-endian bytes one at a time, so the result does not depend on the machine's
 * byte order or alignment. Indexed accessors turn an element number into a byte offset before that
 * check, and text fields convert between UTF-8 and code page 1253 with a NUL ending. Bytes that no
 * accessor touches pass through FromAddress and CopyTo unchanged.
 */
#include "common/HostObjRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "platform/text/CodePage.h"

namespace morvi {

namespace {

void CheckField(std::size_t offset, std::size_t width) {
    // The test is split so that offset + width is never computed and cannot overflow. For example,
    // offset 242 with width 4 throws because 4 > 244 - 242, while offset 240 with width 4 passes.
    if (offset > HostObjRecord::kSize || width > HostObjRecord::kSize - offset) {
        throw std::out_of_range("HostObjRecord: field at " + std::to_string(offset) + " of width " +
                                std::to_string(width) + " passes the record");
    }
}

std::uint32_t ReadLE(const std::uint8_t* p, std::size_t width) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // Byte i supplies bits 8i to 8i+7, so the bytes F4 00 read as 244.
        v |= std::uint32_t{p[i]} << (8 * i);
    }
    return v;
}

void WriteLE(std::uint8_t* p, std::size_t width, std::uint32_t v) {
    for (std::size_t i = 0; i < width; ++i) {
        // The shift followed by truncation keeps only byte i, so bits above width * 8 are dropped.
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// An index into one of the record's four-element arrays (AuxCodes, HostData).
std::size_t CheckIndex(std::size_t index, const char* array) {
    // Valid elements lie at kAuxCodes + 2 * index (bytes 92 to 99) or kHostData + 4 * index (bytes
    // 224 to 239), both inside the record.
    if (index >= 4) {
        throw std::out_of_range(std::string("HostObjRecord: ") + array + " has no element " +
                                std::to_string(index));
    }
    return index;
}

} // namespace

HostObjRecord HostObjRecord::FromAddress(const void* address) {
    Bytes bytes{};
    // address must point to at least kSize readable bytes; it is not checked.
    std::memcpy(bytes.data(), address, kSize);
    return HostObjRecord(bytes);
}

void HostObjRecord::CopyTo(void* address) const {
    std::memcpy(address, bytes_.data(), kSize);
}

std::int16_t HostObjRecord::AuxCode(std::size_t index) const {
    return GetInteger(kAuxCodes + 2 * CheckIndex(index, "AuxCodes"));
}

void HostObjRecord::SetAuxCode(std::size_t index, std::int16_t v) {
    SetInteger(kAuxCodes + 2 * CheckIndex(index, "AuxCodes"), v);
}

std::int32_t HostObjRecord::HostData(std::size_t index) const {
    return GetLong(kHostData + 4 * CheckIndex(index, "HostData"));
}

void HostObjRecord::SetHostData(std::size_t index, std::int32_t v) {
    SetLong(kHostData + 4 * CheckIndex(index, "HostData"), v);
}

std::int16_t HostObjRecord::GetInteger(std::size_t offset) const {
    CheckField(offset, 2);
    // The 16-bit pattern is read back as signed, so FF FF gives -1.
    return static_cast<std::int16_t>(ReadLE(bytes_.data() + offset, 2));
}

void HostObjRecord::SetInteger(std::size_t offset, std::int16_t v) {
    CheckField(offset, 2);
    WriteLE(bytes_.data() + offset, 2, static_cast<std::uint16_t>(v));
}

std::int32_t HostObjRecord::GetLong(std::size_t offset) const {
    CheckField(offset, 4);
    return static_cast<std::int32_t>(ReadLE(bytes_.data() + offset, 4));
}

void HostObjRecord::SetLong(std::size_t offset, std::int32_t v) {
    CheckField(offset, 4);
    WriteLE(bytes_.data() + offset, 4, static_cast<std::uint32_t>(v));
}

float HostObjRecord::GetSingle(std::size_t offset) const {
    CheckField(offset, 4);
    // bit_cast reinterprets the IEEE bits rather than converting a number, so any stored pattern,
    // NaN payloads included, comes back as it was.
    return std::bit_cast<float>(ReadLE(bytes_.data() + offset, 4));
}

void HostObjRecord::SetSingle(std::size_t offset, float v) {
    CheckField(offset, 4);
    WriteLE(bytes_.data() + offset, 4, std::bit_cast<std::uint32_t>(v));
}

std::string HostObjRecord::GetText(std::size_t offset, std::size_t width) const {
    CheckField(offset, width);
    const auto* begin = bytes_.data() + offset;
    // When the field holds no NUL, all width bytes are taken.
    const auto* end = std::find(begin, begin + width, std::uint8_t{0});
    return Cp1253ToUtf8(std::string(begin, end));
}

void HostObjRecord::SetText(std::size_t offset, std::size_t width, std::string_view utf8) {
    CheckField(offset, width);
    // The early return matters because width - 1 below would wrap around to the largest size_t
    // when width is 0.
    if (width == 0) {
        return;
    }
    std::string bytes = Utf8ToCp1253(utf8);
    // A NUL inside the text would end it early for the host: the text ends there.
    bytes.resize(std::min({bytes.find('\0'), bytes.size(), width - 1}));
    std::uint8_t* field = bytes_.data() + offset;
    // Blanks go in before the copy so that every byte after the NUL is a blank and nothing of the
    // old text is left.
    std::memset(field, ' ', width);
    std::memcpy(field, bytes.data(), bytes.size());
    field[bytes.size()] = 0;
}

} // namespace morvi
