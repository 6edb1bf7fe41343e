// Wardrobes in morvi-host's headless mode on the demo host folder: a host that refuses the
// plug-in, a wardrobe created through the door-openings dialog and the editor, edited with Back
// to the dialog and Next, reloaded when the solution opens again, deleted.
#include "tests/host/program/MorviHostTest.h"

namespace {

// One opening of type 1, 60 cm wide, 280 cm high; the editor left with OK, the doors shown.
const char* const kCreate = "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\" Height=280\n"
                            "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
                            "tool ZOR - Brimo 25mm\n";

class MorviHostWardrobe : public MorviHostTest {};

TEST_F(MorviHostWardrobe, ARefusingHostGetsTheMessageAndTheToolEndsWithOne) {
    const HostRun run = RunScript("accept off\n"
                                  "answer msg Ok\n"
                                  "tool ZOR - Brimo 25mm\n"
                                  "objects\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Plug-in TALVO25: ZOR - Brimo 25mm"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("  message \"Wrong Plug In Version\" -> Ok\n  answer 1\n"
                              "  host commands: 4 6\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("(no objects)"), std::string::npos) << run.output;
}

TEST_F(MorviHostWardrobe, AWardrobeIsCreatedEditedReloadedAndDeleted) {
    const HostRun created = RunScript(std::string(kCreate) + "record 1\n");
    EXPECT_EQ(created.status, 0) << created.output;
    EXPECT_NE(created.output.find("  answer 0\n  host commands: 4 6 5\n"), std::string::npos)
        << created.output;
    EXPECT_NE(created.output.find("  \"BRIMO 25mm 2753 x 625\" DimX 625 DimY 600 DimZ 2753 "
                                  "ObjAttr 11 ObjKind 1 CatalogueId 1 "),
              std::string::npos)
        << created.output;
    EXPECT_NE(created.output.find("  node tree: root and "), std::string::npos) << created.output;

    // Edit: the editor first, Back to the dialog (its rows kept, one more added), Next.
    const HostRun edited = RunScript("answer dialog BrimoMainFrm tag=BACK\n"
                                     "answer dialog Brimo_ChooseDoorType tag=OK Rows=\"1 60\"\n"
                                     "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
                                     "edit 1\n"
                                     "record 1\n");
    EXPECT_EQ(edited.status, 0) << edited.output;
    EXPECT_NE(edited.output.find("Wardrobes reloaded: 1\n"), std::string::npos) << edited.output;
    EXPECT_NE(edited.output.find("  dialog BrimoMainFrm -> BACK\n"
                                 "  dialog Brimo_ChooseDoorType -> OK\n"
                                 "  dialog BrimoMainFrm -> OK\n"
                                 "  answer 1\n  host commands: 10\n"),
              std::string::npos)
        << edited.output;
    EXPECT_NE(edited.output.find("  \"BRIMO 25mm 2753 x 1225\" DimX 1225 "), std::string::npos)
        << edited.output;

    // Opening the solution again reloads the wardrobe: its tree is built anew; no command.
    const HostRun reloaded = RunScript("record 1\nreload 1\nrecord 1\ndelete 1\nobjects\n");
    EXPECT_EQ(reloaded.status, 1) << reloaded.output; // the delete notice was not answered
    EXPECT_NE(reloaded.output.find("Wardrobes reloaded: 1\n"), std::string::npos);
    EXPECT_EQ(Count(reloaded.output, "  node tree: root and "), 2U) << reloaded.output;
    EXPECT_EQ(Count(reloaded.output, "host commands"), 0U) << reloaded.output;
    EXPECT_NE(reloaded.output.find("  message \"KADXObjDel "), std::string::npos)
        << reloaded.output;
    EXPECT_NE(reloaded.output.find("(no objects)"), std::string::npos) << reloaded.output;
}

// What the door-openings dialog would not do fails the tool's step with the dialog's reason: a
// row of a locked type (the rest of the answer is carried out), and a Next refused for its
// height (the tool then ends as cancelled). Rows name their model and side: an MDF door on the
// right is made headless.
TEST_F(MorviHostWardrobe, WhatTheDoorDialogRefusesFailsTheStep) {
    const HostRun locked = RunScript("answer dialog Brimo_ChooseDoorType tag=OK "
                                     "Rows=\"1 60;6 120\" Height=280\n"
                                     "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
                                     "tool ZOR - Brimo 25mm\n"
                                     "objects\n");
    EXPECT_EQ(locked.status, 1) << locked.output;
    EXPECT_NE(locked.output.find("Γραμμή «6 120»: ο τύπος πόρτας «Φυσαρμόνικα (4Π)» είναι "
                                 "κλειδωμένος."),
              std::string::npos)
        << locked.output;
    EXPECT_EQ(locked.output.find("all steps passed"), std::string::npos) << locked.output;
    EXPECT_NE(locked.output.find("\"BRIMO 25mm 2753 x 625\""), std::string::npos) << locked.output;

    const HostRun badHeight = RunScript("answer dialog Brimo_ChooseDoorType tag=OK "
                                        "Rows=\"1 60\" Height=abc\n"
                                        "tool ZOR - Brimo 25mm\n");
    EXPECT_EQ(badHeight.status, 1) << badHeight.output;
    EXPECT_NE(badHeight.output.find("Το ύψος πρέπει να είναι θετικός αριθμός."), std::string::npos)
        << badHeight.output;
    EXPECT_EQ(badHeight.output.find("all steps passed"), std::string::npos) << badHeight.output;

    const HostRun mdf = RunScript("answer dialog Brimo_ChooseDoorType tag=OK "
                                  "Rows=\"1 60 model=3 side=right finish=2\" Height=280\n"
                                  "answer dialog BrimoMainFrm tag=OK ShowDoorsFL=1\n"
                                  "tool ZOR - Brimo 25mm\n");
    EXPECT_EQ(mdf.status, 0) << mdf.output;
}

} // namespace
