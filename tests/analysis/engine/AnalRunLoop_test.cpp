// The analysis run over the single-object line, and runs over damaged catalogue data.
#include "analysis/engine/AnalRunLoop.h"

#include <cmath>

#include "analysis/engine/AddOriginalObject2Test.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"

using analysis::AnalyshClass;
using analysis::CloseCatalogueDb;
using analysis::FunVarStore;
using analysis::kItemStructureLink;

namespace {

using analysis::AddOriginalObject2Test;
using analysis::AnalRunLoop;
using analysis::Engine;
using analysis::GetCommandParam;
using analysis::kAnalStop;

// Cabinet 10 (60 x 50 x 70 x 1.8): a side panel of material 1, a door (register object 20,
// whose specification is asked for 2, 2, 2) and a hardware set (sub-structure 1, every item).
const std::string kCabinet = R"sql(
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO, YL_SMODEL) VALUES (1, 5, 'ΜΕΛΑΜΙΝΗ', 0);
INSERT INTO YL_SMODEL_BP VALUES (5, 1, 1, 1, 1, 1), (5, 1, 2, 2, 2, 1), (5, 1, 3, 3, 3, 1);
INSERT INTO YL_PRICE VALUES (5, 1, 1, 10, 0);
INSERT INTO VORD (ID_VORD, TIM_ID, ID_YLIKO, PER_VORD, NO_OF_ITEMS) VALUES
    (1, 5, 1, 'ΠΛΑΪΝΟ', 2), (2, 5, 1, 'ΠΟΡΤΑ', NULL), (3, 5, 1, 'ΒΙΔΑ', 17);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_SMODEL) VALUES
    (10, 5, 'Κ%L', 1, 1, 1, 1, 1, 1, 60, 50, 70, 1.8, 0),
    (20, 5, 'Π%L', 3, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0);
INSERT INTO TIMSMODEL_BP VALUES (5, 20, 1, 1, 1), (5, 20, 3, 3, 3);
INSERT INTO SVORD (ID_SVORD, TIM_ID, SVORD_TYPE, PER_SVORD) VALUES (1, 5, 1, 'ΕΞΑΡΤΗΜΑΤΑ');
INSERT INTO SVORD_ITEM (ID_SVORD_ITEM, TIM_ID, ID_SVORD, SVORD_NO_OF_ITEMS, SVORD_REDIR_TYPE,
                        ID_SVORD_REDIR) VALUES (1, 5, 1, 1, 0, 3);
INSERT INTO TIMVORD (ID_TIMVORD, TIM_ID, ID_TIMOBJ, TIMVORD_NO_OF_ITEMS, TIMVORD_FUN_L,
                     TIMVORD_TYPE, ID_TIMVORD_REDIR) VALUES
    (1, 5, 10, 1, 0, 0, 1), (2, 5, 10, 1, 5, 2, 20), (3, 5, 10, 1, 0, 1, 1),
    (4, 5, 20, 1, 0, 0, 2);
)sql";

// A single-object line: each key is followed by its value, with decimals written with a comma. The
// F-prefixed sizes are the real ones; SingleObjectLineIsAnalysed expects FL64 to reach the design
// object's first column and the cabinet's code.
const std::string kLine60 = "CA1SC1GR1SG1AS1SA1L60W50H70ST1,8MD2CT2CL2HDL2FL64FW50FH70FST1,8DC5";

class Run : public EngineTest {
protected:
    // Kind, RECID, Parent and quantity of every item, and its cost.
    static std::vector<std::string> Items() {
        // Renders each item as "kind RECID <Parent xquantity cost". For example, "8 1 <2 x2 20" is
        // a material line from VORD 1 below item 2, two pieces at price 10.
        std::vector<std::string> items;
        for (const auto& item : List())
            items.push_back(std::to_string(item->ctype) + " " + std::to_string(item->RECID) + " <" +
                            std::to_string(item->Parent) + " x" +
                            std::to_string(item->fun_noofitems) + " " + item->TimhFun);
        return items;
    }
    // Every item's Parent must point to an earlier position, or 0 for the top. This means the run
    // built the list as a tree in order, with no forward or self links, and left the engine's
    // count matching the list.
    static void ExpectWhole() {
        EXPECT_EQ(Engine().AnalItemCount, List().Count());
        for (std::int32_t i = 1; i <= List().Count(); ++i) {
            EXPECT_LT(At(i).Parent, i) << i;
            EXPECT_GE(At(i).Parent, 0) << i;
        }
    }
};

