/*
 * Keeps formula variables in three structures that move together: entries_ holds the entries in
 * adding order, keys_ holds each entry's folded key at the same position ("" when it has none),
 * and byKey_ maps only the non-empty folded keys to the same shared entries. Add and both Remove
 * overloads update all three, so a position found in keys_ is also the entry's position in
 * entries_.
 */
#include "analysis/foundation/FunVar.h"

#include "platform/text/Utf8.h"

namespace analysis {

using morvi::FoldCase;

FunVar::Entry FunVar::Add(const std::string& VarValue, const std::string& VVar, int VType,
                          const std::string& sKey) {
    std::string folded = FoldCase(sKey);
    // An empty key is never checked for duplicates, so any number of keyless entries can be added;
    // a key already present adds nothing.
    if (!folded.empty() && byKey_.count(folded) != 0)
        return nullptr;
    auto entry = std::make_shared<FunVarAttr>();
    entry->VVar = VVar;
    entry->VType = VType;
    entry->VarValue = VarValue;
    entries_.push_back(entry);
    // Pushed even for an empty key, which keeps keys_ aligned with entries_ for Remove(long).
    keys_.push_back(folded);
    if (!folded.empty())
        byKey_.emplace(folded, entry);
    return entry;
}

FunVar::Entry FunVar::Item(long index) const {
    // Position 1 is entries_[0]; 0, negatives and positions past Count() give nullptr.
    if (index < 1 || index > Count())
        return nullptr;
    return entries_[static_cast<std::size_t>(index - 1)];
}

FunVar::Entry FunVar::Item(std::string_view key) const {
    if (key.empty())
        return nullptr;
    // Keys are stored folded, and a folded text folds to itself: a key given as stored (as
    // formulas name their variables) is found without folding it.
    auto found = byKey_.find(std::string(key));
    if (found == byKey_.end())
        found = byKey_.find(FoldCase(key));
    return found == byKey_.end() ? nullptr : found->second;
}

bool FunVar::Remove(long index) {
    if (index < 1 || index > Count())
        return false;
    auto position = static_cast<std::size_t>(index - 1);
    // Only keyed entries are in byKey_. With three entries, removing position 2 moves the third
    // entry to position 2.
    if (!keys_[position].empty())
        byKey_.erase(keys_[position]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

bool FunVar::Remove(std::string_view key) {
    std::string folded = FoldCase(key);
    if (folded.empty())
        return false;
    // Walks keys_ rather than byKey_ because the position is needed; Add refuses duplicate keys,
    // so the first match is the only one.
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        if (keys_[k] == folded)
            return Remove(static_cast<long>(k + 1));
    }
    return false;
}

} // namespace analysis
