/*
 * Tests WriteWholeFile, which writes bytes to a file, either replacing it or appending. It refuses
 * a file whose mode grants no write permission, even though the root process could write it
 * anyway. On refusal it returns false, sets an error text, and leaves the file's bytes and mode
 * untouched. A newly created file gets NewFileMode().
 */
#include "analysis/outputs/ExportFile.h"

#include "tests/support/FolderEntries.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include <sys/stat.h>

using analysis::WriteWholeFile;
namespace fs = std::filesystem;

namespace {

// Masking with 07777 keeps the permission and special bits and drops the file-type bits of
// st_mode.
mode_t ModeOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 07777;
}

// The tests run as root, whom the system lets write any file: only the mode tells that the user
// protected it.
TEST(ExportFile, AFileWithoutWritePermissionIsNeitherReplacedNorAppendedTo) {
    const struct {
        std::optional<mode_t> target; // nothing: no file there yet (shown as mode 0)
        bool append;
        bool written;
        const char* bytes;
    } cases[] = {
        {0444, false, false, "old\r\n"},       {0444, true, false, "old\r\n"},
        {0400, false, false, "old\r\n"},       {0644, false, true, "new\r\n"},
        {0644, true, true, "old\r\nnew\r\n"},  {std::nullopt, false, true, "new\r\n"},
        {std::nullopt, true, true, "new\r\n"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        const fs::path file = dir / "export.txt";
        // Only cases with a mode get an existing file: it is filled with old bytes and then given
        // that mode.
        if (c.target) {
            std::ofstream(file, std::ios::binary) << "old\r\n";
            ::chmod(file.c_str(), *c.target);
        }
        std::ostringstream what;
        what << "mode " << std::oct << c.target.value_or(0) << (c.append ? ", append" : "");
        std::string error;
        EXPECT_EQ(WriteWholeFile(file, "new\r\n", c.append, error), c.written) << what.str();
        EXPECT_EQ(error, c.written ? "" : "το αρχείο είναι μόνο για ανάγνωση") << what.str();
        EXPECT_EQ(TestRegistry::ReadFile(file), c.bytes) << what.str();
        EXPECT_EQ(ModeOf(file), c.target.value_or(NewFileMode())) << what.str();
        // Exactly one entry must remain in the folder, the target file, whether or not the write
        // was refused.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
            << what.str() << ": no temporary file left behind";
    }
}

} // namespace
