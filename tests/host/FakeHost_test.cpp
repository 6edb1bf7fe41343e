/*
 * Tests the fake host's command function against its rules: a record that breaks them gets one
 * logged note and a refusal, Reset gives back every transfer buffer the host's objects took and
 * builds a fresh main window, a deletion during a listing leaves the listing going, and the main
 * window's enabling and focus follow the window calls. Every test works on the single FakeHost
 * instance, so the fixture clears it and the transfer buffers around each test.
 */
#include "host/FakeHost.h"

#include <gtest/gtest.h>

#include "platform/bridge/TransferBuffer.h"
#include "platform/session/WindowHandles.h"

using host::FakeHost;
using morvi::EnableWindow;
using morvi::HostObjRecord;
using morvi::IsWindowEnabled;
using morvi::ResetTransBuffers;
using morvi::SetFocusWindow;
using morvi::TransBufferCount;
using morvi::WindowHandle;

namespace {

class FakeHostTest : public ::testing::Test {
protected:
    // Clearing both first keeps objects or buffers left by an earlier test out of this test's
    // counts.
    void SetUp() override {
        ResetTransBuffers();
        Host().Reset();
    }
    void TearDown() override {
        Host().Reset();
        ResetTransBuffers();
    }
    static FakeHost& Host() { return FakeHost::Instance(); }
    // 244 is the record size the host takes; the first case below shows a size of 0 refused.
    static HostObjRecord Record(std::int32_t kind) {
        HostObjRecord r;
        r.SetRecSize(244);
        r.SetObjKind(kind);
        return r;
    }
    // The host writes its results into the record's own data, which is how listed.ObjFound() is
    // read back after command 7.
    static std::int32_t Send(std::int32_t command, HostObjRecord& r) {
        return FakeHost::CommandFunc(command, r.Data());
    }
};

TEST_F(FakeHostTest, RecordsThatBreakTheRulesAreLoggedAndRefused) {
    Host().AddObject(Record(0), {1, 2});
    HostObjRecord listed = Record(0);
    // Command 7 on kind 0 finds the one object and fills listed with the host's copy of it;
    // several cases start from that copy.
    ASSERT_EQ(Send(7, listed), 1);
    ASSERT_EQ(listed.ObjFound(), 1);

    struct Case {
        const char* what;
        std::int32_t command;
        HostObjRecord record;
        std::int32_t result;
        const char* note;
    };
    HostObjRecord noSize = listed;
    noSize.SetRecSize(0);
    HostObjRecord shortBuffer = Record(0);
    shortBuffer.SetBufHandle(InitTransBuffer(10));
    shortBuffer.SetBufLength(4); // the buffer holds no data
    HostObjRecord unknown = Record(0);
    unknown.SetHostData(0, 99);
    // The same object with another price, so the deletion below is asked with a record that no
    // longer matches.
    HostObjRecord changed = listed;
    changed.SetObjPrice(1.0f);
    const Case cases[] = {
        {"RecSize not 244", 9, noSize, 0, "RecSize is 0, not 244"},
        {"BufLength past the data", 5, shortBuffer, 0, "object added while a listing runs; buffer"},
        {"unknown object", 10, unknown, 0, "no object 99 to replace"},
        {"command 8 of another kind", 8, Record(1), 0, "no listing of kind 1 runs"},
        {"changed record deleted during the listing", 9, changed, 1,
         "object deleted while a listing runs; record differs"},
    };
    // Each case is taken by copy, so Send may write into its record.
    for (Case c : cases) {
        // Each case must log exactly one note, so the log starts empty each time.
        Host().ClearLog();
        EXPECT_EQ(Send(c.command, c.record), c.result) << c.what;
        ASSERT_EQ(Host().Notes().size(), 1u) << c.what;
        EXPECT_NE(Host().Notes()[0].find(c.note), std::string::npos)
            << c.what << ": " << Host().Notes()[0];
    }
    // The last case deleted the only object.
    EXPECT_TRUE(Host().Objects().empty());
}

TEST_F(FakeHostTest, ResetFreesTheHostsBuffers) {
    std::int32_t before = TransBufferCount();
    Host().AddObject(Record(0), {1});
    // An object with no data still takes a buffer, so two objects add two.
    Host().AddObject(Record(1), {});
    EXPECT_EQ(TransBufferCount(), before + 2);
    Host().Reset();
    EXPECT_EQ(TransBufferCount(), before);
    EXPECT_TRUE(Host().Objects().empty());
}

TEST_F(FakeHostTest, DeletingOneObjectKeepsTheListingOfTheOthers) {
    for (int i = 0; i < 3; ++i) {
        Host().AddObject(Record(0), {static_cast<std::uint8_t>(i)});
    }
    HostObjRecord r = Record(0);
    Send(7, r);
    HostObjRecord first = r;
    // first is a copy of the listed record, so r is left at the first object for command 8.
    Send(9, first); // against the rules, but the listing goes on with the second object
    r.SetRecSize(244);
    // Zeroing ObjFound first makes the 1 below come from this call.
    r.SetObjFound(0);
    Send(8, r);
    EXPECT_EQ(r.ObjFound(), 1);
    EXPECT_EQ(r.HostData(0), 2);
    EXPECT_EQ(Host().Objects().size(), 2u);
}

TEST_F(FakeHostTest, TheMainWindowKeepsItsEnablingAndFocus) {
    std::int32_t zero = 0;
    // Command 4 with a zero argument gives the main window's handle.
    WindowHandle window = FakeHost::CommandFunc(4, &zero);
    EXPECT_NE(window, 0);
    EXPECT_TRUE(Host().MainWindowEnabled());
    EXPECT_FALSE(Host().MainWindowFocused());
    EnableWindow(window, false);
    EXPECT_FALSE(Host().MainWindowEnabled());
    EnableWindow(window, true);
    SetFocusWindow(window);
    EXPECT_TRUE(Host().MainWindowEnabled());
    EXPECT_TRUE(Host().MainWindowFocused());

    Host().Reset(); // a fresh window, enabled and not focused
    EXPECT_NE(Host().MainWindow(), window);
    // After Reset the old handle no longer reports itself enabled.
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_TRUE(Host().MainWindowEnabled());
    EXPECT_FALSE(Host().MainWindowFocused());
}

} // namespace
