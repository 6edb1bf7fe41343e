/*
 * Tests FunVar, an ordered store of entries whose keys are compared without regard to letter case.
 * Add returns the new entry, or nullptr for a key already present, and leaves the old entry as it
 * was. Item finds an entry by 1-based position or by key and hands out that same entry, so an edit
 * made through one lookup shows through every other. Remove takes an entry out by position or key
 * and renumbers the entries after it.
 */
#include "analysis/foundation/FunVar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using analysis::FunVar;

namespace {

// Collects each entry's VarValue in iteration order, which is the order of adding.
std::vector<std::string> Names(const FunVar& store) {
    std::vector<std::string> names;
    std::transform(store.begin(), store.end(), std::back_inserter(names),
                   [](const FunVar::Entry& entry) { return entry->VarValue; });
    return names;
}

TEST(FunVar, AddKeepsFieldsAndOrder) {
    FunVar store;
    FunVar::Entry first = store.Add("ΜΗΚΟΣ", "60", 0, "ΜΗΚΟΣ");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->VarValue, "ΜΗΚΟΣ");
    EXPECT_EQ(first->VVar, "60");
    EXPECT_EQ(first->VType, 0);
    store.Add("SVORD", "1011", 3, "SV7/1");
    // An empty key is accepted, though Remove("") still returns false while such an entry is
    // present.
    store.Add("ΧΩΡΙΣ", "1", 0, ""); // without a key
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(Names(store), (std::vector<std::string>{"ΜΗΚΟΣ", "SVORD", "ΧΩΡΙΣ"}));
    // The same entry through position and key, handed out itself.
    EXPECT_EQ(store.Item(1), first);
    EXPECT_EQ(store.Item("ΜΗΚΟΣ"), first);
    store.Item("μηκοσ")->VVar = "61";
    EXPECT_EQ(first->VVar, "61");
}

TEST(FunVar, KeysIgnoreLetterCaseAndRefuseDuplicates) {
    FunVar store;
    store.Add("ΠΑΧΟΣ", "1.8", 3, "ΠΑΧΟΣ");
    for (const char* key : {"ΠΑΧΟΣ", "παχος", "παχοσ", "ΠαΧοΣ"})
        EXPECT_NE(store.Item(key), nullptr) << key;
    EXPECT_EQ(store.Add("x", "2", 0, "παχος"), nullptr);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.Item("ΠΑΧΟΣ")->VVar, "1.8");
    // Letter-case folding keeps accents, so "πάχος" is a new key.
    EXPECT_NE(store.Add("x", "2", 0, "πάχος"), nullptr); // an accent makes another key
    store.Add("Abc", "1", 0, "Key");
    EXPECT_EQ(store.Add("other", "2", 0, "KEY"), nullptr);
    EXPECT_EQ(store.Count(), 3);
}

TEST(FunVar, AbsentPositionOrKeyGivesNone) {
    FunVar store;
    EXPECT_EQ(store.Item(1), nullptr);
    store.Add("Α", "1", 0, "Α");
    // Positions run from 1 to Count(); 0, negatives and higher give nullptr.
    for (long position : {0L, -1L, 2L, 100L})
        EXPECT_EQ(store.Item(position), nullptr) << position;
    EXPECT_EQ(store.Item("Β"), nullptr);
    EXPECT_EQ(store.Item(""), nullptr);
}

TEST(FunVar, RemoveRenumbersAndFreesTheKey) {
    FunVar store;
    store.Add("Α", "1", 0, "Α");
    store.Add("Β", "2", 0, "Β");
    store.Add("Γ", "3", 0, "");
    // After the second entry goes, Γ moves to position 2, and the freed key Β can be added again,
    // at the end.
    EXPECT_TRUE(store.Remove("β"));
    EXPECT_EQ(Names(store), (std::vector<std::string>{"Α", "Γ"}));
    EXPECT_EQ(store.Item(2)->VarValue, "Γ");
    EXPECT_EQ(store.Item("Β"), nullptr);
    EXPECT_NE(store.Add("Β", "4", 0, "Β"), nullptr);
    EXPECT_TRUE(store.Remove(1));
    EXPECT_EQ(Names(store), (std::vector<std::string>{"Γ", "Β"}));
    EXPECT_EQ(store.Item("Α"), nullptr);
    EXPECT_FALSE(store.Remove(5));
    EXPECT_FALSE(store.Remove("Α"));
    EXPECT_FALSE(store.Remove(""));
    EXPECT_EQ(store.Count(), 2);
}

} // namespace
