/*
 * Checks that the host call wrapper passes command and data to a host function and calls nothing
 * without one. Also checks that the catalogue number set through the bridge is the one the host
 * reads back.
 */
#include "platform/bridge/CurrentCatalog.h"
#include "platform/bridge/HostCommandCall.h"

#include <gtest/gtest.h>

using morvi::CurrentCatalogOfHost;
using morvi::ResetCurCatalog;

namespace {

// The recording host stores what it last received here, so a test can read it after the call.
std::int32_t lastCommand = 0;
void* lastData = nullptr;

std::int32_t RecordingHost(std::int32_t command, void* data) {
    lastCommand = command;
    lastData = data;
    // Multiplying by 100 shows that the host's answer is passed back: command 4 gives 400.
    return command * 100;
}

TEST(HostCommandCall, CallsTheHostFunctionWithCommandAndData) {
    std::int32_t value = 0;
    EXPECT_EQ(Call_KADSetCommandFunc(RecordingHost, 4, &value), 400);
    EXPECT_EQ(lastCommand, 4);
    EXPECT_EQ(lastData, &value);
}

TEST(HostCommandCall, WithoutAHostFunctionNothingIsCalled) {
    // Cleared first, so a zero afterwards proves that no call reached the host.
    lastCommand = 0;
    std::int32_t value = 0;
    EXPECT_EQ(Call_KADSetCommandFunc(nullptr, 6, &value), 0);
    EXPECT_EQ(lastCommand, 0);
}

TEST(CurrentCatalog, TheHostSeesTheCatalogueLastSet) {
    ResetCurCatalog();
    EXPECT_EQ(CurrentCatalogOfHost(), 0);
    // Setting answers 1, and a negative number such as -2 is kept as given.
    EXPECT_EQ(Call_SetCurCatalog(12), 1);
    EXPECT_EQ(CurrentCatalogOfHost(), 12);
    Call_SetCurCatalog(-2);
    EXPECT_EQ(CurrentCatalogOfHost(), -2);
}

} // namespace
