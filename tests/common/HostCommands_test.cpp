/*
 * Exercises the host command wrappers against a fake host that logs every command it receives,
 * with the record as it arrived and as it went back. Each test can therefore check both the
 * command numbers sent, in order, and the exact bytes the host saw. The fixture's TestUi captures
 * message boxes, and Seed puts objects straight into the fake solution. The tests cover the
 * getters (commands 4, 1 and 2), acceptance (6), listing through first and next (7, 8), deletion
 * (9), add (5) and replace (10). They also cover the state after ResetHostCommands, where no
 * command reaches the host.
 */
#include "common/HostCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bridge/TransferBuffer.h"
#include "tests/support/FakeHostSession.h"
#include "tests/support/TestUi.h"

using host::FakeHost;
using host::FakeHostCommand;
using morvi::DeleteHostObjects;
using morvi::HostCmd10ReplaceObject;
using morvi::HostCmd1GetSolutionDb;
using morvi::HostCmd2GetSolutionNo;
using morvi::HostCmd4GetMainWindow;
using morvi::HostCmd5AddObject;
using morvi::HostCmd6CheckPlugIn;
using morvi::HostCmd7FirstObject;
using morvi::HostCmd8NextObject;
using morvi::HostObjRecord;
using morvi::ListHostObjects;
using morvi::MsgButtons;
using morvi::ResetHostCommands;
using morvi::ShowWrongPlugInVersion;
using morvi::TransBufferData;

namespace {

class HostCommandsTest : public ::testing::Test {
protected:
    static FakeHost& Host() { return FakeHostSession::Host(); }

    // Puts an object of `kind` whose data is `data` into the solution.
    std::int32_t Seed(std::int32_t kind, const std::string& title,
                      const std::vector<std::uint8_t>& data) {
        HostObjRecord r;
        // 244 is the record size the host expects, the same value the wrappers are checked to send
        // in RecSize.
        r.SetRecSize(244);
        r.SetObjKind(kind);
        r.SetObjTitle(title);
        // Every seeded object carries the price 12.5, which the listing test checks comes back
        // unchanged.
        r.SetObjPrice(12.5f);
        return Host().AddObject(r, data);
    }

