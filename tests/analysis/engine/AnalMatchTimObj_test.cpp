#include "analysis/engine/AnalMatchTimObj.h"

#include "analysis/engine/AnalProcessItem.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::ItemNotFoundAnswer;
using analysis::kItemCatalogueObject;
using analysis::kItemMaterialLine;
using analysis::kItemNote;
using analysis::ScriptedVordDialogs;
using analysis::SetVordDialogs;
using morvi::Recordset;
using morvi::ShownDialog;

namespace {

using analysis::AnalMatchTimObj;
using analysis::AnalProcessItem;
using analysis::Engine;

// Register objects of classification 1, 1, 1, sg, 1, 1: sg says which case they serve.
const std::string kRegister = R"sql(
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU) VALUES
    (101, 5, 'ΕΝΑ', 1, 1, 1, 1, 1, 1, 60, 56, 72, 1.8),
    (101, 6, 'ΑΛΛΟΥ', 1, 1, 1, 1, 1, 1, 60, 56, 72, 1.8),
    (102, 6, 'ΑΛΛΟΥ', 1, 1, 1, 1, 1, 1, 60, 56, 72, 1.8),
    (201, 5, 'Μ40', 1, 1, 1, 2, 1, 1, 40, 56, 72, 1.8),
    (202, 5, 'Μ45', 1, 1, 1, 2, 1, 1, 45, 56, 72, 1.8),
    (301, 5, 'Π30', 1, 1, 1, 3, 1, 1, 60, 30, 72, 1.8),
    (302, 5, 'Π30Υ', 1, 1, 1, 3, 1, 1, 60, 30, 80, 1.8),
    (401, 5, 'ΙΔΙΟ', 1, 1, 1, 4, 1, 1, 60, 56, 72, 1.8),
    (501, 5, 'ΕΚΑΤΟ', 1, 1, 1, 5, 1, 1, 100, 56, 72, 1.8),
    (601, 5, 'Α', 1, 1, 1, 6, 1, 1, 10, 10, 10, 1),
    (602, 5, 'Β', 1, 1, 1, 6, 1, 1, 20, 20, 20, 1),
    (801, 5, 'Δ1', 1, 1, 1, 8, 1, 1, 60, 56, 72, 1.8),
    (802, 5, 'Δ2', 1, 1, 1, 8, 1, 1, 60, 56, 72, 1.8),
    (803, 5, 'Δ3', 1, 1, 1, 8, 1, 1, 60, 56, 72, 1.8),
    (901, 5, 'Τ33', 1, 1, 1, 9, 1, 1, 33.333333333, 56, 72, 1.8),
    (902, 5, 'Τ40', 1, 1, 1, 9, 1, 1, 40, 56, 72, 1.8),
    (1001, 5, 'Σ18', 1, 1, 1, 10, 1, 1, 60, 56, 72, 1.7999999523162842),
    (1002, 5, 'Σ18Υ', 1, 1, 1, 10, 1, 1, 60, 56, 80, 1.7999999523162842);
)sql";

class Matching : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Open(kRegister));
    }
    // A design object 60 x 56 x 72 x 1.8 of the case's group, matched.
    AnalyshClass& Match(std::int16_t sg, float l = 60, std::int16_t tk = 1) {
        AnalyshClass& design = Design(l, 56, 72, 1.8F);
        design.sg = sg;
        design.tk = tk;
        Engine().AnalCurrentIndex = List().Count();
        AnalMatchTimObj();
        return design;
    }
    // The register object appended last.
    std::int32_t Taken() const { return At(List().Count()).RECID; }
    // Label4 and List1 of the recipe choice shown n-th (0-based).
    std::pair<std::string, std::string> Listed(std::size_t n = 0) const {
        const ShownDialog& shown = vordDialogs.Record().at(n);
        return {shown.values.at("Label4"), shown.values.at("List1")};
    }
};

TEST_F(Matching, ExactlyOneObjectIsTakenWithoutAsking) {
    Design(60, 56, 72, 1.8F);
    Engine().AnalCurrentIndex = 1;
    EXPECT_EQ(AnalProcessItem(), analysis::kItemDone);
    EXPECT_EQ(statusTexts, std::vector<std::string>{"Επεξεργάστηκαν 1 από 1"});
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(At(2).ctype, kItemCatalogueObject);
    EXPECT_EQ(At(2).RECID, 101);
    EXPECT_EQ(At(2).code, ""); // the design object's, as the sizes are its own
    EXPECT_EQ(At(1).status, analysis::kChoiceTaken);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Matching, SizesAreLeftOutOneAtATime) {
    // No exact match; two without the length: asked with reason 1, both listed.
    Answer("VordItemNotFound", "SELECID1");
    Match(2, 80);
    using Lines = std::pair<std::string, std::string>;
    EXPECT_EQ(Listed(),
              Lines("Βρέθηκαν αντικείμενα με διαφορετικό μήκος", "Μήκος : 40\nΜήκος : 45"));
    EXPECT_EQ(Taken(), 202);

    // None without the length, one without the width: taken although its width differs.
    Match(3);
    EXPECT_EQ(Taken(), 301);
    EXPECT_EQ(vordDialogs.Record().size(), 1U);

    // Only the classification matches: reason 5.
    Answer("VordItemNotFound", "SELECID0");
    Match(6);
    EXPECT_EQ(Listed(1).first, "Βρέθηκαν αντικείμενα με διαφορετικές διαστάσεις");
    EXPECT_EQ(Taken(), 601);

    // Nothing matches: reason 99 and no line.
    Answer("VordItemNotFound", "TIMOKID101");
    Match(7);
    EXPECT_EQ(Listed(2), Lines("Δεν βρέθηκαν αντικείμενα που να ταιριάζουν", ""));
    EXPECT_EQ(Taken(), 101);
    EXPECT_EQ(At(List().Count() - 1).status, analysis::kChoiceTaken);
    EXPECT_TRUE(vordDialogs.Failures().empty());
}

