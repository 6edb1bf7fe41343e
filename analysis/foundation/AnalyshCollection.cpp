/*
 * Holds the lines in items_ by slot, with one run of empty slots (the gap) that Remove moves to
 * where it removes. Beside each slot, foldedKeys_ holds the line's folded key as a shared string,
 * and byKey_ maps views of those strings to the records, so each key's characters live once.
 * Positional calls go through Slot; walking and removal by key first close the gap.
 */
#include "analysis/foundation/AnalyshCollection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/text/Utf8.h"

namespace analysis {

using morvi::FoldCase;

// Walks by position, not slot, so the copy starts without a gap; records and key strings are
// shared, not duplicated.
AnalyshCollection::AnalyshCollection(const AnalyshCollection& other) {
    for (std::int32_t position = 1; position <= other.Count(); ++position) {
        const std::size_t slot = other.Slot(static_cast<std::size_t>(position - 1));
        AddShared(other.items_[slot], other.foldedKeys_[slot]);
    }
}

// Builds the copy first, so a throw while copying leaves this collection unchanged.
AnalyshCollection& AnalyshCollection::operator=(const AnalyshCollection& other) {
    if (this != &other) {
        *this = AnalyshCollection(other);
    }
    return *this;
}

std::shared_ptr<AnalyshClass> AnalyshCollection::Add(std::string_view skey) {
    auto record = std::make_shared<AnalyshClass>();
    AddShared(record, skey);
    return record;
}

void AnalyshCollection::AddShared(std::shared_ptr<AnalyshClass> record, std::string_view skey) {
    std::string folded = FoldCase(skey);
    if (folded.empty()) {
        AddShared(std::move(record), std::shared_ptr<const std::string>());
        return;
    }
    if (byKey_.count(folded) != 0) {
        throw std::invalid_argument("AnalyshCollection: key already filed: " + std::string(skey));
    }
    AddShared(std::move(record), std::make_shared<const std::string>(std::move(folded)));
}

void AnalyshCollection::AddShared(std::shared_ptr<AnalyshClass> record,
                                  std::shared_ptr<const std::string> foldedKey) {
    // byKey_ keeps a view into *foldedKey, valid while foldedKeys_ holds the string; an empty one
    // is dropped so FoldedKey answers nullptr. A duplicate throws before push_back, so nothing is
    // added.
    if (foldedKey && !foldedKey->empty()) {
        if (!byKey_.emplace(*foldedKey, record).second) {
            throw std::invalid_argument("AnalyshCollection: key already filed: " + *foldedKey);
        }
    } else {
        foldedKey.reset();
    }
    // Appending works with a gap open: with 10 slots and a gap of 2 at index 3, Count is 8, the
    // record lands in slot 10, and Slot(8) = 8 + 2 = 10.
    items_.push_back(std::move(record));
    foldedKeys_.push_back(std::move(foldedKey));
}

void AnalyshCollection::Replace(std::int32_t position, std::shared_ptr<AnalyshClass> record) {
    if (position < 1 || position > Count()) {
        throw std::out_of_range("AnalyshCollection: no item at position " +
                                std::to_string(position));
    }
    const std::size_t slot = Slot(static_cast<std::size_t>(position - 1));
    if (foldedKeys_[slot] != nullptr) {
        // The key's entry is repointed so that lookups by key and by position answer the same
        // record.
        byKey_.find(*foldedKeys_[slot])->second = record;
    }
    items_[slot] = std::move(record);
}

std::shared_ptr<AnalyshClass> AnalyshCollection::Item(std::int32_t position) const {
    if (position < 1 || position > Count()) {
        return nullptr;
    }
    return items_[Slot(static_cast<std::size_t>(position - 1))];
}

std::shared_ptr<AnalyshClass> AnalyshCollection::Item(std::string_view skey) const {
    if (skey.empty()) {
        return nullptr;
    }
    auto found = byKey_.find(FoldCase(skey));
    return found == byKey_.end() ? nullptr : found->second;
}

std::shared_ptr<const std::string> AnalyshCollection::FoldedKey(std::int32_t position) const {
    if (position < 1 || position > Count()) {
        return nullptr;
    }
    return foldedKeys_[Slot(static_cast<std::size_t>(position - 1))];
}

std::int32_t AnalyshCollection::Count() const {
    return static_cast<std::int32_t>(items_.size() - gapSize_);
}

// Only the items between the old and new gap start cross the gap, so removals walking through the
// list move few items. Example: a gap of 2 at index 5 moved to 2 shifts slots 2 to 4 into 4 to 6.
// Moved-from pointers are null, so the gap stays empty.
void AnalyshCollection::MoveGap(std::size_t index) const {
    if (gapSize_ == 0) {
        gapStart_ = index;
        return;
    }
    const auto at = [](auto& slots, std::size_t slot) {
        return slots.begin() + static_cast<std::ptrdiff_t>(slot);
    };
    if (index < gapStart_) {
        std::move_backward(at(items_, index), at(items_, gapStart_),
                           at(items_, gapStart_ + gapSize_));
        std::move_backward(at(foldedKeys_, index), at(foldedKeys_, gapStart_),
                           at(foldedKeys_, gapStart_ + gapSize_));
    } else if (index > gapStart_) {
        std::move(at(items_, gapStart_ + gapSize_), at(items_, index + gapSize_),
                  at(items_, gapStart_));
        std::move(at(foldedKeys_, gapStart_ + gapSize_), at(foldedKeys_, index + gapSize_),
                  at(foldedKeys_, gapStart_));
    }
    gapStart_ = index;
}

void AnalyshCollection::CloseGap() const {
    if (gapSize_ == 0) {
        return;
    }
    const auto count = static_cast<std::size_t>(Count());
    MoveGap(count);
    items_.resize(count);
    foldedKeys_.resize(count);
    gapSize_ = 0;
}

void AnalyshCollection::Remove(std::int32_t position) {
    if (position < 1 || position > Count()) {
        throw std::out_of_range("AnalyshCollection: no item at position " +
                                std::to_string(position));
    }
    // After the move the removed item sits just past the gap; clearing it and growing the gap by
    // one takes it out.
    MoveGap(static_cast<std::size_t>(position - 1));
    const std::size_t slot = gapStart_ + gapSize_;
    // Erased before the string is released, because the map's key is a view into it.
    if (foldedKeys_[slot] != nullptr) {
        byKey_.erase(byKey_.find(*foldedKeys_[slot]));
    }
    items_[slot].reset();
    foldedKeys_[slot].reset();
    ++gapSize_;
    // A gap larger than the items is given back, so the slots never exceed twice the items.
    if (gapSize_ > items_.size() / 2 + 64) {
        CloseGap();
    }
}

void AnalyshCollection::Remove(std::string_view skey) {
    auto filed = skey.empty() ? byKey_.end() : byKey_.find(FoldCase(skey));
    CloseGap();
    // Matches by address, because a filed key's view points into its item's one shared string. The
    // gap is closed first so that the vector index plus one is the position.
    const auto sameKey = [&filed](const std::shared_ptr<const std::string>& key) {
        return key && key->data() == filed->first.data();
    };
    auto found = filed == byKey_.end()
                     ? foldedKeys_.end()
                     : std::find_if(foldedKeys_.begin(), foldedKeys_.end(), sameKey);
    if (found == foldedKeys_.end()) {
        throw std::out_of_range("AnalyshCollection: no item under key " + std::string(skey));
    }
    Remove(static_cast<std::int32_t>(found - foldedKeys_.begin()) + 1);
}

AnalyshCollection::Items::const_iterator AnalyshCollection::begin() const {
    // A closed gap leaves items_ contiguous in position order; the next Remove can open it again.
    CloseGap();
    return items_.begin();
}

AnalyshCollection::Items::const_iterator AnalyshCollection::end() const {
    CloseGap();
    return items_.end();
}

} // namespace analysis
