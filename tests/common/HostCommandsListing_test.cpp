#include "common/HostCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bridge/TransferBuffer.h"
#include "tests/support/FakeHostSession.h"

using host::FakeHost;
using host::FakeHostCommand;
using morvi::HostObjRecord;
using morvi::ListHostObjects;
using morvi::TransBufferData;

namespace {

class HostCommandsListing : public ::testing::Test {
protected:
    static FakeHost& Host() { return FakeHostSession::Host(); }
    static void Seed(std::int32_t kind, int count) {
        for (int i = 0; i < count; ++i) {
            HostObjRecord r;
            r.SetRecSize(244);
            r.SetObjKind(kind);
            r.SetObjTitle("kind " + std::to_string(kind) + " no " + std::to_string(i));
            Host().AddObject(r, {static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(i)});
        }
    }

    FakeHostSession host_;
};

// Listing n objects of a kind is command 7, then 8 until nothing more is listed: 0, 1 and 3
// objects give 7 / 7,8 / 7,8,8,8. Each of them is sent a record holding RecSize 244, the kind
// and every other field 0, whatever it held from an earlier listing or the object listed last.
TEST_F(HostCommandsListing, IsCommandSevenThenEightWithAFreshRequestEachTime) {
    struct Case {
        int objects;
        std::vector<std::int32_t> commands;
    };
    const Case cases[] = {{0, {7}}, {1, {7, 8}}, {3, {7, 8, 8, 8}}};
    for (std::int32_t kind : {HostObjRecord::kKindAnalysis, HostObjRecord::kKindWardrobe}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", " + std::to_string(c.objects) +
                         " objects");
            Host().Reset();
            Seed(1 - kind, 2); // the other kind is never listed
            Seed(kind, c.objects);

            HostObjRecord enumRecord; // left over from an earlier listing
            enumRecord.SetRecSize(0);
            enumRecord.SetObjKind(1 - kind);
            enumRecord.SetObjFound(1);
            enumRecord.SetObjTitle("stale");
            const std::vector<HostObjRecord> listed = ListHostObjects(enumRecord, kind);

            EXPECT_EQ(Host().CommandNumbers(), c.commands);
            HostObjRecord request;
            request.SetRecSize(244);
            request.SetObjKind(kind);
            for (const FakeHostCommand& entry : Host().Log()) {
                ASSERT_TRUE(entry.before.has_value());
                EXPECT_EQ(entry.before->RawBytes(), request.RawBytes())
                    << "command " << entry.command << " sent " << entry.before->ObjTitle();
            }
            ASSERT_EQ(listed.size(), static_cast<std::size_t>(c.objects));
            for (int i = 0; i < c.objects; ++i) {
                EXPECT_EQ(listed[i].ObjTitle(),
                          "kind " + std::to_string(kind) + " no " + std::to_string(i));
                EXPECT_EQ(TransBufferData(listed[i].BufHandle()),
                          (std::vector<std::uint8_t>{static_cast<std::uint8_t>(kind),
                                                     static_cast<std::uint8_t>(i)}));
            }
            EXPECT_EQ(enumRecord.ObjFound(), 0); // the listing ended
            EXPECT_TRUE(Host().Notes().empty());
        }
    }
}

} // namespace