// A catalogue whose file holds more digits than a Single (33.333333333; 1.7999999523162842 from
// a converted database) matches as the Single it is read into; the file is left as it was.
TEST_F(Matching, CatalogueSizesMatchAsTheSingleTheyAre) {
    const std::string before = folder.CatalogueBytes();
    const struct {
        std::int16_t sg;
        float length;
        std::int32_t taken;
    } cases[] = {
        {9, 33.33333F, 901}, {9, 33.333333333F, 901}, {10, 60, 1001}, // fixed value 1.8
    };
    for (const auto& c : cases) {
        Match(c.sg, c.length);
        EXPECT_EQ(Taken(), c.taken) << c.sg << " " << c.length;
    }
    EXPECT_TRUE(Shown().empty()); // nothing asked
    EXPECT_EQ(folder.CatalogueBytes(), before);
}

TEST_F(Matching, KindCode51IsMatchedWithLength100Only) {
    Match(5, 37, analysis::kLengthHundredKind);
    EXPECT_EQ(Taken(), 501);
    EXPECT_TRUE(Shown().empty());
    // No register object of length 100: asked with reason 99 at once, though one of the design
    // object's own length exists.
    Answer("VordItemNotFound", "SPECIAL", {{"Text1", "Ειδική"}});
    Match(4, 60, analysis::kLengthHundredKind);
    EXPECT_EQ(Listed().second, "");
    EXPECT_EQ(At(List().Count()).ctype, kItemNote);
}

TEST_F(Matching, AnswersOfTheRecipeChoice) {
    struct Case {
        std::vector<std::string> tags;
        std::int32_t taken; // 0: a note, -1: nothing
        std::uint8_t status;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {{"SELECID0"}, 801, 1, {"[VordItemNotFound]"}},
        {{"SELECID2"}, 803, 1, {"[VordItemNotFound]"}},
        {{"TIMOKID301"}, 301, 1, {"[VordItemNotFound]"}},
        {{"SPECIAL"}, 0, 3, {"[VordItemNotFound]"}},
        // An id that names no register object of the catalogue (102 is of catalogue 6) is dropped
        // and the question asked again.
        {{"TIMOKID102", "SELECID1"}, 802, 1, {"[VordItemNotFound]", "[VordItemNotFound]"}},
        // No usable answer.
        {{}, -1, 0, {"[VordItemNotFound]", "Error redirection return flag"}},
    };
    for (const Case& c : cases) {
        List() = AnalyshCollection();
        User().Clear();
        for (const std::string& tag : c.tags)
            Answer("VordItemNotFound", tag, {{"Text1", "Σημείωση :Γωνία"}});
        const AnalyshClass& design = Match(8);
        EXPECT_EQ(Shown(), c.shown) << c.tags.size();
        EXPECT_EQ(design.status, c.status);
        if (c.taken < 0) {
            EXPECT_EQ(List().Count(), 1);
        } else if (c.taken == 0) {
            EXPECT_EQ(At(2).ctype, kItemNote);
            EXPECT_EQ(At(2).notes, "Σημείωση :Γωνία");
            EXPECT_EQ(At(2).status, 3);
        } else {
            ASSERT_EQ(List().Count(), 2);
            EXPECT_EQ(Taken(), c.taken);
        }
    }
}

// An answer the form could not give, a line past the candidates, never reads past them: it is
// dropped and the question asked again.
TEST_F(Matching, LinePastTheCandidatesIsAskedAgain) {
    class Answers : public ScriptedVordDialogs {
    public:
        std::optional<ItemNotFoundAnswer> ItemNotFound(std::int32_t, Recordset&,
                                                       std::int16_t) override {
            return ItemNotFoundAnswer{asked++ == 0 ? "SELECID3" : "SELECID1", ""};
        }
        int asked = 0;
    } answers;
    SetVordDialogs(&answers);
    Match(8);
    EXPECT_EQ(answers.asked, 2);
    EXPECT_EQ(Taken(), 802);
    SetVordDialogs(&vordDialogs);
}

TEST_F(Matching, DispatcherLeavesMaterialLinesAndNotesAlone) {
    Design(60, 56, 72, 1.8F);
    Child(kItemMaterialLine, 1);
    Child(kItemNote, 1);
    for (std::int32_t position : {2, 3}) {
        Engine().AnalCurrentIndex = position;
        EXPECT_EQ(AnalProcessItem(), analysis::kItemDone);
        EXPECT_EQ(List().Count(), 3);
    }
    EXPECT_EQ(statusTexts.back(), "Επεξεργάστηκαν 3 από 3");
}

} // namespace
