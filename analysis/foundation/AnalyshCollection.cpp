#include "analysis/foundation/AnalyshCollection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/text/Utf8.h"

namespace analysis {

using morvi::FoldCase;

AnalyshCollection::AnalyshCollection(const AnalyshCollection& other) {
    for (std::int32_t position = 1; position <= other.Count(); ++position) {
        const std::string* key =
            other.foldedKeys_[other.Slot(static_cast<std::size_t>(position - 1))];
        AddShared(other.Item(position), key ? std::string_view(*key) : std::string_view());
    }
}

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
    if (!folded.empty() && byKey_.count(folded) != 0) {
        throw std::invalid_argument("AnalyshCollection: key already filed: " + std::string(skey));
    }
    items_.push_back(record);
    if (folded.empty()) {
        foldedKeys_.push_back(nullptr);
    } else {
        foldedKeys_.push_back(&byKey_.emplace(std::move(folded), std::move(record)).first->first);
    }
}

void AnalyshCollection::Replace(std::int32_t position, std::shared_ptr<AnalyshClass> record) {
    if (position < 1 || position > Count()) {
        throw std::out_of_range("AnalyshCollection: no item at position " +
                                std::to_string(position));
    }
    const std::size_t slot = Slot(static_cast<std::size_t>(position - 1));
    if (foldedKeys_[slot] != nullptr) {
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

std::int32_t AnalyshCollection::Count() const {
    return static_cast<std::int32_t>(items_.size() - gapSize_);
}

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
    MoveGap(static_cast<std::size_t>(position - 1));
    const std::size_t slot = gapStart_ + gapSize_;
    if (foldedKeys_[slot] != nullptr) {
        byKey_.erase(byKey_.find(*foldedKeys_[slot]));
    }
    items_[slot].reset();
    foldedKeys_[slot] = nullptr;
    ++gapSize_;
    // A gap larger than the items is given back, so the slots never exceed twice the items.
    if (gapSize_ > items_.size() / 2 + 64) {
        CloseGap();
    }
}

void AnalyshCollection::Remove(std::string_view skey) {
    auto filed = skey.empty() ? byKey_.end() : byKey_.find(FoldCase(skey));
    CloseGap();
    auto found = filed == byKey_.end()
                     ? foldedKeys_.end()
                     : std::find(foldedKeys_.begin(), foldedKeys_.end(), &filed->first);
    if (found == foldedKeys_.end()) {
        throw std::out_of_range("AnalyshCollection: no item under key " + std::string(skey));
    }
    Remove(static_cast<std::int32_t>(found - foldedKeys_.begin()) + 1);
}

AnalyshCollection::Items::const_iterator AnalyshCollection::begin() const {
    CloseGap();
    return items_.begin();
}

AnalyshCollection::Items::const_iterator AnalyshCollection::end() const {
    CloseGap();
    return items_.end();
}

} // namespace analysis
