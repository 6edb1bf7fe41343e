#include "analysis/foundation/AnalyshCollection.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(AnalyshClass, NewRecordIsBlank) {
    AnalyshCollection list;
    auto record = list.Add();
    EXPECT_EQ(record->status, 0);
    EXPECT_EQ(record->ctype, 0);
    EXPECT_EQ(record->Parent, 0);
    EXPECT_EQ(record->fun_noofitems, 0);
    EXPECT_EQ(record->l, 0.0F);
    EXPECT_EQ(record->yl_omad_diast, 0.0);
    EXPECT_EQ(record->yl_trop_kostol, 0);
    EXPECT_TRUE(record->code.empty());
    EXPECT_TRUE(record->prnfl.empty());
    EXPECT_TRUE(record->key.empty());
    EXPECT_FALSE(record->show);
}

TEST(AnalyshCollection, AbsentPositionOrKeyGivesNone) {
    AnalyshCollection list;
    EXPECT_EQ(list.Item(1), nullptr);
    list.Add();
    list.Add("ΥΛΙΚΟ1");
    EXPECT_EQ(list.Count(), 2);
    for (int position : {0, -1, 3, 1000}) {
        EXPECT_EQ(list.Item(position), nullptr) << position;
    }
    EXPECT_EQ(list.Item("never filed"), nullptr);
    EXPECT_EQ(list.Item(""), nullptr); // an item added without a key has none
    EXPECT_NE(list.Item(1), nullptr);
}

TEST(AnalyshCollection, SameRecordThroughPositionAndKey) {
    AnalyshCollection list;
    list.Add();
    auto added = list.Add("ΣΥΡΤΑΡΙ root1");
    ASSERT_EQ(list.Item(2), added);
    // Keys ignore letter case, Greek and Latin alike; accents still count.
    EXPECT_EQ(list.Item("συρταρι ROOT1"), added);
    EXPECT_EQ(list.Item("ΣυρταρΙ Root1"), added);
    EXPECT_EQ(list.Item("συρτάρι root1"), nullptr);
    // A change made through one way is seen through the other.
    list.Item(2)->fun_noofitems = 7;
    list.Item(2)->descr = "Μεντεσές";
    EXPECT_EQ(list.Item("ΣΥΡΤΑΡΙ ROOT1")->fun_noofitems, 7);
    EXPECT_EQ(added->descr, "Μεντεσές");
}

TEST(AnalyshCollection, DuplicateKeyRefused) {
    AnalyshCollection list;
    auto first = list.Add("Κλειδί");
    EXPECT_THROW(list.Add("ΚΛΕΙΔΊ"), std::invalid_argument);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item("κλειδί"), first);
    // Empty keys never clash.
    list.Add();
    list.Add("");
    EXPECT_EQ(list.Count(), 3);
}

TEST(AnalyshCollection, RemovalRenumbers) {
    AnalyshCollection list;
    std::vector<std::shared_ptr<AnalyshClass>> added;
    for (int i = 1; i <= 5; ++i) {
        added.push_back(list.Add(i == 4 ? "four" : ""));
        added.back()->RECID = i;
    }
    list.Remove(2);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(2), added[2]); // the item that stood at 3 now stands at 2
    EXPECT_EQ(list.Item("FOUR"), added[3]);
    list.Remove("Four");
    EXPECT_EQ(list.Item("four"), nullptr);
    EXPECT_EQ(list.Item(3), added[4]);
    // The walk sees the new positions; a removed record lives on while held.
    std::vector<int> walked(static_cast<std::size_t>(list.Count()));
    std::transform(list.begin(), list.end(), walked.begin(),
                   [](const std::shared_ptr<AnalyshClass>& item) { return item->RECID; });
    EXPECT_EQ(walked, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(added[1]->RECID, 2);
    // The key of a removed item can be filed again.
    list.Add("four");
    EXPECT_EQ(list.Item(4)->RECID, 0);
}

TEST(AnalyshCollection, RemovalOfNothingFails) {
    AnalyshCollection list;
    list.Add("a");
    EXPECT_THROW(list.Remove(0), std::out_of_range);
    EXPECT_THROW(list.Remove(2), std::out_of_range);
    EXPECT_THROW(list.Remove("b"), std::out_of_range);
    EXPECT_THROW(list.Remove(""), std::out_of_range);
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