TEST_F(Run, KeysOfTheLine) {
    // GetCommandParam gets a copy, because it rewrites the line it is given.
    std::string line = kLine60;
    EXPECT_EQ(GetCommandParam("ST", line), 1.8);
    // The first lookup has turned every decimal comma into a dot, both ST1,8 and FST1,8.
    EXPECT_EQ(line, "CA1SC1GR1SG1AS1SA1L60W50H70ST1.8MD2CT2CL2HDL2FL64FW50FH70FST1.8DC5");
    // A key absent from the line, such as XX, reads as 0.
    const std::pair<const char*, double> keys[] = {{"CA", 1},    {"L", 60}, {"W", 50},  {"H", 70},
                                                   {"MD", 2},    {"CL", 2}, {"HDL", 2}, {"FL", 64},
                                                   {"FST", 1.8}, {"DC", 5}, {"XX", 0}};
    for (const auto& [key, value] : keys)
        EXPECT_EQ(GetCommandParam(key, line), value) << key;
}

TEST_F(Run, SingleObjectLineIsAnalysed) {
    ASSERT_TRUE(Open(kCabinet));
    std::string line = kLine60;
    // Queued for the door, whose specification is asked because TIMSMODEL_BP offers object 20 only
    // 1,1,1 and 3,3,3, not the line's 2,2,2. The answer picks 3,3,3, which At(4).Md then shows.
    Answer("VordChooseNewProdPath", "OK", {{"Tree1", "MD3CT3CL3IDX1"}});
    AddOriginalObject2Test(line);
    // D, C, the side panels, the door, the door's material line, the hardware item's screw.
    EXPECT_EQ(Items(), (std::vector<std::string>{"0 1 <0 x1 60", "1 10 <1 x1 60", "8 1 <2 x2 20",
                                                 "1 20 <2 x1 10", "8 2 <4 x1 10", "8 3 <2 x3 30"}));
    const AnalyshClass& design = At(1);
    EXPECT_EQ(design.colfun1, "64");
    EXPECT_EQ(design.colfun4, "1.8");
    EXPECT_EQ(design.notes, "5");
    EXPECT_EQ(design.price, 10000);
    EXPECT_EQ(design.handle, 2);
    EXPECT_EQ(At(2).code, "*Κ64");
    // The door link's length formula 5 is [ΜΗΚΟΣ]-2, so 64 - 2 = 62 fills the door's code in place
    // of %L.
    EXPECT_EQ(At(4).code, "*Π62");
    EXPECT_EQ(At(2).Md, 2);
    EXPECT_EQ(At(4).Md, 3); // the door's specification, chosen
    EXPECT_EQ(At(5).Md, 3);
    for (const auto& item : List())
        EXPECT_EQ(item->status, 2);
    // A single status text reports that 1 of 1 object was processed.
    EXPECT_EQ(statusTexts.front(), "Επεξεργάστηκαν 1 από 1");
    EXPECT_EQ(FunVarStore().Count(), 0); // emptied after the run
    // The run stopped only after taking up the last item.
    EXPECT_EQ(Engine().AnalCurrentIndex, Engine().AnalItemCount);
    ExpectWhole();
    EXPECT_TRUE(vordDialogs.Failures().empty());
}

