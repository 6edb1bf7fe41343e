// morvi-host's headless mode when the wardrobe plug-in shows its message as it starts (its
// registry pattern names no installed catalogue, or several): the message is answered from the
// script's answers before its first step, or fails the session when none was written, and the
// session goes on and ends either way. A run still going after a generous time is stopped and
// fails.
#include "tests/host/program/MorviHostTest.h"

#include "common/CatalogueLookups.h"

namespace {

class MorviHostStartup : public MorviHostTest {
protected:
    // Sets the wardrobe's catalogue-name pattern in the host folder's registry file.
    void SetCataloguePattern(const std::string& pattern) {
        const std::filesystem::path registry = Host() / "registry.reg";
        std::string text = ReadFile(registry);
        const std::string value = "\"ZORCatName\"=";
        const std::size_t at = text.find(value);
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, text.find('\n', at) - at, value + "\"" + pattern + "\"");
        std::ofstream(registry, std::ios::binary) << text;
    }
};

TEST_F(MorviHostStartup, TheWardrobesStartMessageIsAnsweredFromTheScriptAndTheSessionEnds) {
    const struct {
        const char* pattern;
        const char* message;
    } cases[] = {
        {"ΧΩΡΙΣ ΚΑΤΑΛΟΓΟ*", morvi::kNoCataloguesMessage},
        {"ZOR*", morvi::kManyCataloguesMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        SetCataloguePattern(c.pattern);
        const std::string shown = "  message \"" + std::string(c.message) + " ⏎ \" -> Ok\n";

        // Answered before the first step: the session passes.
        const HostRun answered = RunScript("answer msg Ok\nobjects\n");
        ASSERT_NE(answered.status, kStopped) << answered.output;
        EXPECT_EQ(answered.status, 0) << answered.output;
        EXPECT_NE(answered.output.find("Plug-in TALVO25: ZOR - Brimo 25mm\n" + shown +
                                       "Wardrobes reloaded: 0\n"),
                  std::string::npos)
            << answered.output;
        EXPECT_NE(answered.output.find("> objects\n  (no objects)\nall steps passed\n"),
                  std::string::npos)
            << answered.output;

        // Not answered: the message is shown with its failure, the steps still run, and the
        // session ends failed.
        const HostRun unanswered = RunScript("objects\n");
        ASSERT_NE(unanswered.status, kStopped) << unanswered.output;
        EXPECT_EQ(unanswered.status, 1) << unanswered.output;
        EXPECT_NE(unanswered.output.find(shown + "  FAILED: no answer queued for the message box"),
                  std::string::npos)
            << unanswered.output;
        EXPECT_NE(unanswered.output.find("> objects\n  (no objects)\n1 step(s) failed\n"),
                  std::string::npos)
            << unanswered.output;
    }
}

} // namespace
