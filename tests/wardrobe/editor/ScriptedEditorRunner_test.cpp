/*
 * Runs the main editor through a scripted UI that answers its dialog with a tag and an "Insert"
 * script, then checks the parts added to the design, the tag returned and the failures the UI
 * recorded. An "Insert" script is a run of items separated by semicolons, each a type code
 * followed by an X and a z. The fixture installs its own ScriptedUi as the process-wide UI while a
 * test runs and clears it afterwards. Each test queues its answers before calling RunMainEditor,
 * which consumes them.
 */
#include <gtest/gtest.h>

#include "platform/session/ScriptedSession.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/wardrobe/editor/EditorFixture.h"
#include "wardrobe/editor/EditorRunner.h"
#include "wardrobe/model/ObjTypeCodes.h"

using namespace wardrobe;
namespace T = ObjTypeCodes;

namespace {

class ScriptedEditor : public EditorFixture {
protected:
    ScriptedEditor() { morvi::SetUi(&ui_); }
    // Clears the UI before ui_ is destroyed, so no pointer to a dead ScriptedUi is left installed.
    ~ScriptedEditor() override { morvi::SetUi(nullptr); }
    morvi::ScriptedUi ui_;
};

TEST_F(ScriptedEditor, InsertsTheScriptsItemsAndAnswersItsTag) {
    AddArea(0, 121, 600, 2248);
    AddArea(625, 121, 600, 2248);
    // Two items, with a trailing semicolon after the second; X 100 lies in the first area (0 to
    // 600) and X 700 in the second (625 to 1225).
    ui_.AnswerDialog({"BrimoMainFrm", "OK", {{"Insert", "102 100 1000;101 700 1800;"}}});
    EXPECT_EQ(RunMainEditor(), "OK");
    // Six parts: the shelf with its three companions (parts 1 to 4), then the tube (5) and its
    // sockets (6).
    ASSERT_EQ(Count(), 6);
    EXPECT_EQ(Part(1).ObjType, T::Shelf);
    // The shelf scripted at z 1000 is expected to end up at 992.
    EXPECT_EQ(Part(1).Position.z, 992);
    EXPECT_EQ(Part(1).AreaKey, 1);
    EXPECT_EQ(Part(5).ObjType, T::Tube);
    EXPECT_EQ(Part(5).AreaKey, 2);
    EXPECT_EQ(Part(6).ObjType, T::TubeSockets);
    // No insert is left pending once the script has run.
    EXPECT_EQ(EditorNumber(EditorState().InsertPending), 0);
    EXPECT_TRUE(ui_.Failures().empty());
}

TEST_F(ScriptedEditor, AnItemThatCannotBeInsertedIsLeftOutAndTheAnswerMarkedRefused) {
    AddArea(0, 121, 600, 2248);
    const struct {
        const char* item;
        const char* why;
    } cases[] = {
        {"999 0 0", "no insertable item of that type"},
        {"102 5000 1000", "the item does not fit there"},
        {"102 x", "not a type and a point"},
    };
    int z = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        morvi::Session().Clear();
        // The first case puts its good shelf at z 1000, the next at 1400, the last at 1800.
        z += 400; // each case's good shelf on a height of its own
        const std::string good = "102 100 " + std::to_string(z);
        // The bad item comes first, so the good shelf after it shows that one refusal does not
        // stop the rest of the script.
        ui_.AnswerDialog({"BrimoMainFrm", "OK", {{"Insert", std::string(c.item) + ";" + good}}});
        const int before = Count();
        EXPECT_EQ(RunMainEditor(), "OK");
        EXPECT_EQ(Count(), before + 4); // the shelf after it, with its three companions
        ASSERT_EQ(ui_.Failures().size(), 1U);
        // The failure text must contain Insert "<item>": <reason>, for example Insert "102 x": not
        // a type and a point.
        EXPECT_NE(ui_.Failures()[0].find(std::string("Insert \"") + c.item + "\": " + c.why),
                  std::string::npos)
            << ui_.Failures()[0];
    }
}

TEST_F(ScriptedEditor, WithoutAnAnswerTheEditorIsCancelled) {
    // With no answer queued, the run yields CANCEL and records one failure; once an answer is
    // queued, its tag is returned as given.
    EXPECT_EQ(RunMainEditor(), "CANCEL");
    EXPECT_EQ(ui_.Failures().size(), 1U);
    ui_.AnswerDialog({"BrimoMainFrm", "BACK", {}});
    EXPECT_EQ(RunMainEditor(), "BACK");
}

} // namespace
