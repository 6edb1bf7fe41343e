/*
 * Keeps the transfer buffers in one process-wide map from handle to byte vector, guarded by one
 * mutex that every entry point holds for its whole run. InitTransBuffer hands out a handle.
 * Add2TransBuffer and GetFromTransBuffer move bytes at a position that the caller keeps and passes
 * back in, and FreeTransBuffer drops the entry. A refused call writes its reason to the shared
 * last-error text and answers 0; a success leaves that text as it was. The morvi functions read
 * the same map for the host and for tests.
 */
#include "platform/bridge/TransferBuffer.h"

#include <cstring>
#include <limits>
#include <map>
#include <mutex>

namespace morvi {

namespace {

// The data starts empty whatever the size is made with, and grows only as far as the furthest
// write, so size and data length can differ.
struct TransferBuffer {
    std::vector<std::uint8_t> data; // the bytes written so far
    // Example: made with 100, then 10 bytes written at 0, size stays 100 while the data holds 10
    // bytes; a write of 20 bytes at 150 makes both 170, with the gap zero-filled.
    std::int32_t size = 0;          // the size as made, or as grown by writes
};

struct TransferBufferState {
    std::mutex lock;
    std::map<std::int32_t, TransferBuffer> buffers;
    std::int32_t lastHandle = 0;
    std::string lastError;
};

// A function-local static, so the state is built on first use from whichever entry point comes
// first.
TransferBufferState& State() {
    static TransferBufferState state;
    return state;
}

// The next handle after the last one given that names no live buffer.
std::int32_t NextHandle(TransferBufferState& state) {
    // Counting wraps from the largest int32 to 1, so 0 is never handed out, and handles still held
    // by live buffers are skipped.
    do {
        state.lastHandle =
            state.lastHandle == std::numeric_limits<std::int32_t>::max() ? 1 : state.lastHandle + 1;
    } while (state.buffers.count(state.lastHandle) != 0);
    return state.lastHandle;
}

TransferBuffer* Find(TransferBufferState& state, std::int32_t handle) {
    auto it = state.buffers.find(handle);
    return it == state.buffers.end() ? nullptr : &it->second;
}

std::int32_t Refuse(TransferBufferState& state, const std::string& why) {
    state.lastError = why;
    return 0;
}

} // namespace

} // namespace morvi

using morvi::Find;
using morvi::kMaxTransBufferSize;
using morvi::Refuse;
using morvi::State;
using morvi::TransferBuffer;

extern "C" {

std::int32_t InitTransBuffer(std::int32_t size) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    // Sizes above kMaxTransBufferSize are refused as well as negative ones.
    if (size < 0 || size > kMaxTransBufferSize) {
        return Refuse(state, "InitTransBuffer: invalid size " + std::to_string(size));
    }
    std::int32_t handle = NextHandle(state);
    state.buffers[handle].size = size;
    return handle;
}

std::int32_t Add2TransBuffer(std::int32_t count, std::int32_t& position, const void* bytes,
                             std::int32_t handle) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    TransferBuffer* buffer = Find(state, handle);
    if (buffer == nullptr) {
        return Refuse(state, "Add2TransBuffer: unknown handle " + std::to_string(handle));
    }
    // Everything is checked before any byte moves, so a refused write leaves both the buffer and
    // the caller's position unchanged.
    if (count < 0 || position < 0 || (count > 0 && bytes == nullptr)) {
        return Refuse(state, "Add2TransBuffer: invalid count, position or source");
    }
    // Summed in 64 bits, so a position near the int32 maximum plus the count cannot wrap before
    // the limit check.
    std::int64_t end = std::int64_t{position} + count;
    if (end > kMaxTransBufferSize) {
        return Refuse(state, "Add2TransBuffer: buffer " + std::to_string(handle) + " would pass " +
                                 std::to_string(kMaxTransBufferSize) + " bytes");
    }
    // Comes after the limit check, so a zero-count write at a position past the limit is still
    // refused.
    if (count == 0) {
        return 1;
    }
    if (end > static_cast<std::int64_t>(buffer->data.size())) {
        buffer->data.resize(static_cast<std::size_t>(end), 0);
    }
    std::memcpy(buffer->data.data() + position, bytes, static_cast<std::size_t>(count));
    if (end > buffer->size) {
        buffer->size = static_cast<std::int32_t>(end);
    }
    position = static_cast<std::int32_t>(end);
    return 1;
}

std::int32_t GetFromTransBuffer(std::int32_t count, std::int32_t& position, std::int32_t handle,
                                void* destination) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    // The destination is zero-filled before any check, so a read refused for an unknown handle or
    // out-of-range bytes leaves zeros rather than stale bytes.
    if (count > 0 && destination != nullptr) {
        std::memset(destination, 0, static_cast<std::size_t>(count));
    }
    TransferBuffer* buffer = Find(state, handle);
    if (buffer == nullptr) {
        return Refuse(state, "GetFromTransBuffer: unknown handle " + std::to_string(handle));
    }
    if (count < 0 || position < 0 || (count > 0 && destination == nullptr)) {
        return Refuse(state, "GetFromTransBuffer: invalid count, position or destination");
    }
    if (count == 0) {
        return 1;
    }
    std::int64_t end = std::int64_t{position} + count;
    // Reads are bounded by the bytes written, not by size: in a buffer made with 100 that holds 10
    // bytes, reading 4 bytes at 8 is refused because 8 + 4 passes 10.
    if (end > static_cast<std::int64_t>(buffer->data.size())) {
        return Refuse(state, "GetFromTransBuffer: " + std::to_string(count) + " bytes at " +
                                 std::to_string(position) + " pass the " +
                                 std::to_string(buffer->data.size()) + " bytes of data of buffer " +
                                 std::to_string(handle));
    }
    std::memcpy(destination, buffer->data.data() + position, static_cast<std::size_t>(count));
    position = static_cast<std::int32_t>(end);
    return 1;
}

std::int32_t FreeTransBuffer(std::int32_t handle) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    if (state.buffers.erase(handle) == 0) {
        return Refuse(state, "FreeTransBuffer: unknown handle " + std::to_string(handle));
    }
    return 1;
}

} // extern "C"

namespace morvi {

std::int32_t TransBufferLength(std::int32_t handle) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    TransferBuffer* buffer = Find(state, handle);
    return buffer == nullptr ? -1 : static_cast<std::int32_t>(buffer->data.size());
}

std::int32_t TransBufferSize(std::int32_t handle) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    TransferBuffer* buffer = Find(state, handle);
    return buffer == nullptr ? -1 : buffer->size;
}

std::vector<std::uint8_t> TransBufferData(std::int32_t handle) {
    auto& state = State();
    std::lock_guard guard(state.lock);
    TransferBuffer* buffer = Find(state, handle);
    return buffer == nullptr ? std::vector<std::uint8_t>{} : buffer->data;
}

std::int32_t TransBufferCount() {
    auto& state = State();
    std::lock_guard guard(state.lock);
    return static_cast<std::int32_t>(state.buffers.size());
}

std::string TransBufferLastError() {
    auto& state = State();
    std::lock_guard guard(state.lock);
    return state.lastError;
}

// Putting lastHandle back to 0 makes the next handle 1 again.
void ResetTransBuffers() {
    auto& state = State();
    std::lock_guard guard(state.lock);
    state.buffers.clear();
    state.lastHandle = 0;
    state.lastError.clear();
}

} // namespace morvi
