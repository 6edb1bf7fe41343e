#pragma once
// Typed values as the value stream stores them, built by hand byte by byte for tests of the
// formats that live in transfer buffers: little-endian numbers, texts as a 16-bit length in
// code-page bytes followed by their CP1253 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/CodePage.h"

struct StreamBytes {
    std::vector<std::uint8_t> bytes;

    StreamBytes& Raw(const void* data, std::size_t n) {
        auto p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
        return *this;
    }
    StreamBytes& Byte(std::uint8_t v) { return Raw(&v, 1); }
    StreamBytes& Integer(std::int16_t v) { return Raw(&v, 2); }
    StreamBytes& Long(std::int32_t v) { return Raw(&v, 4); }
    StreamBytes& Single(float v) { return Raw(&v, 4); }
    StreamBytes& Double(double v) { return Raw(&v, 8); }
    StreamBytes& Text(const std::string& utf8) {
        const std::string cp = morvi::Utf8ToCp1253(utf8);
        Integer(static_cast<std::int16_t>(cp.size()));
        return Raw(cp.data(), cp.size());
    }
};
