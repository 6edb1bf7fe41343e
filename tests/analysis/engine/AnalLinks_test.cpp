// Links, redirections and sub-structures.
#include "analysis/engine/AnalExpandSVord.h"
#include "analysis/engine/AnalExpandTimVord.h"
#include "analysis/engine/AnalRedirTimVord.h"
#include "analysis/engine/AnalRemoveCurItem.h"
#include "analysis/foundation/RegistrySettings.h"
#include "tests/analysis/engine/EngineTestCatalogue.h"

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::CatalogueKey;
using analysis::FunGetVar;
using analysis::FunResetVars;
using analysis::kItemCatalogueObject;
using analysis::kItemDesignObject;
using analysis::kItemMaterialLine;
using analysis::kItemStructureLink;
using analysis::kItemSubStructure;
using analysis::kItemSubStructureItem;
using analysis::kVordSVord;
using morvi::ShownDialog;

namespace {

using analysis::AnalExpandSVord;
using analysis::AnalExpandTimVord;
using analysis::AnalRedirSVordItem;
using analysis::AnalRedirTimVord;
using analysis::Engine;
using analysis::kAnalStop;

// Material 1 (10 a piece for 1, 1, 1) behind structure rows 1 to 3; register object 10 with
// its links; sub-structures 1 (three items, question type 1), 2 (three items) and 3 (none).
const std::string kStructures = R"sql(
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO, YL_SMODEL) VALUES (1, 5, 'ΜΕΛΑΜΙΝΗ', 0);
INSERT INTO YL_SMODEL_BP VALUES (5, 1, 1, 1, 1, 1);
INSERT INTO YL_PRICE VALUES (5, 1, 1, 10, 0);
INSERT INTO VORD (ID_VORD, TIM_ID, ID_YLIKO, PER_VORD, NO_OF_ITEMS) VALUES
    (1, 5, 1, 'ΠΡΩΤΟ', 1), (2, 5, 1, 'ΔΕΥΤΕΡΟ', 1), (3, 5, 1, 'ΤΡΙΤΟ', 1), (1, 6, 1, 'ΑΛΛΟ', 1);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_SMODEL) VALUES
    (10, 5, 'Κ', 1, 1, 1, 1, 1, 1, 60, 50, 70, 1.8, 0), (11, 5, 'Π', 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0);
INSERT INTO TIMSMODEL_BP VALUES (5, 11, 2, 2, 2), (5, 11, 3, 3, 3);
INSERT INTO SVORD (ID_SVORD, TIM_ID, SVORD_TYPE, PER_SVORD) VALUES
    (1, 5, 1, 'ΟΛΑ'), (2, 5, 3, 'ΕΠΙΛΟΓΗ'), (3, 5, 3, 'ΚΕΝΟ');
INSERT INTO SVORD_ITEM (ID_SVORD_ITEM, TIM_ID, ID_SVORD, SVORD_NO_OF_ITEMS, SVORD_REDIR_TYPE,
                        ID_SVORD_REDIR) VALUES
    (11, 5, 1, 1, 0, 1), (12, 5, 1, 1, 0, 2), (13, 5, 1, 1, 0, 3),
    (21, 5, 2, 1, 0, 1), (22, 5, 2, 1, 0, 2), (23, 5, 2, 1, 0, 3), (24, 6, 2, 1, 0, 1);
)sql";

// TIMVORD again, its specification columns allowed to hold no value.
const std::string kLinkFilter = R"sql(
DROP TABLE TIMVORD;
CREATE TABLE TIMVORD (ID_TIMVORD INTEGER, TIM_ID SMALLINT, ID_TIMOBJ INTEGER, TIMVORD_MD SMALLINT,
    TIMVORD_CT SMALLINT, TIMVORD_CL SMALLINT, TIMVORD_NO_OF_ITEMS INTEGER DEFAULT 1,
    TIMVORD_FUN_L INTEGER DEFAULT 0, TIMVORD_FUN_W INTEGER DEFAULT 0, TIMVORD_FUN_H INTEGER DEFAULT 0,
    TIMVORD_FUN_ST INTEGER DEFAULT 0, TIMVORD_TYPE TINYINT DEFAULT 0,
    ID_TIMVORD_REDIR INTEGER DEFAULT 1, TIMVORD_HANDLE SMALLINT DEFAULT 0, PRN_FL VARCHAR(50));
