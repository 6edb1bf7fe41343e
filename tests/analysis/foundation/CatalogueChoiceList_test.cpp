/*
 * Tests the catalogue choice list. Entries are keyed by an id that is trimmed but compared with
 * letter case, and the first entry for an id wins. Names are fitted to 30 characters and ids to
 * 36. Analysing an entry appends its price to the name. The entries are then split into two sorted
 * lists that carry their 1-based positions. Free functions turn the size of the first list into an
 * activation, and a picked position into a button answer. Stale host objects are kept as copies
 * until Clear empties both collections.
 */
#include "analysis/foundation/CatalogueChoiceList.h"

#include <gtest/gtest.h>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "tests/support/TestRegistry.h"

using analysis::AnalyseCatalogueAnswer;
using analysis::CatalogueActivation;
using analysis::CatalogueChoiceActivation;
using analysis::CatalogueChoiceAnswer;
using analysis::CatalogueChoiceEntry;
using analysis::CatalogueChoiceList;
using analysis::CatalogueListItem;
using analysis::CatalogueState;
using analysis::ReturnAnswer;
using morvi::CharCount;
using morvi::FitWidth;
using morvi::HostObjRecord;
using morvi::LeftChars;
using morvi::ResetNumberSettings;

namespace {

using State = CatalogueState;

// The rows run in order against one list, so each expected result depends on the rows before it.
// The second and third rows meet UID-A already added by the first and are refused. The lowercase
// "uid-a" is new because letter case counts. So three entries remain.
TEST(CatalogueChoiceList, FirstOccurrenceOfAnIdFixesTheEntry) {
    struct Add {
        const char* name;
        const char* uid;
        State state;
        bool added;
    };
    const Add adds[] = {
        {"Κατάλογος Α", "UID-A", State::NotAnalysable, true},
        {"Άλλο όνομα", "UID-A", State::Analysable, false},      // same id: the state stays 1
        {"Κατάλογος Α", "  UID-A  ", State::Analysable, false}, // ids compared trimmed
        {"Κατάλογος α", "uid-a", State::Analysable, true},      // exact: letter case counts
        {"", "UID-B", State::Analysable, true},
    };
    CatalogueChoiceList list;
    for (const Add& add : adds) {
        SCOPED_TRACE(add.uid);
        EXPECT_EQ(list.AddCatalogueEntry(add.name, add.uid, add.state), add.added);
    }
    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(list.Entries()[0].Name, FitWidth("Κατάλογος Α", 30));
    EXPECT_EQ(list.Entries()[0].Uid, FitWidth("UID-A", 36));
    EXPECT_EQ(list.Entries()[0].State, State::NotAnalysable);
    EXPECT_EQ(list.Entries()[1].State, State::Analysable);
    // Positions are 1-based in adding order, and the queried id is trimmed, so "UID-B " finds the
    // third entry. An unknown id gives position 0, and At(0) and At(4) fall outside 1..3 and give
    // nullptr.
    EXPECT_EQ(list.PositionOf("UID-B "), 3);
    EXPECT_EQ(list.PositionOf("UID-C"), 0);
    EXPECT_EQ(list.Find("UID-C"), nullptr);
    EXPECT_EQ(list.At(0), nullptr);
    EXPECT_EQ(list.At(4), nullptr);
}

TEST(CatalogueChoiceList, NamesAndIdsAreFittedToTheirWidths) {
    // CharCount counts characters, not bytes, so the Greek name keeps 30 letters even though each
    // takes two bytes in UTF-8.
    const std::string longName = "Κατάλογος επίπλων κουζίνας και ντουλαπών 2024"; // 45 characters
    const std::string longUid(40, 'F');
    CatalogueChoiceList list;
    list.AddCatalogueEntry(longName, longUid, State::Analysable);
    const CatalogueChoiceEntry& entry = list.Entries()[0];
    EXPECT_EQ(entry.Name, LeftChars(longName, 30));
    EXPECT_EQ(CharCount(entry.Name), 30u);
    // The 40-character id is stored cut to 36, so a later id of exactly those 36 characters counts
    // as a duplicate and is refused.
    EXPECT_EQ(entry.Uid, std::string(36, 'F'));
    // The cut id is the one compared afterwards.
    EXPECT_FALSE(list.AddCatalogueEntry("x", std::string(36, 'F'), State::Analysable));
}

TEST(CatalogueChoiceList, MarkAnalysedShowsThePriceInTheName) {
    // ResetNumberSettings is called at the start and again at the end, so the price is written
    // with this registry's "," separator ("1250,5") and no setting carries into other tests.
    TestRegistry registry; // the default decimal separator ","
    ResetNumberSettings();
    struct Case {
        const char* label;
        State state;
        bool installed;
        float price;
        State stateAfter;
        std::string nameAfter;
    };
    const std::string cut30 = LeftChars("Κατάλογος επίπλων κουζίνας (1250)", 30);
    // An installed entry becomes Analysed even from NotAnalysable, with price 0 shown as "(0)". A
    // catalogue that is not installed keeps its state and name. MarkCatalogueAnalysed still
    // returns true in that case, and it matches " UID-A " after trimming.
    const Case cases[] = {
        {"analysable", State::Analysable, true, 1250.0f, State::Analysed, "Κατάλογος (1250)"},
        {"fraction", State::Analysable, true, 1250.5f, State::Analysed, "Κατάλογος (1250,5)"},
        {"no structure links", State::NotAnalysable, true, 0.0f, State::Analysed, "Κατάλογος (0)"},
        {"not installed", State::NotAnalysable, false, 1250.0f, State::NotAnalysable, "Κατάλογος"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CatalogueChoiceList list;
        list.AddCatalogueEntry("Κατάλογος", "UID-A", c.state, c.installed);
        EXPECT_TRUE(list.MarkCatalogueAnalysed(" UID-A ", c.price));
        EXPECT_EQ(list.Entries()[0].State, c.stateAfter);
        EXPECT_EQ(list.Entries()[0].Name, FitWidth(c.nameAfter, 30));
    }

    CatalogueChoiceList list;
    // The name has 26 characters, and " (1250)" adds 7, making 33. Cut to 30, it keeps only "(12"
    // of the price, so cut30 is the expected name.
    list.AddCatalogueEntry("Κατάλογος επίπλων κουζίνας", "UID-A", State::Analysable);
    EXPECT_TRUE(list.MarkCatalogueAnalysed("UID-A", 1250.0f));
    EXPECT_EQ(list.Entries()[0].Name, cut30);
    // A second analysis of the same catalogue leaves the first one's price.
    EXPECT_TRUE(list.MarkCatalogueAnalysed("UID-A", 99.0f));
    EXPECT_EQ(list.Entries()[0].Name, cut30);
    // An unknown id returns false, and so does "uid-a", because matching keeps letter case.
    EXPECT_FALSE(list.MarkCatalogueAnalysed("UID-B", 5.0f));
    EXPECT_FALSE(list.MarkCatalogueAnalysed("uid-a", 5.0f));
    ResetNumberSettings();
}

// The records are kept in adding order. Changing `first` after it is remembered leaves the stored
// value 7, which shows that each stored record is a separate copy. Clear empties both the stale
// records and the entries.
TEST(CatalogueChoiceList, StaleRecordsAreWholeCopiesInOrder) {
    CatalogueChoiceList list;
    HostObjRecord first;
    first.SetObjTitle("ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (Α)");
    first.SetHostData(0, 7);
    HostObjRecord second;
    second.SetHostData(0, 9);
    list.RememberStaleHostObj(first);
    list.RememberStaleHostObj(second);
    first.SetHostData(0, 1); // the list keeps its own copy
    ASSERT_EQ(list.StaleObjects().size(), 2u);
    EXPECT_EQ(list.StaleObjects()[0].HostData(0), 7);
    EXPECT_EQ(list.StaleObjects()[0].ObjTitle(), "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (Α)");
    EXPECT_EQ(list.StaleObjects()[1].HostData(0), 9);
    list.Clear();
    EXPECT_TRUE(list.StaleObjects().empty());
    EXPECT_TRUE(list.Entries().empty());
}

// List 1 holds the Analysable and Analysed entries, list 2 the NotAnalysable ones. Names are shown
// trimmed, and an analysed name carries its price, as in "Ντουλάπες (10)". The order is not byte
// order, because "αλουμίνια" comes before "ΑΛΟΥΜΙΝΙΑ". Each item keeps the position of its entry
// so that a pick leads back to it.
TEST(CatalogueChoiceList, ListItemsAreSortedWithTheirPositions) {
    CatalogueChoiceList list;
    list.AddCatalogueEntry("  Ξύλινα ", "1", State::Analysable);
    list.AddCatalogueEntry("Βιβλιοθήκες", "2", State::NotAnalysable);
    list.AddCatalogueEntry("αλουμίνια", "3", State::Analysable);
    list.AddCatalogueEntry("Ντουλάπες", "4", State::Analysable);
    list.AddCatalogueEntry("Αλουμίνια", "5", State::NotAnalysable);
    list.AddCatalogueEntry("ΑΛΟΥΜΙΝΙΑ", "6", State::Analysable);
    list.MarkCatalogueAnalysed("4", 10.0f);

    const std::vector<CatalogueListItem> list1 = {
        {"αλουμίνια", 3}, {"ΑΛΟΥΜΙΝΙΑ", 6}, {"Ντουλάπες (10)", 4}, {"Ξύλινα", 1}};
    const std::vector<CatalogueListItem> list2 = {{"Αλουμίνια", 5}, {"Βιβλιοθήκες", 2}};
    EXPECT_EQ(list.List1Items(), list1);
    EXPECT_EQ(list.List2Items(), list2);
}

// No analysable catalogue returns at once, exactly one is analysed without asking, and two or more
// wait for the user's pick.
TEST(CatalogueChoiceList, ActivationByTheCountOfList1) {
    EXPECT_EQ(CatalogueChoiceActivation(0), CatalogueActivation::Return);
    EXPECT_EQ(CatalogueChoiceActivation(1), CatalogueActivation::Analyse);
    EXPECT_EQ(CatalogueChoiceActivation(2), CatalogueActivation::Wait);
    EXPECT_EQ(CatalogueChoiceActivation(9), CatalogueActivation::Wait);
}

// A valid position answers "OK" with that entry's fitted id. Position 3 lies past the two entries
// and gives the same CANCEL/NOT_FOUND answer as the return button.
TEST(CatalogueChoiceList, AnswersOfTheButtons) {
    CatalogueChoiceList list;
    list.AddCatalogueEntry("Α", "UID-A", State::Analysable);
    list.AddCatalogueEntry("Β", "UID-B", State::Analysable);
    EXPECT_EQ(AnalyseCatalogueAnswer(list, 2),
              (CatalogueChoiceAnswer{"OK", FitWidth("UID-B", 36)}));
    EXPECT_EQ(AnalyseCatalogueAnswer(list, 3), (CatalogueChoiceAnswer{"CANCEL", "NOT_FOUND"}));
    EXPECT_EQ(ReturnAnswer(), (CatalogueChoiceAnswer{"CANCEL", "NOT_FOUND"}));
}

} // namespace