// A stop while a design object's catalogue object is appended does not reach the run; the same
// stop below a structure link ends it, the link left in place.
TEST_F(Run, StopsOfTheSpecificationQuestion) {
    ASSERT_TRUE(Open(kCabinet));
    // CA 3 matches catalogue object 20, so this design object is the door. Its 2,2,2 is not
    // offered, and no answer is queued for the question.
    Design(60, 50, 70, 1.8F, 2, 2, 2).ca = 3; // the door itself: its specification is asked
    Design(60, 50, 70, 1.8F, 2, 2, 2);        // the cabinet, whose door is asked too
    // Nothing is queued, so the question of the second design object's door link ends the run with
    // kAnalStop.
    EXPECT_EQ(AnalRunLoop(), kAnalStop);
    // The first door's, its material line's (the door has no specification), the second door's.
    EXPECT_EQ(Shown(), std::vector<std::string>(3, "[VordChooseNewProdPath]"));
    // The first design object's door stays in the list with Md 0, as no specification was chosen
    // for it.
    EXPECT_EQ(At(3).RECID, 20); // the door of the first design object, without specification
    EXPECT_EQ(At(3).Md, 0);
    // The structure link that leads to object 20 is still in the list after the stop.
    bool linkLeft = false;
    for (const auto& item : List())
        linkLeft = linkLeft || (item->ctype == kItemStructureLink && item->IDRedir == 20);
    EXPECT_TRUE(linkLeft);
    ExpectWhole();
}

TEST_F(Run, NotesArePassedOver) {
    ASSERT_TRUE(Open(kCabinet));
    // CA 9 matches no catalogue object, so the run asks the item-not-found dialog, which the
    // queued answer settles.
    AnalyshClass& design = Design(1, 1, 1, 1); // nothing of its sizes or class
    design.ca = 9;
    Answer("VordItemNotFound", "SPECIAL", {{"Text1", "Σημείωση :Γωνιακό"}});
    // The answer does not stop the run, which ends with 0.
    EXPECT_EQ(AnalRunLoop(), 0);
    ASSERT_EQ(List().Count(), 2);
    // The answered text becomes the second item's notes. That item is left at status 3, while the
    // design object reaches 2.
    EXPECT_EQ(At(2).status, 3);
    EXPECT_EQ(At(2).notes, "Σημείωση :Γωνιακό");
    EXPECT_EQ(At(1).status, 2);
    EXPECT_EQ(statusTexts.size(), 1U);
}

// Damaged catalogue data ends the run with one clear message, never a hang or an endless list.
TEST_F(Run, DamagedCatalogues) {
    struct Case {
        std::string name;
        std::string rows;
        std::int16_t result;
        // For a stop, each of these fragments must appear in the single box shown. Otherwise the
        // boxes must equal this list exactly.
        std::vector<std::string> shown; // for a stop, what the chain shows
    };
    // Object 10 matches the line's classes and sizes. Object 11 differs in SA, so it is reached
    // only through a link. Formulas 30 and 31 supply the oversized quantities; formulas 40 to 42
    // supply the sizes.
    const std::string object = R"sql(
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_SMODEL) VALUES
    (10, 5, 'Κ', 1, 1, 1, 1, 1, 1, 60, 50, 70, 1.8, 0), (11, 5, 'Λ', 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0);
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO, YL_SMODEL) VALUES (1, 5, 'ΜΕΛΑΜΙΝΗ', 0);
INSERT INTO VORD (ID_VORD, TIM_ID, ID_YLIKO, PER_VORD, NO_OF_ITEMS) VALUES
    (1, 5, 1, 'ΠΛΑΪΝΟ', NULL), (2, 5, 77, 'ΧΑΜΕΝΟ', NULL), (3, 5, 1, 'ΒΙΔΕΣ', 31);
INSERT INTO SVORD (ID_SVORD, TIM_ID, SVORD_TYPE, PER_SVORD) VALUES (1, 5, 1, 'ΣΕΤ');
INSERT INTO FUNCTION (ID_FUNCTION, TIM_ID, FUNCTION_DATA) VALUES
    (30, 5, '3000000000'), (31, 5, '1500000000');
