#include "analysis/foundation/AnalyshCollection.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using analysis::AnalyshClass;
using analysis::AnalyshCollection;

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

// Removals and appends in the order an analysis run makes them (and in any other order) keep
// every position and key where a plain list would have them.
TEST(AnalyshCollection, RemovalsAndAppendsAnywhereKeepOrder) {
    AnalyshCollection list;
    std::vector<std::int32_t> model; // RECID of each position
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 8) % bound;
    };
    for (std::int32_t id = 1; id <= 3000; ++id) {
        const bool keyed = id % 7 == 0;
        list.Add(keyed ? "Κ" + std::to_string(id) : std::string())->RECID = id;
        model.push_back(id);
        if (id % 3 == 0 && !model.empty()) {
            // Mostly near the previous removal, as the run removes; sometimes anywhere.
            const auto index = id % 30 == 0 ? next(static_cast<std::uint32_t>(model.size()))
                                            : model.size() * 2 / 3;
            list.Remove(static_cast<std::int32_t>(index) + 1);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
        }
        if (id % 500 == 0) {
            ASSERT_EQ(list.Count(), static_cast<std::int32_t>(model.size()));
            for (std::size_t i = 0; i < model.size(); ++i)
                ASSERT_EQ(list.Item(static_cast<std::int32_t>(i) + 1)->RECID, model[i]) << i;
        }
    }
    for (std::int32_t id : model) {
        if (id % 7 == 0) {
            EXPECT_EQ(list.Item("κ" + std::to_string(id))->RECID, id);
        }
    }
    std::vector<std::int32_t> walked;
    for (const auto& item : list)
        walked.push_back(item->RECID);
    EXPECT_EQ(walked, model);
    const std::int32_t keyed =
        *std::find_if(model.begin(), model.end(), [](std::int32_t id) { return id % 7 == 0; });
    list.Remove("Κ" + std::to_string(keyed));
    EXPECT_EQ(list.Item("Κ" + std::to_string(keyed)), nullptr);
    EXPECT_EQ(list.Count(), static_cast<std::int32_t>(model.size()) - 1);
}

} // namespace
