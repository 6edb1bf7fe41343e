#pragma once
// The formula variable store: a keyed collection of FunVarAttr entries in the order they were
// added. Keys are texts compared without regard to letter case (Greek included). Positions are
// 1-based and dense. A lookup of an absent position or key gives nullptr.
#include "analysis/foundation/FunVarAttr.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace analysis {

class FunVar {
public:
    using Entry = std::shared_ptr<FunVarAttr>;

    // Makes an entry with the three fields and adds it under sKey, or without a key when sKey
    // is empty. A key already present is refused: nothing is added and the result is nullptr.
    Entry Add(const std::string& VarValue, const std::string& VVar, int VType,
              const std::string& sKey);

    // The entry at a 1-based position, or under a key; nullptr when there is none.
    Entry Item(long index) const;
    Entry Item(std::string_view key) const;

    long Count() const { return static_cast<long>(entries_.size()); }

    // Removes one entry; false when there is none at that position or under that key.
    bool Remove(long index);
    bool Remove(std::string_view key);

    // The entries in the order they were added.
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::vector<std::string> keys_; // folded key of each entry, "" when it has none
    std::unordered_map<std::string, Entry> byKey_;
};

} // namespace analysis
