// The door-openings dialog of a scripted session: rows that name their model, side and finish,
// rows the dialog could not add and a Next it refuses, which mark the dialog's answer refused in
// the session's record with the dialog's reason.
#include "wardrobe/plugin/ScriptedWardrobeDialogs.h"

#include <gtest/gtest.h>

#include "platform/numbers/NumberText.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TestUi.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ProductSets.h"

using morvi::ScriptedDialogAnswer;
using morvi::Session;

using namespace wardrobe;

namespace {

class ScriptedDoorDialog : public ::testing::Test {
protected:
    ScriptedDoorDialog() { morvi::ResetNumberSettings(); }
    ~ScriptedDoorDialog() override { morvi::ResetNumberSettings(); }

    // Answers the dialog with the rows and sizes (none when empty) and shows it.
    std::string Run(const std::string& rows, const std::string& height = "280",
                    const std::string& length = "") {
        ScriptedDialogAnswer answer{"Brimo_ChooseDoorType", "OK", {{"Rows", rows}}};
        if (!height.empty()) {
            answer.values["Height"] = height;
        }
        if (!length.empty()) {
            answer.values["Length"] = length;
        }
        ui_.AnswerDialog(answer);
        return dialogs_.DoorTypeDialog();
    }
    // The generated sections' (type, width) pairs, whole sections and first leaves.
    static std::vector<std::pair<int, int>> Sections() {
        std::vector<std::pair<int, int>> sections;
        for (const SectionRow& row : SectionRows()) {
            if (row.LeafPart <= 1) {
                sections.emplace_back(row.DoorTypeId, row.SectionLength);
            }
        }
        return sections;
    }

    // Whether a failure of the record is the door dialog's answer refused for the reason.
    static bool RefusedFor(const std::string& failure, const std::string& reason) {
        return failure.find("Brimo_ChooseDoorType") != std::string::npos &&
               failure.size() >= reason.size() &&
               failure.compare(failure.size() - reason.size(), reason.size(), reason) == 0;
    }

    TestRegistry registry_;
    FreshDesigner designer_;
    TestUi ui_;
    ScriptedWardrobeDialogs dialogs_;
};

TEST_F(ScriptedDoorDialog, RowsNameTheirModelSideAndFinish) {
    EXPECT_EQ(Run("4 240 model=3 finish=2; 1 50 model=3 side=right"), "OK");
    EXPECT_TRUE(Session().Failures().empty());
    EXPECT_EQ(Sections(), (std::vector<std::pair<int, int>>{{4, 240}, {1, 50}}));
    const SectionRow& sliding = SectionRows().front();
    EXPECT_EQ(sliding.MaterialCode, 4); // MDF
    EXPECT_EQ((Prodset{sliding.DoorSt, sliding.DoorMd, sliding.DoorCT, sliding.DoorCl}),
              DoorColourTables(4).Entry(2).Codes());
    const SectionRow& hinged = SectionRows().back();
    EXPECT_EQ(hinged.MaterialCode, 4);
    EXPECT_EQ(hinged.Side, 1);

    // Without the words: the type's first model, width and finish, the left side.
    FreshDesigner fresh;
    EXPECT_EQ(Run("1"), "OK");
    ASSERT_EQ(SectionRows().size(), 1U);
    EXPECT_EQ(SectionRows()[0].SectionLength, 30);
    EXPECT_EQ(SectionRows()[0].MaterialCode, 1);
    EXPECT_EQ(SectionRows()[0].Side, 0);
    FreshDesigner again;
    EXPECT_EQ(Run("1 0 side=left model=1 finish=1"), "OK");
    EXPECT_EQ(Sections(), (std::vector<std::pair<int, int>>{{1, 30}}));
    EXPECT_TRUE(Session().Failures().empty());
}

// A row the dialog could not add is left out, the others are built, and the answer is marked
// refused with the reason.
TEST_F(ScriptedDoorDialog, ARowTheDialogCannotAddIsLeftOutAndFailsTheAnswer) {
    struct Case {
        const char* rows;
        const char* reason;
    };
    const Case cases[] = {
        {"3 140; 5 60", "Γραμμή «5 60»: ο τύπος πόρτας «Σπαστή Δίφυλλη» είναι κλειδωμένος."},
        {"6 120", "Γραμμή «6 120»: ο τύπος πόρτας «Φυσαρμόνικα (4Π)» είναι κλειδωμένος."},
        {"4 240; 1 60",
         "Γραμμή «1 60»: το συνολικό μήκος επιλογών (300) ξεπερνά το μέγιστο επιτρεπτό μήκος "
         "(290)."},
        {"1 65", "Γραμμή «1 65»: ο τύπος πόρτας «Ανοιγ.Μονόφυλλη» δεν έχει μήκος 65."},
        {"9 60", "Γραμμή «9 60»: δεν είναι τύπος πόρτας (1 έως 8)."},
        {"x", "Γραμμή «x»: δεν είναι τύπος πόρτας (1 έως 8)."},
        {"1 60 model=4", "Γραμμή «1 60 model=4»: ο τύπος πόρτας «Ανοιγ.Μονόφυλλη» δεν έχει "
                         "μοντέλο 4."},
        {"1 60 model=3 finish=4",
         "Γραμμή «1 60 model=3 finish=4»: το μοντέλο «MDF» δεν έχει φινίρισμα 4."},
        {"2 60 side=left",
         "Γραμμή «2 60 side=left»: ο τύπος πόρτας «Ανοιγ.Δίφυλλη» δεν έχει πλευρά."},
        {"1 60 side=up", "Γραμμή «1 60 side=up»: η πλευρά είναι left ή right."},
        {"1 60 colour=2", "Γραμμή «1 60 colour=2»: άγνωστη λέξη «colour=2»."},
        {"1 60 70", "Γραμμή «1 60 70»: άγνωστη λέξη «70»."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        FreshDesigner fresh; // a new wardrobe each time
        ui_.Clear();
        const std::string tag = Run(std::string(c.rows) + "; 8 30");
        EXPECT_EQ(tag, "OK");
        ASSERT_EQ(Session().Failures().size(), 1U);
        EXPECT_TRUE(RefusedFor(Session().Failures()[0], c.reason)) << Session().Failures()[0];
        ASSERT_FALSE(Sections().empty());
        EXPECT_EQ(Sections().back(), (std::pair<int, int>{8, 30}));
    }
}

// A Next the dialog refuses changes nothing and fails the answer with the dialog's reason.
TEST_F(ScriptedDoorDialog, ANextTheDialogRefusesFailsTheAnswer) {
    struct Case {
        const char* height;
        const char* length;
        const char* reason;
    };
    const Case cases[] = {
        {"abc", "", "Το ύψος πρέπει να είναι θετικός αριθμός."},
        {"10", "", "Το ύψος είναι πολύ μικρό: η ντουλάπα δεν θα είχε εσωτερικό χώρο."},
        {"280", "4000", "Το συνολικό μήκος είναι πολύ μεγάλο."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ui_.Clear();
        EXPECT_NE(Run("1 60", c.height, c.length), "OK");
        EXPECT_EQ(DesignObjects().Count(), 0);
        ASSERT_EQ(Session().Failures().size(), 1U);
        EXPECT_TRUE(RefusedFor(Session().Failures()[0], c.reason)) << Session().Failures()[0];
    }
}

} // namespace
