#pragma once
// An ordered collection of analysis lines: 1-based dense positions, and for lines filed under a
// key also that key, compared without regard to letter case (Greek included). The collection
// shares its records: Item hands out the stored record itself.
//
// Removals cost little when they follow one another through the list, as the analysis run
// removes the item it is processing: the removed positions form one gap that moves to the
// position removed next, and the positions around it are counted past it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/foundation/AnalyshClass.h"

namespace analysis {

class AnalyshCollection {
public:
    using Items = std::vector<std::shared_ptr<AnalyshClass>>;

    AnalyshCollection() = default;
    // A copy holds the same records, filed under the same keys.
    AnalyshCollection(const AnalyshCollection& other);
    AnalyshCollection& operator=(const AnalyshCollection& other);
    AnalyshCollection(AnalyshCollection&&) noexcept = default;
    AnalyshCollection& operator=(AnalyshCollection&&) noexcept = default;
    ~AnalyshCollection() = default;

    // Appends a new blank record at position Count() + 1 and returns it. A non-empty key files
    // it under that key too; a key already filed throws std::invalid_argument and adds nothing.
    std::shared_ptr<AnalyshClass> Add(std::string_view skey = {});
    // Appends a record that is held elsewhere too (shared, not copied), filed as Add files one.
    void AddShared(std::shared_ptr<AnalyshClass> record, std::string_view skey = {});
    // The same, filed under the folded key as another collection holds it (shared, not folded
    // again); nullptr files it under no key.
    void AddShared(std::shared_ptr<AnalyshClass> record,
                   std::shared_ptr<const std::string> foldedKey);
    // Puts another record at a position in place of the one there, under the same key; a
    // position that holds nothing throws std::out_of_range.
    void Replace(std::int32_t position, std::shared_ptr<AnalyshClass> record);

    // The stored record at a 1-based position, or under a key; nullptr when there is none.
    std::shared_ptr<AnalyshClass> Item(std::int32_t position) const;
    std::shared_ptr<AnalyshClass> Item(std::string_view skey) const;

    std::int32_t Count() const;
    // The folded key the item at a 1-based position is filed under; nullptr when it has none.
    std::shared_ptr<const std::string> FoldedKey(std::int32_t position) const;

    // Takes an item out; every later item moves one position down. A position or key that holds
    // nothing throws std::out_of_range.
    void Remove(std::int32_t position);
    void Remove(std::string_view skey);

    // Walks the items in position order (NewEnum). The walk is valid until the next Add or
    // Remove.
    Items::const_iterator begin() const;
    Items::const_iterator end() const;

private:
    // The slot of a 0-based position.
    std::size_t Slot(std::size_t index) const {
        return index < gapStart_ ? index : index + gapSize_;
    }
    // Moves the gap so that it starts at the 0-based position.
    void MoveGap(std::size_t index) const;
    // Moves the gap to the end and drops it.
    void CloseGap() const;

    // The items by slot; the slots from gapStart_ on, gapSize_ of them, hold nothing.
    mutable Items items_;
    // Beside items_: the item's folded key, which byKey_ views (each key is kept once, and
    // shared with the copies of the collection), nullptr for an item without a key.
    mutable std::vector<std::shared_ptr<const std::string>> foldedKeys_;
    mutable std::size_t gapStart_ = 0;
    mutable std::size_t gapSize_ = 0;
    std::unordered_map<std::string_view, std::shared_ptr<AnalyshClass>> byKey_;
};

} // namespace analysis