INSERT INTO TIMVORD (ID_TIMVORD, TIM_ID, ID_TIMOBJ, TIMVORD_MD, TIMVORD_CT, TIMVORD_CL) VALUES
    (1, 5, 10, 3, 2, 5), (2, 5, 10, 3, 0, 5), (3, 5, 10, 3, 0, 0), (4, 5, 10, 0, 0, 0),
    (5, 5, 10, 4, 0, 0), (6, 5, 10, 3, 2, 6), (7, 5, 10, NULL, 0, 0), (8, 5, 10, 3, 2, NULL),
    (9, 5, 11, 0, 0, 0), (10, 6, 10, 0, 0, 0);
)sql";

class Links : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Open(kStructures + kLinkFilter));
    }
    // Design object 1, catalogue object 2 (register object 10) below it.
    AnalyshClass& Object(std::int16_t md = 1, std::int16_t ct = 1, std::int16_t cl = 1) {
        Design(60, 50, 70, 1.8F, md, ct, cl);
        return Child(kItemCatalogueObject, 1, 10);
    }
    // An item that redirects: of `kind` below `parent`, leading to row `id` of its type.
    AnalyshClass& Redirect(std::uint8_t kind, std::int32_t parent, std::uint8_t type,
                           std::int32_t id) {
        AnalyshClass& item = Child(kind, parent);
        item.TypeRedir = type;
        item.IDRedir = id;
        return item;
    }
    // Kind, RECID and Parent of every item.
    static std::vector<std::tuple<int, int, int>> Items() {
        std::vector<std::tuple<int, int, int>> items;
        for (const auto& item : List())
            items.emplace_back(item->ctype, item->RECID, item->Parent);
        return items;
    }
};

