#include "AnalyshCollection.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/Utf8.h"

std::shared_ptr<AnalyshClass> AnalyshCollection::Add(std::string_view skey) {
    std::string folded = FoldCase(skey);
    if (!folded.empty() && byKey_.count(folded) != 0) {
        throw std::invalid_argument("AnalyshCollection: key already filed: " + std::string(skey));
    }
    auto record = std::make_shared<AnalyshClass>();
    items_.push_back(record);
    foldedKeys_.push_back(folded);
    if (!folded.empty()) {
        byKey_.emplace(std::move(folded), record);
    }
    return record;
}

std::shared_ptr<AnalyshClass> AnalyshCollection::Item(std::int32_t position) const {
    if (position < 1 || position > Count()) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(position - 1)];
}

std::shared_ptr<AnalyshClass> AnalyshCollection::Item(std::string_view skey) const {
    if (skey.empty()) {
        return nullptr;
    }
    auto found = byKey_.find(FoldCase(skey));
    return found == byKey_.end() ? nullptr : found->second;
}

std::int32_t AnalyshCollection::Count() const {
    return static_cast<std::int32_t>(items_.size());
}

void AnalyshCollection::Remove(std::int32_t position) {
    if (position < 1 || position > Count()) {
        throw std::out_of_range("AnalyshCollection: no item at position " +
                                std::to_string(position));
    }
    auto index = static_cast<std::size_t>(position - 1);
    if (!foldedKeys_[index].empty()) {
        byKey_.erase(foldedKeys_[index]);
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    foldedKeys_.erase(foldedKeys_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AnalyshCollection::Remove(std::string_view skey) {
    std::string folded = FoldCase(skey);
    auto found = std::find(foldedKeys_.begin(), foldedKeys_.end(), folded);
    if (folded.empty() || found == foldedKeys_.end()) {
        throw std::out_of_range("AnalyshCollection: no item under key " + std::string(skey));
    }
    Remove(static_cast<std::int32_t>(found - foldedKeys_.begin()) + 1);
}
