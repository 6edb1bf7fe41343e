/*
 * Reads the fixture's install script into a FileQueue and commits it with a callback that answers
 * from fields and logs each notification into heard_. Commit goes disk by disk: one NeedMedia per
 * disk, then one EndCopy per file with its target and error code. A TargetNewer comes before any
 * overwrite of a newer installed file. Tests cover copy order and times, keeping or replacing
 * newer files, stopping at the first failed copy, refused and skipped disks, and finding a disk
 * that has no tag file. A commit empties the queue, so tests call SetUp again to queue afresh.
 */
#include "platform/setup/DefaultQueueCallback.h"
#include "platform/setup/FileQueue.h"
#include "tests/support/SetupFixture.h"
#include "tests/support/TestUi.h"

#include <gtest/gtest.h>

using namespace morvi;
namespace fs = std::filesystem;

namespace {

// One notification as the callback saw it: the disk's description for NeedMedia, the target path
// otherwise; error stays 0 for NeedMedia.
struct Heard {
    FileNotify kind;
    std::string what; // the disk's description, or the target
    int error = 0;
};

// Reads the fixture's install section into a queue and answers the queue's questions from a
// table, recording what it was asked.
class FileQueueTest : public ::testing::Test {
protected:
    void SetUp() override { Queue(); }

    // Queues the install section of the fixture's script as it is now.
    void Queue() {
        // The queue is replaced, so calling Queue again drops whatever the last one held.
        queue_ = FileQueue();
        SetupFailure failure;
        std::optional<InfFile> inf = InfFile::Open(fixture_.Source() / "TimMorvi.inf", failure);
        ASSERT_TRUE(inf.has_value()) << DescribeFailure(failure);
        // Binds two directory ids, so the script's targets resolve to the fixture's target and a
        // fixed name.
        inf->SetDirectoryId(65602, SetupFixture::kTarget);
        inf->SetDirectoryId(65603, "Quellmar");
        std::optional<InfInstallSection> section = ReadInstallSection(
            *inf, "CustomInstall", {fixture_.SourceFolder(), SetupFixture::kTarget}, failure);
        ASSERT_TRUE(section.has_value()) << DescribeFailure(failure);
        // With kCopyNewer the queue asks through TargetNewer before overwriting a newer installed
        // file, as one test checks.
        queue_.QueueInstallSection(*section, kCopyNewer);
    }

    QueueCallback Callback() {
        // NeedMedia takes mediaAnswer_ and TargetNewer takes newerAnswer_; every other
        // notification goes on.
        return [this](const FileNotification& n) {
            if (n.kind == FileNotify::NeedMedia) {
                heard_.push_back({n.kind, n.media->description, 0});
                return mediaAnswer_;
            }
            heard_.push_back({n.kind, n.paths->target, n.paths->error});
            return n.kind == FileNotify::TargetNewer ? newerAnswer_ : kFileOpDoIt;
        };
    }

    bool Commit() { return queue_.Commit(Callback(), failure_); }

    fs::path Installed(const std::string& name) const { return fixture_.TargetFolder() / name; }
    std::string Target(const std::string& name) const {
        // Targets are in the script's backslash form, which is how notifications and failures name
        // them.
        return std::string(SetupFixture::kTarget) + "\\" + name;
    }

    SetupFixture fixture_;
    FileQueue queue_;
    SetupFailure failure_;
    std::vector<Heard> heard_;
    // By default each disk is taken as present and each newer installed file is kept.
    unsigned mediaAnswer_ = kFileOpDoIt;
    unsigned newerAnswer_ = 0;
};

} // namespace

// Three files on two disks. The order heard is disk 1, its two files, disk 2, then its file.
// Copies keep the source's modification time, and the target folder ends with those files and one
// subfolder only.
TEST_F(FileQueueTest, CopiesDiskByDiskWithTheSourcesTimes) {
    ASSERT_EQ(queue_.Size(), 3u);
    ASSERT_TRUE(Commit()) << DescribeFailure(failure_);
    EXPECT_EQ(queue_.Size(), 0u);

    const std::vector<std::pair<FileNotify, std::string>> expected = {
        {FileNotify::NeedMedia, "Morvi 7, δίσκος 1"},
        {FileNotify::EndCopy, Target("tool.dll")},
        {FileNotify::EndCopy, Target("files\\QuellDB2.mdb")},
        {FileNotify::NeedMedia, "Morvi 7, δίσκος 2"},
        {FileNotify::EndCopy, Target("dao350.dll")},
    };
    ASSERT_EQ(heard_.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard_[i].kind, expected[i].first);
        EXPECT_EQ(heard_[i].what, expected[i].second);
        EXPECT_EQ(heard_[i].error, 0);
    }
    EXPECT_EQ(TestRegistry::ReadFile(Installed("files/QuellDB2.mdb")), "catalogue\n");
    EXPECT_EQ(fs::last_write_time(Installed("dao350.dll")),
              fs::last_write_time(fixture_.Source() / "disk2/dao350.dll"));
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(fixture_.TargetFolder()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"QuellDB2.mdb", "dao350.dll", "files", "tool.dll"}));
}

