/*
 * Reads and writes the camera record's numbers byte by byte, least significant byte first, so the
 * stored layout is the same whatever the host's byte order.
 */
#include "platform/scene/CAMERATYPE.h"

#include <bit>
#include <cstring>

namespace morvi {
namespace {

// Assembles `width` bytes, at most 8, into the low bits of the result; the bytes 01 02 give
// 0x0201, which is 513.
std::uint64_t ReadLE(const std::uint8_t* p, std::size_t width) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < width; ++i)
        v |= std::uint64_t{p[i]} << (8 * i);
    return v;
}

void WriteLE(std::uint8_t* p, std::size_t width, std::uint64_t v) {
    for (std::size_t i = 0; i < width; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

// `address` must point to at least kSize readable bytes.
CAMERATYPE CAMERATYPE::FromAddress(const void* address) {
    Bytes bytes{};
    std::memcpy(bytes.data(), address, kSize);
    return CAMERATYPE(bytes);
}

std::int32_t CAMERATYPE::GetLong(std::size_t offset) const {
    // Going through uint32 before int32 keeps the stored sign, so the bytes FF FF FF FF read as
    // -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLE(bytes_.data() + offset, 4)));
}

void CAMERATYPE::SetLong(std::size_t offset, std::int32_t v) {
    WriteLE(bytes_.data() + offset, 4, static_cast<std::uint32_t>(v));
}

double CAMERATYPE::GetDouble(std::size_t offset) const {
    return std::bit_cast<double>(ReadLE(bytes_.data() + offset, 8));
}

void CAMERATYPE::SetDouble(std::size_t offset, double v) {
    WriteLE(bytes_.data() + offset, 8, std::bit_cast<std::uint64_t>(v));
}

} // namespace morvi