    // Records every message box shown during a test, with its text and buttons.
    TestUi ui_;
    FakeHostSession host_;
};

TEST_F(HostCommandsTest, SolutionWindowAndNumberComeFromTheHost) {
    Host().SetSolutionDb("/home/πελάτης/Λύση 1.mdb");
    Host().SetSolutionNo(17);
    Host().SetMainWindow(4242);
    EXPECT_EQ(HostCmd4GetMainWindow(), 4242);
    EXPECT_EQ(HostCmd1GetSolutionDb(), "/home/πελάτης/Λύση 1.mdb");
    EXPECT_EQ(HostCmd2GetSolutionNo(), 17);
    // The log keeps call order, so this checks that each getter sent exactly one command, numbered
    // 4, 1 and 2 in the order they were called.
    EXPECT_EQ(Host().CommandNumbers(), (std::vector<std::int32_t>{4, 1, 2}));
}

TEST_F(HostCommandsTest, TheHostAcceptsOrRefusesTheRecordAndFillsIt) {
    // Both outcomes go through the same checks, because the bytes sent and the filling of the
    // record must not depend on whether the host accepts.
    for (bool accept : {true, false}) {
        Host().SetAccept(accept);
        HostObjRecord record;
        record.SetObjPrice(99.0f); // left from an earlier run: not cleared before the command
        // Set to 1 beforehand so that the expectation below shows the wrapper sends HostAccept as
        // 0, whatever the caller left in it.
        record.SetHostAccept(1);
        EXPECT_EQ(HostCmd6CheckPlugIn(record, HostObjRecord::kKindWardrobe), accept);

        // back() is the command 6 just sent; before holds the record as it reached the host, and
        // after holds it as the host returned it.
        const FakeHostCommand& sent = Host().Log().back();
        ASSERT_TRUE(sent.before.has_value());
        EXPECT_EQ(sent.before->RecSize(), 244);
        // Kind 1 is the kKindWardrobe passed in, written into the record by the wrapper.
        EXPECT_EQ(sent.before->ObjKind(), 1);
        EXPECT_EQ(sent.before->HostAccept(), 0);
        EXPECT_EQ(sent.before->ObjPrice(), 99.0f);
        EXPECT_EQ(record.AuxCode(3), 4); // what the host filled reaches the caller's record
        EXPECT_EQ(record.Aux110(), 5);
        // The whole record equals what the host returned, so nothing the host wrote is lost or
        // altered on the way back.
        EXPECT_EQ(record, *sent.after);
    }
}

TEST_F(HostCommandsTest, NoCommandReachesAHostThatGaveNoFunction) {
    // With the host's function dropped, every wrapper must give its empty result (false, an empty
    // list, 0, an empty text) and log nothing.
    ResetHostCommands();
    HostObjRecord record;
    record.SetHostAccept(0);
    EXPECT_FALSE(HostCmd6CheckPlugIn(record, 0));
    // An object is seeded so that the empty listing can only come from the missing function, not
    // from an empty solution.
    Seed(0, "a", {});
    HostObjRecord enumRecord;
    EXPECT_TRUE(ListHostObjects(enumRecord, 0).empty());
    EXPECT_EQ(HostCmd4GetMainWindow(), 0);
    EXPECT_EQ(HostCmd1GetSolutionDb(), "");
    EXPECT_TRUE(Host().Log().empty());

    // The refusal message still reaches the UI with no host function, as a single box with an OK
    // button.
    ShowWrongPlugInVersion();
    ASSERT_EQ(ui_.Record().size(), 1u);
    EXPECT_EQ(ui_.Record()[0].text, "Wrong Plug In Version");
    EXPECT_EQ(ui_.Record()[0].buttons, MsgButtons::Ok);
}

TEST_F(HostCommandsTest, ListingGivesEveryObjectOfTheKindAndDeletesFollowIt) {
    struct Case {
        int objects;
        std::vector<std::int32_t> commands;
    };
    // Command 7 finds the first object or nothing, each further object takes one 8, and one more 8
    // finds nothing; DeleteHostObjects then sends one 9 per listed object. With 3 objects that
    // gives 7, 8, 8, 8, then 9 three times.
    const Case cases[] = {
        {0, {7}},
        {1, {7, 8, 9}},
        {3, {7, 8, 8, 8, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        // Each case needs an empty log and solution for the exact command comparison below.
        Host().Reset();
        Seed(1, "wardrobe", {9, 9}); // another kind, never listed
        for (int i = 0; i < c.objects; ++i) {
            // The first data byte is the object's index, so a mix-up in listing order shows in the
            // buffer comparison.
            Seed(0, "ΑΝΑΛΥΣΗ " + std::to_string(i), {static_cast<std::uint8_t>(i), 1, 2});
        }
        HostObjRecord enumRecord;
        std::vector<HostObjRecord> listed = ListHostObjects(enumRecord, 0);
        ASSERT_EQ(listed.size(), static_cast<std::size_t>(c.objects));
        for (int i = 0; i < c.objects; ++i) {
            EXPECT_EQ(listed[i].ObjTitle(), "ΑΝΑΛΥΣΗ " + std::to_string(i));
            EXPECT_EQ(listed[i].ObjPrice(), 12.5f);
            // Each listed record's handle gives a buffer holding that object's data, 3 bytes as
            // BufLength says.
            EXPECT_EQ(TransBufferData(listed[i].BufHandle()),
                      (std::vector<std::uint8_t>{static_cast<std::uint8_t>(i), 1, 2}));
            EXPECT_EQ(listed[i].BufLength(), 3);
        }
        DeleteHostObjects(listed);
        EXPECT_EQ(Host().CommandNumbers(), c.commands) << c.objects << " objects";

        // A record passed to command 9 is byte-identical to what 7 or 8 returned.
        std::vector<HostObjRecord> returned;
        std::vector<HostObjRecord> deleted;
        for (const FakeHostCommand& entry : Host().Log()) {
            // An ObjFound of 0 marks the 7 or 8 that found nothing; that record is no listed
            // object and gets no 9.
            if ((entry.command == 7 || entry.command == 8) && entry.after->ObjFound() != 0) {
                returned.push_back(*entry.after);
            }
            if (entry.command == 9) {
                deleted.push_back(*entry.before);
            }
        }
        EXPECT_EQ(deleted, returned);
        // A non-empty Notes fails the test and prints its first entry.
        EXPECT_TRUE(Host().Notes().empty()) << Host().Notes().front();
        // Only kind 0 was listed and deleted; the kind 1 object seeded first remains.
        EXPECT_EQ(Host().ObjectsOfKind(0).size(), 0u);
        EXPECT_EQ(Host().ObjectsOfKind(1).size(), 1u);
    }
}

TEST_F(HostCommandsTest, AnAddedObjectKeepsItsDataAfterThePluginFreesItsBuffer) {
    // Position is then used as the data length, so after the add it must stand at 5.
    std::int32_t buffer = InitTransBuffer(100);
    std::int32_t position = 0;
    const std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    Add2TransBuffer(5, position, data.data(), buffer);

    HostObjRecord record;
    // Command 6 fills the record that is then sent with the object; its result is not checked
    // here.
    HostCmd6CheckPlugIn(record, 0);
    record.SetObjTitle("ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ΖΟΡ)");
    record.SetBufHandle(buffer);
    record.SetBufLength(position);
    // RecSize is zeroed so that the log check after the add shows HostCmd5AddObject sends 244
    // regardless.
    record.SetRecSize(0);
    HostCmd5AddObject(record);
    // The buffer is freed right after the add, yet the listing below must still give the five
    // bytes.
    FreeTransBuffer(buffer);

    ASSERT_EQ(Host().Objects().size(), 1u);
    EXPECT_EQ(Host().Log().back().before->RecSize(), 244);
    HostObjRecord enumRecord;
    std::vector<HostObjRecord> listed = ListHostObjects(enumRecord, 0);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].ObjTitle(), "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (ΖΟΡ)");
    EXPECT_EQ(listed[0].AuxCode(0), 1); // the template of command 6 travelled with the object
    EXPECT_EQ(TransBufferData(listed[0].BufHandle()), data);
    EXPECT_TRUE(Host().Notes().empty());
}

TEST_F(HostCommandsTest, AReplacedObjectTakesTheNewRecordAndData) {
    Seed(1, "BRIMO 25mm 2400 x 1800", {1});
    HostObjRecord edited;
    // The only object of kind 1 is found by 7, so 8 must find nothing.
    ASSERT_TRUE(HostCmd7FirstObject(edited, 1));
    HostObjRecord next; // the request of command 8 is a record of its own
    EXPECT_FALSE(HostCmd8NextObject(next, 1));

    std::int32_t buffer = InitTransBuffer(100);
    std::int32_t position = 0;
    const std::vector<std::uint8_t> data{7, 7, 7};
    Add2TransBuffer(3, position, data.data(), buffer);
    edited.SetObjTitle("BRIMO 25mm 2400 x 2000");
    edited.SetBufHandle(buffer);
    edited.SetBufLength(3);
    // edited is the record command 7 returned, now with a new title, handle and length; the
    // replace must change both the record and the data of the single object.
    HostCmd10ReplaceObject(edited);
    FreeTransBuffer(buffer);

    ASSERT_EQ(Host().Objects().size(), 1u);
    EXPECT_EQ(Host().Objects()[0].record.ObjTitle(), "BRIMO 25mm 2400 x 2000");
    EXPECT_EQ(Host().Objects()[0].data, data);
    EXPECT_TRUE(Host().Notes().empty());
}

} // namespace