// tool.dll written now counts as newer and QuellDB2.mdb is aged forward by 48, so both are asked
// about. dao350.dll is aged back by 48 and is replaced without asking.
TEST_F(FileQueueTest, AsksBeforeReplacingANewerInstalledFile) {
    SetupFixture::Write(Installed("tool.dll"), "newer");
    SetupFixture::Write(Installed("dao350.dll"), "older");
    SetupFixture::Age(Installed("dao350.dll"), -48);
    SetupFixture::Write(Installed("files/QuellDB2.mdb"), "newer too");
    SetupFixture::Age(Installed("files/QuellDB2.mdb"), 48);

    newerAnswer_ = 0; // keep
    ASSERT_TRUE(Commit()) << DescribeFailure(failure_);
    EXPECT_EQ(TestRegistry::ReadFile(Installed("tool.dll")), "newer");
    EXPECT_EQ(TestRegistry::ReadFile(Installed("files/QuellDB2.mdb")), "newer too");
    EXPECT_EQ(TestRegistry::ReadFile(Installed("dao350.dll")), "database engine\n");
    std::vector<std::string> asked;
    for (const Heard& h : heard_) {
        if (h.kind == FileNotify::TargetNewer)
            asked.push_back(h.what);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{Target("tool.dll"), Target("files\\QuellDB2.mdb")}));

    // Requeues after the commit emptied the queue; with answer 1, tool.dll is replaced this time.
    SetUp();
    newerAnswer_ = 1; // replace
    ASSERT_TRUE(Commit());
    EXPECT_EQ(TestRegistry::ReadFile(Installed("tool.dll")), "tool library\n");
}

TEST_F(FileQueueTest, StopsAtTheFirstFailedCopyKeepingTheFilesBeforeIt) {
    fs::remove(fixture_.Source() / "disk1/data/QuellDB2.mdb");
    EXPECT_FALSE(Commit());
    EXPECT_EQ(failure_.file, Target("files\\QuellDB2.mdb"));
    EXPECT_NE(failure_.what.find("λείπει"), std::string::npos) << failure_.what;
    EXPECT_TRUE(fs::exists(Installed("tool.dll")));
    EXPECT_FALSE(fs::exists(Installed("dao350.dll")));
    ASSERT_EQ(heard_.size(), 3u);
    EXPECT_EQ(heard_.back().kind, FileNotify::EndCopy);
    EXPECT_NE(heard_.back().error, 0);
}

// A folder where dao350.dll goes makes the last copy fail. tool.dll, older and replaced before,
// holds the new content, and no name containing ".tmp-" is left in the target folder.
TEST_F(FileQueueTest, AFailedCopyLeavesTheInstalledFileWhole) {
    SetupFixture::Write(Installed("tool.dll"), "installed");
    SetupFixture::Age(Installed("tool.dll"), -48);
    fs::create_directories(Installed("dao350.dll")); // a folder where the file should go
    EXPECT_FALSE(Commit());
    EXPECT_EQ(failure_.file, Target("dao350.dll"));
    EXPECT_EQ(TestRegistry::ReadFile(Installed("tool.dll")), "tool library\n");
    for (const auto& entry : fs::directory_iterator(fixture_.TargetFolder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
}

// Abort on the first disk fails before the target folder is made. Skip passes both disks, copying
// nothing, and the commit still succeeds.
TEST_F(FileQueueTest, ARefusedDiskStopsBeforeItsFiles) {
    mediaAnswer_ = kFileOpAbort;
    EXPECT_FALSE(Commit());
    EXPECT_NE(failure_.what.find("Morvi 7, δίσκος 1"), std::string::npos);
    EXPECT_FALSE(fs::exists(fixture_.TargetFolder()));
    ASSERT_EQ(heard_.size(), 1u);

    SetUp();
    heard_.clear();
    mediaAnswer_ = kFileOpSkip;
    EXPECT_TRUE(Commit());
    EXPECT_EQ(heard_.size(), 2u); // both disks asked for, nothing copied
    EXPECT_FALSE(fs::exists(fixture_.TargetFolder()));
}

TEST_F(FileQueueTest, ADiskWithoutATagFileIsFoundByItsFirstFileInItsSubfolder) {
    // Disk 1 names no tag file, and the first file needed from it lies in its subfolder "data".
    std::string script = fixture_.Script();
    // Drops disk 1's tag file name and puts the data section first, so the disk's first needed
    // file lies in its subfolder.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"disk1.tag", ""},
                                   {"Morvi.Files, Morvi.Data", "Morvi.Data, Morvi.Files"}})
        script.replace(script.find(from), from.size(), to);
    fixture_.WriteScript(script);
    Queue();

    TestUi ui;
    // The real callback checks the disk by that first file; with it present, no box is shown.
    ASSERT_TRUE(queue_.Commit(DefaultQueueCallback(), failure_)) << DescribeFailure(failure_);
    EXPECT_TRUE(ui.Record().empty()); // no prompt for a disk that is there
    EXPECT_EQ(TestRegistry::ReadFile(Installed("files/QuellDB2.mdb")), "catalogue\n");

    // Without the file the disk is asked for, naming the file where it was looked for.
    Queue();
    // With the file gone, the callback asks for the disk; TestUi has no answer queued, so the box
    // is cancelled and the commit fails.
    fs::remove(fixture_.Source() / "disk1/data/QuellDB2.mdb");
    EXPECT_FALSE(queue_.Commit(DefaultQueueCallback(), failure_));
    ASSERT_EQ(ui.Record().size(), 1u);
    // The file is named relative to the disk, in backslash form.
    EXPECT_NE(ui.Record()[0].text.find("«data\\QuellDB2.mdb»"), std::string::npos)
        << ui.Record()[0].text;
}