-- Sizes of 1E+41, -1E+41 and 3.4E+38: a formula knows no exponent and no leading sign.
INSERT INTO FUNCTION (ID_FUNCTION, TIM_ID, FUNCTION_DATA) VALUES
    (40, 5, '100000000000000000000000000000000000000000'),
    (41, 5, '0-100000000000000000000000000000000000000000'),
    (42, 5, '340000000000000000000000000000000000000');
)sql";
    // The start of every stop message: object 10 described by the TIMPARAM texts of its classes,
    // its sizes with comma decimals, and then the chain of rows that led to the fault.
    const std::string object60 = "στο αντικείμενο ΚΟΥΖΙΝΑ, ΒΑΣΗΣ, ΜΟΝΟ, ΠΟΡΤΑ, ΣΤΑΝΤΑΡ, ΜΕΛΑΜΙΝΗ "
                                 "(60x50x70) (1,8).\rΑλυσίδα: ";
    // The rows appended give id, catalogue, object, quantity formula, type and target. Type 0
    // targets a VORD, 1 an SVORD and 2 a TIMOBJ, as the chains in the messages show.
    const std::string links = "INSERT INTO TIMVORD (ID_TIMVORD, TIM_ID, ID_TIMOBJ, "
                              "TIMVORD_NO_OF_ITEMS, TIMVORD_TYPE, ID_TIMVORD_REDIR) VALUES ";
    // The second overflow case arises only in the product. The link's formula 2 gives 2 and VORD
    // 3's formula 31 gives 1500000000, making 3000000000. The missing material and the missing
    // formula each show one box yet let the run finish, and a link to absent rows shows nothing.
    std::vector<Case> cases = {
        {"a structure leading back to its object",
         links + "(1, 5, 10, 1, 0, 1), (2, 5, 10, 1, 2, 10);",
         kAnalStop,
         {"Η ανάλυση διακόπηκε: ο κατάλογος έχει κυκλική δομή " + object60 +
              "TIMOBJ 10 > TIMVORD 2 > TIMOBJ 10 > TIMVORD 2 > ... > ",
          "TIMOBJ 10 > TIMVORD 2 > TIMOBJ 10"}},
        {"a redirection loop between two objects",
         links + "(1, 5, 10, 1, 2, 11), (2, 5, 11, 1, 2, 10);",
         kAnalStop,
         {"κυκλική δομή", "TIMOBJ 11 > TIMVORD 2 > TIMOBJ 10 > TIMVORD 1 > TIMOBJ 11"}},
        {"a sub-structure containing itself",
         links + "(1, 5, 10, 1, 1, 1);"
                 "INSERT INTO SVORD_ITEM (ID_SVORD_ITEM, TIM_ID, ID_SVORD, SVORD_NO_OF_ITEMS, "
                 "SVORD_REDIR_TYPE, ID_SVORD_REDIR) VALUES (1, 5, 1, 1, 0, 1), (2, 5, 1, 1, 1, 1);",
         kAnalStop,
         {"κυκλική δομή", "SVORD 1 > SVORD_ITEM 2 > SVORD 1 > SVORD_ITEM 2"}},
        // A quantity beyond a whole number of 32 bits drops nothing without a word.
        {"a link of 3000000000 pieces",
         links + "(1, 5, 10, 30, 0, 1);",
         kAnalStop,
         {"Η ανάλυση διακόπηκε: η ποσότητα 3000000000 ξεπερνά τον μεγαλύτερο ακέραιο αριθμό "
          "(2147483647) " +
          object60 + "TIMOBJ 10 > TIMVORD 1"}},
        {"a line of 2 x 1500000000 pieces",
         links + "(1, 5, 10, 2, 0, 3);",
         kAnalStop,
         {"η ποσότητα 3000000000 ξεπερνά", object60 + "TIMOBJ 10 > TIMVORD 1 > VORD 3"}},
        {"a missing material", links + "(1, 5, 10, 1, 0, 2);", 0, {"Το υλικό δεν βρέθηκε ...."}},
        {"a missing formula", links + "(1, 5, 10, 555, 0, 1);", 0, {"aborted !!!!"}},
        {"a dangling link", links + "(1, 5, 10, 1, 0, 99), (2, 5, 10, 1, 1, 99);", 0, {}},
    };
    // A size beyond what a Single holds stops the run the same way, naming the size and its
    // value, on a structure link and on a sub-structure item alike, whichever size it is.
    const auto link = [](const std::string& size, int formula) {
        // A link to VORD 1 whose size formula for the given size is `formula`.
        return "INSERT INTO TIMVORD (ID_TIMVORD, TIM_ID, ID_TIMOBJ, TIMVORD_NO_OF_ITEMS, "
               "TIMVORD_TYPE, ID_TIMVORD_REDIR, TIMVORD_FUN_" +
               size + ") VALUES (1, 5, 10, 1, 0, 1, " + std::to_string(formula) + ");";
    };
    // A link to SVORD 1, whose only item leads to VORD 1 and carries the size formula.
    const auto subStructureItem = [&links](const std::string& size, int formula) {
        return links +
               "(1, 5, 10, 1, 1, 1);"
               "INSERT INTO SVORD_ITEM (ID_SVORD_ITEM, TIM_ID, ID_SVORD, "
               "SVORD_NO_OF_ITEMS, SVORD_REDIR_TYPE, ID_SVORD_REDIR, SVORD_FUN_" +
               size + ") VALUES (1, 5, 1, 1, 0, 1, " + std::to_string(formula) + ");";
    };
    // Each size paired with the name the stop message uses for it.
    const std::pair<std::string, std::string> sizes[] = {
        {"L", "το μήκος"}, {"W", "το πλάτος"}, {"H", "το ύψος"}, {"ST", "η τέταρτη διάσταση"}};
    for (const auto& [size, name] : sizes) {
        cases.push_back({"a link of " + size + " 1E+41",
                         link(size, 40),
                         kAnalStop,
                         {"Η ανάλυση διακόπηκε: " + name +
                          " 1E+41 ξεπερνά τα όρια αριθμού απλής ακρίβειας (±3,402823E+38) " +
                          object60 + "TIMOBJ 10 > TIMVORD 1"}});
        cases.push_back({"a sub-structure item of " + size + " -1E+41",
                         subStructureItem(size, 41),
                         kAnalStop,
                         {name + " -1E+41 ξεπερνά τα όρια",
                          object60 + "TIMOBJ 10 > TIMVORD 1 > SVORD 1 > SVORD_ITEM 1"}});
        // 3.4E+38 is below the single-precision limit of 3,402823E+38, so this case passes with
        // nothing shown.
        cases.push_back(
            {"a link of " + size + " 3.4E+38, which a Single holds", link(size, 42), 0, {}});
    }
    for (const Case& c : cases) {
        // The catalogue is closed and its file removed, so Open builds it again from only this
        // case's rows.
        CloseCatalogueDb();
        std::filesystem::remove(folder.CatalogueFile());
        ASSERT_TRUE(Open(object + c.rows)) << c.name;
        // Clearing the scripted user leaves in Shown only the boxes of this case.
        User().Clear();
        std::string line = kLine60;
        AddOriginalObject2Test(line);
        const std::vector<std::string> shown = Shown();
        if (c.result == kAnalStop) {
            ASSERT_EQ(shown.size(), 1U) << c.name;
            for (const std::string& part : c.shown)
                EXPECT_NE(shown[0].find(part), std::string::npos) << c.name << ": " << part;
        } else {
            EXPECT_EQ(Engine().AnalCurrentIndex, Engine().AnalItemCount) << c.name;
            EXPECT_EQ(shown, c.shown) << c.name;
        }
        // The bound catches a cycle or quantity that would keep expanding the list.
        EXPECT_LT(List().Count(), 1000) << c.name;
        // An oversized size must stop the run rather than be stored as an infinity.
        for (const auto& item : List()) // nothing infinite is kept
            EXPECT_TRUE(std::isfinite(item->l) && std::isfinite(item->w) &&
                        std::isfinite(item->h) && std::isfinite(item->st))
                << c.name << ": item " << item->RECID;
        ExpectWhole();
    }
}

} // namespace
