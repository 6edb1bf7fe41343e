/*
 * Drives DefaultQueueCallback with single notifications and checks the boxes it shows through
 * TestUi. A needed disk is accepted without asking when its file is in the disk's folder;
 * otherwise a retry-or-cancel box naming the disk and the file repeats until cancelled. A newer
 * target is replaced only on Yes. With no answer queued, each box takes the refusing choice, and
 * other notifications pass without a box.
 */
#include "platform/setup/DefaultQueueCallback.h"
#include "tests/support/SetupFixture.h"
#include "tests/support/TestUi.h"

#include <gtest/gtest.h>

using morvi::MsgButtons;
using morvi::MsgResult;

using namespace morvi;

namespace {

class DefaultQueueCallbackTest : public ::testing::Test {
protected:
    // The disk's folder is disk2 under the fixture's source; whether the disk counts as there
    // depends only on the file named.
    unsigned NeedMedia(const std::string& file) {
        SourceMedia media{"Δίσκος 2", "disk2.tag", fixture_.SourceFolder() + "disk2", file};
        return DefaultQueueCallback()(FileNotification{FileNotify::NeedMedia, &media, nullptr});
    }
    unsigned TargetNewer() {
        FilePaths paths{"C:\\x\\tool.dll", "/src/tool.dll", 0, {}};
        return DefaultQueueCallback()(FileNotification{FileNotify::TargetNewer, nullptr, &paths});
    }

    SetupFixture fixture_;
    TestUi ui_;
};

} // namespace

TEST_F(DefaultQueueCallbackTest, ADiskIsThereWhenItsFileIs) {
    EXPECT_EQ(NeedMedia("dao350.dll"), kFileOpDoIt);
    EXPECT_TRUE(ui_.Record().empty());
}

TEST_F(DefaultQueueCallbackTest, AsksForAMissingDiskUntilCancelled) {
    ui_.AnswerMsg(MsgResult::Retry);
    ui_.AnswerMsg(MsgResult::Cancel);
    EXPECT_EQ(NeedMedia("missing.dll"), kFileOpAbort);
    ASSERT_EQ(ui_.Record().size(), 2u);
    EXPECT_EQ(ui_.Record()[0].title, "Απαιτούνται αρχεία");
    EXPECT_EQ(ui_.Record()[0].buttons, MsgButtons::RetryCancel);
    EXPECT_NE(ui_.Record()[0].text.find("«Δίσκος 2»"), std::string::npos);
    EXPECT_NE(ui_.Record()[0].text.find("«missing.dll»"), std::string::npos);
    EXPECT_TRUE(ui_.Failures().empty());

    // Unattended, the box is cancelled.
    ui_.Clear();
    EXPECT_EQ(NeedMedia("missing.dll"), kFileOpAbort);
}

TEST_F(DefaultQueueCallbackTest, ReplacesANewerFileOnlyWhenTheUserSaysYes) {
    ui_.AnswerMsg(MsgResult::Yes);
    // Yes answers 1, replacing the file; No and an unattended box both answer 0.
    EXPECT_EQ(TargetNewer(), 1u);
    ui_.AnswerMsg(MsgResult::No);
    EXPECT_EQ(TargetNewer(), 0u);
    EXPECT_EQ(TargetNewer(), 0u); // unattended
    ASSERT_EQ(ui_.Record().size(), 3u);
    EXPECT_EQ(ui_.Record()[0].title, "Νεότερο αρχείο");
    EXPECT_EQ(ui_.Record()[0].buttons, MsgButtons::YesNo);
    EXPECT_NE(ui_.Record()[0].text.find("«C:\\x\\tool.dll»"), std::string::npos);

    FilePaths paths;
    // EndCopy goes ahead without a box, so the record stays at three.
    EXPECT_EQ(DefaultQueueCallback()(FileNotification{FileNotify::EndCopy, nullptr, &paths}),
              kFileOpDoIt);
    EXPECT_EQ(ui_.Record().size(), 3u);
}
