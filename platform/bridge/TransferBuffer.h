#pragma once
// Transfer buffers: byte buffers kept by the bridge library and named by 32-bit handles, through
// which a plug-in hands an object's data to the host and reads the data of a stored object.
//
// Handles are non-zero and never given again while their buffer is alive. Every read and write is
// checked against the buffer: a read past the data written so far fails (the destination is
// zero-filled, the position stays) and a write past the buffer's size grows the buffer. The
// position is the caller's running position; a successful call advances it by the count.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bridge/BridgeExport.h"

extern "C" {

// A new, empty buffer of `size` bytes; its handle, or 0 when the size is negative.
MORVI_BRIDGE_API std::int32_t InitTransBuffer(std::int32_t size);

// Copies `count` bytes from `bytes` into the buffer at `position` and advances the position.
// A count of 0 writes nothing. Answers 1, or 0 when refused (unknown handle, negative count or
// position, no source, or a buffer that would pass the largest size a buffer may take).
MORVI_BRIDGE_API std::int32_t Add2TransBuffer(std::int32_t count, std::int32_t& position,
                                              const void* bytes, std::int32_t handle);

// Copies `count` bytes of the buffer at `position` into `destination` and advances the position.
// Answers 1, or 0 when refused (unknown handle, negative count or position, or bytes past the
// data written so far); a refused read zero-fills the destination and leaves the position.
MORVI_BRIDGE_API std::int32_t GetFromTransBuffer(std::int32_t count, std::int32_t& position,
                                                 std::int32_t handle, void* destination);

// Releases a buffer. Answers 1, or 0 for a handle that names no buffer.
MORVI_BRIDGE_API std::int32_t FreeTransBuffer(std::int32_t handle);

} // extern "C"

namespace morvi {

// For the host and for tests.
// Number of bytes of data in the buffer (the end of the furthest write), -1 for an unknown handle.
MORVI_BRIDGE_API std::int32_t TransBufferLength(std::int32_t handle);
// The buffer's size (as made, or as grown by writes), -1 for an unknown handle.
MORVI_BRIDGE_API std::int32_t TransBufferSize(std::int32_t handle);
// A copy of the buffer's data; empty for an unknown handle.
MORVI_BRIDGE_API std::vector<std::uint8_t> TransBufferData(std::int32_t handle);
// Number of live buffers.
MORVI_BRIDGE_API std::int32_t TransBufferCount();
// The last refused call in words ("" when none was refused since the last reset).
MORVI_BRIDGE_API std::string TransBufferLastError();
// Drops every buffer and starts the handles anew (tests).
MORVI_BRIDGE_API void ResetTransBuffers();

// The largest size a buffer may grow to.
inline constexpr std::int32_t kMaxTransBufferSize = 256 * 1024 * 1024;

} // namespace morvi
