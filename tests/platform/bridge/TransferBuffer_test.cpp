/*
 * Checks the transfer buffers reached through integer handles: that handles are unique, and that
 * writes and reads move the caller's position. It also covers growth on a write past the size, a
 * read past the data, and a table of bad calls that must fail and leave the position untouched.
 * Each test starts and ends with every buffer reset.
 */
#include "platform/bridge/TransferBuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using morvi::kMaxTransBufferSize;
using morvi::ResetTransBuffers;
using morvi::TransBufferCount;
using morvi::TransBufferData;
using morvi::TransBufferLastError;
using morvi::TransBufferLength;
using morvi::TransBufferSize;

namespace {

class TransferBufferTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTransBuffers(); }
    void TearDown() override { ResetTransBuffers(); }
};

TEST_F(TransferBufferTest, HandlesAreNonZeroAndNeverGivenAgainWhileAlive) {
    std::set<std::int32_t> alive;
    for (int i = 0; i < 5; ++i) {
        // Each buffer starts with 100 bytes of room, and its handle must be non-zero and differ
        // from every live one.
        std::int32_t handle = InitTransBuffer(100);
        EXPECT_NE(handle, 0);
        EXPECT_TRUE(alive.insert(handle).second);
    }
    std::int32_t freed = *alive.begin();
    EXPECT_EQ(FreeTransBuffer(freed), 1);
    alive.erase(freed);
    // A size of 0 is accepted.
    std::int32_t next = InitTransBuffer(0);
    EXPECT_NE(next, 0);
    EXPECT_EQ(alive.count(next), 0u);
    EXPECT_NE(next, freed);
    // Five made, one freed and one more made leaves five live buffers.
    EXPECT_EQ(TransBufferCount(), 5);
}

TEST_F(TransferBufferTest, WritesAndReadsAdvanceThePosition) {
    std::int32_t handle = InitTransBuffer(16);
    // The position is passed by reference, and each successful write moves it past the bytes
    // written.
    std::int32_t position = 0;
    const std::array<std::uint8_t, 3> abc{0x61, 0x62, 0x63};
    const std::array<std::uint8_t, 2> xy{0x78, 0x79};
    EXPECT_EQ(Add2TransBuffer(3, position, abc.data(), handle), 1);
    EXPECT_EQ(Add2TransBuffer(2, position, xy.data(), handle), 1);
    EXPECT_EQ(Add2TransBuffer(0, position, nullptr, handle), 1); // a count of 0 appends nothing
    // Writing 3 + 2 + 0 bytes from position 0 ends at 5.
    EXPECT_EQ(position, 5);
    EXPECT_EQ(TransBufferLength(handle), 5);
    // The size stays at the 16 given at creation, while the length counts the bytes written.
    EXPECT_EQ(TransBufferSize(handle), 16);

    std::array<std::uint8_t, 5> read{};
    position = 1;
    // Reading four bytes from position 1 skips the first byte and ends at 5.
    EXPECT_EQ(GetFromTransBuffer(4, position, handle, read.data()), 1);
    EXPECT_EQ(position, 5);
    EXPECT_EQ((std::array<std::uint8_t, 4>{read[0], read[1], read[2], read[3]}),
              (std::array<std::uint8_t, 4>{0x62, 0x63, 0x78, 0x79}));
}

TEST_F(TransferBufferTest, AWritePastTheSizeGrowsTheBufferAndAGapReadsAsZero) {
    std::int32_t handle = InitTransBuffer(4);
    std::int32_t position = 2;
    const std::array<std::uint8_t, 6> bytes{1, 2, 3, 4, 5, 6};
    // Six bytes at position 2 need 8 bytes, more than the size of 4, so the buffer grows to
    // exactly 8.
    EXPECT_EQ(Add2TransBuffer(6, position, bytes.data(), handle), 1);
    EXPECT_EQ(position, 8);
    EXPECT_EQ(TransBufferSize(handle), 8);
    // The two bytes before the write position were never written and read as 0.
    EXPECT_EQ(TransBufferData(handle), (std::vector<std::uint8_t>{0, 0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(TransferBufferTest, AReadPastTheDataFailsCleanly) {
    std::int32_t handle = InitTransBuffer(100); // 100 bytes big, 2 bytes of data
    std::int32_t position = 0;
    const std::array<std::uint8_t, 2> bytes{7, 8};
    Add2TransBuffer(2, position, bytes.data(), handle);

    std::array<std::uint8_t, 4> read{0xAA, 0xAA, 0xAA, 0xAA};
    position = 0;
    // Four bytes from position 0 reach past the 2 bytes of data, though still inside the 100 of
    // size, so the read fails.
    EXPECT_EQ(GetFromTransBuffer(4, position, handle, read.data()), 0);
    EXPECT_EQ(position, 0);
    // On failure the destination is filled with zeros rather than left as it was.
    EXPECT_EQ(read, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_NE(TransBufferLastError().find("pass"), std::string::npos) << TransBufferLastError();

    position = 2; // a read of nothing at the end of the data is no fault
    EXPECT_EQ(GetFromTransBuffer(0, position, handle, read.data()), 1);
    EXPECT_EQ(position, 2);
}

TEST_F(TransferBufferTest, BadCallsAreRefusedAndChangeNothing) {
    std::int32_t handle = InitTransBuffer(10);
    std::uint8_t byte = 1;
    struct Case {
        const char* what;
        std::int32_t count;
        std::int32_t position;
        std::int32_t handle;
        bool withAddress;
    };
    // In the last case, one byte at position kMaxTransBufferSize would end past the largest size a
    // buffer may have.
    const Case cases[] = {
        {"unknown handle", 1, 0, handle + 100, true},
        {"handle 0", 1, 0, 0, true},
        {"negative count", -1, 0, handle, true},
        {"negative position", 1, -4, handle, true},
        {"no address", 1, 0, handle, false},
        {"past the largest size", 1, kMaxTransBufferSize, handle, true},
    };
    for (const Case& c : cases) {
        std::int32_t position = c.position;
        EXPECT_EQ(Add2TransBuffer(c.count, position, c.withAddress ? &byte : nullptr, c.handle), 0)
            << c.what;
        // A refused call must leave the caller's position as it was, for writes and reads alike.
        EXPECT_EQ(position, c.position) << c.what;
        EXPECT_EQ(GetFromTransBuffer(c.count, position, c.handle, c.withAddress ? &byte : nullptr),
                  0)
            << c.what;
        EXPECT_EQ(position, c.position) << c.what;
    }
    // None of the refused writes added data.
    EXPECT_EQ(TransBufferLength(handle), 0);
    EXPECT_EQ(InitTransBuffer(-1), 0);
    EXPECT_EQ(FreeTransBuffer(handle + 100), 0);
    EXPECT_EQ(FreeTransBuffer(handle), 1);
    EXPECT_EQ(FreeTransBuffer(handle), 0);
    // Once the handle names no buffer, the length answers -1.
    EXPECT_EQ(TransBufferLength(handle), -1);
}

} // namespace
