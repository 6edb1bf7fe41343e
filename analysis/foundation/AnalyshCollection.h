#pragma once
// An ordered collection of analysis lines: 1-based dense positions, and for lines filed under a
// key also that key, compared without regard to letter case (Greek included). The collection
// shares its records: Item hands out the stored record itself.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AnalyshClass.h"

class AnalyshCollection {
public:
    using Items = std::vector<std::shared_ptr<AnalyshClass>>;

    // Appends a new blank record at position Count() + 1 and returns it. A non-empty key files
    // it under that key too; a key already filed throws std::invalid_argument and adds nothing.
    std::shared_ptr<AnalyshClass> Add(std::string_view skey = {});

    // The stored record at a 1-based position, or under a key; nullptr when there is none.
    std::shared_ptr<AnalyshClass> Item(std::int32_t position) const;
    std::shared_ptr<AnalyshClass> Item(std::string_view skey) const;

    std::int32_t Count() const;

    // Takes an item out; every later item moves one position down. A position or key that holds
    // nothing throws std::out_of_range.
    void Remove(std::int32_t position);
    void Remove(std::string_view skey);

    // Walks the items in position order (NewEnum).
    Items::const_iterator begin() const { return items_.begin(); }
    Items::const_iterator end() const { return items_.end(); }

private:
    Items items_;
    std::vector<std::string> foldedKeys_; // beside items_; empty for an item without a key
    std::unordered_map<std::string, std::shared_ptr<AnalyshClass>> byKey_;
};