TEST_F(Links, LinksApplyByModelTypeAndColour) {
    Object(3, 2, 5);
    Engine().AnalCurrentIndex = 2;
    EXPECT_EQ(AnalExpandTimVord(), 0);
    std::vector<int> links;
    for (std::int32_t i = 3; i <= List().Count(); ++i)
        links.push_back(At(i).RECID);
    EXPECT_EQ(links, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(At(2).ctype, kItemCatalogueObject); // it stays
    EXPECT_EQ(Engine().AnalItemCount, List().Count());
}

// Following L1 of D(1), C(2), L1(3), L2(4) appends M(5) below L1, then L1 leaves: M goes up to C.
TEST_F(Links, FollowedLinkLeavesAndWhatItGaveMovesUp) {
    Object();
    Redirect(kItemStructureLink, 2, 0, 1);
    Redirect(kItemStructureLink, 2, 0, 2);
    Engine().AnalCurrentIndex = 3;
    EXPECT_EQ(AnalRedirTimVord(), 0);
    using Item = std::tuple<int, int, int>;
    EXPECT_EQ(Items(), (std::vector<Item>{{kItemDesignObject, 1, 0},
                                          {kItemCatalogueObject, 10, 1},
                                          {kItemStructureLink, 0, 2},
                                          {kItemMaterialLine, 1, 2}}));
    EXPECT_EQ(Engine().AnalCurrentIndex, 2);
    EXPECT_EQ(Engine().AnalItemCount, 4);
    EXPECT_EQ(At(4).Name, "ΠΡΩΤΟ");
    EXPECT_EQ(At(2).TimhFun, "10"); // the cost went up through the link
}

TEST_F(Links, RedirectionToNothingLeavesNothing) {
    for (auto [type, id] : {std::pair<std::uint8_t, int>{0, 99}, {1, 99}, {2, 99}, {7, 1}}) {
        List() = AnalyshCollection();
        Object();
        Redirect(kItemStructureLink, 2, type, id);
        Engine().AnalCurrentIndex = 3;
        EXPECT_EQ(AnalRedirTimVord(), 0);
        EXPECT_EQ(List().Count(), 2) << int(type);
        Redirect(kItemSubStructureItem, 2, type, id);
        Engine().AnalCurrentIndex = 3;
        AnalRedirSVordItem();
        EXPECT_EQ(List().Count(), 2) << int(type);
        EXPECT_TRUE(Shown().empty());
    }
}

// A stop while the row a link leads to is appended leaves the link in place; the same stop
// below a sub-structure item is not passed on and the item leaves.
TEST_F(Links, StopBelowALinkIsPassedOnBelowAnItemNot) {
    Object(5, 5, 5); // register object 11 does not offer 5, 5, 5 and nobody answers
    Redirect(kItemStructureLink, 2, 2, 11);
    Engine().AnalCurrentIndex = 3;
    EXPECT_EQ(AnalRedirTimVord(), kAnalStop);
    EXPECT_EQ(List().Count(), 4);
    EXPECT_EQ(At(3).ctype, kItemStructureLink);
    EXPECT_EQ(At(4).Parent, 3);

    List() = AnalyshCollection();
    Object(5, 5, 5);
    Redirect(kItemSubStructureItem, 2, 2, 11);
    Engine().AnalCurrentIndex = 3;
    AnalRedirSVordItem();
    using Item = std::tuple<int, int, int>;
    EXPECT_EQ(Items(), (std::vector<Item>{{kItemDesignObject, 1, 0},
                                          {kItemCatalogueObject, 10, 1},
                                          {kItemCatalogueObject, 11, 2}}));
}

class SubStructures : public Links {
protected:
    // A sub-structure of that id and question type below catalogue object 2, expanded.
    std::int16_t Expand(std::int32_t svord, std::uint8_t qtype) {
        AnalyshClass& sub = Child(kItemSubStructure, 2, svord);
        sub.qtype = qtype;
        Engine().AnalCurrentIndex = List().Count();
        return AnalExpandSVord();
    }
    // The RECIDs of the sub-structure items after position 2.
    static std::vector<int> ItemsTaken() {
        std::vector<int> taken;
        for (std::int32_t i = 3; i <= List().Count(); ++i)
            if (At(i).ctype == kItemSubStructureItem)
                taken.push_back(At(i).RECID);
        return taken;
    }
    void AnswerItems(const std::string& ticks, int frequency) {
        Answer("VordSVORDSelection", "",
               {{"Spread1", ticks}, {"Option1", std::to_string(frequency)}});
    }
    // The ticks the dialog shown n-th (0-based) opened with, and its frequency option.
    std::pair<std::string, std::string> Opened(std::size_t n) const {
        const ShownDialog& shown = vordDialogs.Record().at(n);
        return {shown.values.at("Ticks"), shown.values.at("Option1")};
    }
    static std::string KeptInRegistry(std::int32_t svord) {
        return TestRegistry::Get(CatalogueKey(kEngineCatalogueUid, kVordSVord),
                                 "SVORD3RECID" + std::to_string(svord) + "QTYPE3-1");
    }
    void SetUp() override {
        Links::SetUp();
        Object();
    }
};

TEST_F(SubStructures, QuestionType1TakesEveryItemInOrder) {
    EXPECT_EQ(Expand(1, 1), 0);
    EXPECT_EQ(ItemsTaken(), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(At(3).Parent, 2); // the sub-structure left; its items went up
    EXPECT_EQ(Engine().AnalItemCount, 5);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SubStructures, WithoutItemsOrOfAnUnknownTypeLeavesSilently) {
    EXPECT_EQ(Expand(3, 3), 0);
    EXPECT_EQ(Expand(2, 5), 0);
    EXPECT_EQ(Expand(2, 0), 0);
    EXPECT_EQ(List().Count(), 2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SubStructures, AnswerForThisOrderLastsOneAnalysis) {
    AnswerItems("101", 3);
    EXPECT_EQ(Expand(2, 3), 0);
    EXPECT_EQ(Opened(0).first, "000");
    EXPECT_EQ(Opened(0).second, "3");
    EXPECT_EQ(FunGetVar("SVORD3RECID2QTYPE21", 0), "101");
    EXPECT_EQ(FunGetVar("SVORD3RECID2QTYPE21", 1), "3");
    // The same sub-structure again in this analysis: not asked, the same items.
    EXPECT_EQ(Expand(2, 2), 0);
    EXPECT_EQ(ItemsTaken(), (std::vector<int>{21, 23, 21, 23}));
    EXPECT_EQ(vordDialogs.Record().size(), 1U);
    // The next analysis asks again, with nothing ticked.
    FunResetVars();
    AnswerItems("010", 2);
    Expand(2, 3);
    EXPECT_EQ(Opened(1).first, "000");
    EXPECT_EQ(KeptInRegistry(2), "<missing>");
    // Frequency 2 remembers nothing: asked again at once.
    AnswerItems("010", 2);
    Expand(2, 3);
    EXPECT_EQ(vordDialogs.Record().size(), 3U);
    EXPECT_TRUE(vordDialogs.Failures().empty());
}

TEST_F(SubStructures, AnswerForAllOrdersIsKeptInTheRegistry) {
    AnswerItems("011", 4);
    Expand(2, 3);
    EXPECT_EQ(KeptInRegistry(2), "011");
    FunResetVars(); // a later analysis of the catalogue
    EXPECT_EQ(Expand(2, 3), 0);
    EXPECT_EQ(ItemsTaken(), (std::vector<int>{22, 23, 22, 23}));
    EXPECT_EQ(vordDialogs.Record().size(), 1U);
    EXPECT_EQ(FunGetVar("SVORD3RECID2QTYPE3-1", 0), "011");
    EXPECT_EQ(FunGetVar("SVORD3RECID2QTYPE3-1", 1), "4");
}

TEST_F(SubStructures, RememberedAnswerOfAnotherLength) {
    // Shorter than the items: the items beyond it are left out, without a question.
    TestRegistry::Set(CatalogueKey(kEngineCatalogueUid, kVordSVord), "SVORD3RECID2QTYPE3-1", "1");
    Expand(2, 3);
    EXPECT_EQ(ItemsTaken(), std::vector<int>{21});
    EXPECT_TRUE(Shown().empty());
    // Longer than the items (the sub-structure lost items since): dropped and asked again,
    // with nothing ticked; the new answer replaces it.
    FunResetVars();
    TestRegistry::Set(CatalogueKey(kEngineCatalogueUid, kVordSVord), "SVORD3RECID2QTYPE3-1",
                      "1111");
    AnswerItems("110", 4);
    Expand(2, 3);
    EXPECT_EQ(Opened(0).first, "000");
    EXPECT_EQ(ItemsTaken(), (std::vector<int>{21, 21, 22}));
    EXPECT_EQ(KeptInRegistry(2), "110");
}

TEST_F(SubStructures, NothingTickedIsAnAnswerToo) {
    AnswerItems("000", 3);
    Expand(2, 3);
    Expand(2, 3);
    EXPECT_TRUE(ItemsTaken().empty());
    EXPECT_EQ(vordDialogs.Record().size(), 1U);
    EXPECT_EQ(List().Count(), 2);
}

// Stopping the question stops the analysis; the sub-structure leaves all the same and the list
// stays whole: every parent before its child, the last position the count.
TEST_F(SubStructures, StoppedQuestionLeavesTheListWhole) {
    Child(kItemStructureLink, 2);
    Child(kItemSubStructure, 2, 2).qtype = 3;
    Child(kItemMaterialLine, 2);
    Engine().AnalCurrentIndex = 4;
    EXPECT_EQ(AnalExpandSVord(), kAnalStop);
    ASSERT_EQ(List().Count(), 4);
    EXPECT_EQ(Engine().AnalItemCount, 4);
    EXPECT_EQ(Engine().AnalCurrentIndex, 3);
    for (std::int32_t i = 1; i <= List().Count(); ++i)
        EXPECT_LT(At(i).Parent, i);
    EXPECT_EQ(At(4).ctype, kItemMaterialLine);
}

} // namespace
