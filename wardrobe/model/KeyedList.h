#pragma once
// An ordered list of items, each filed under a key text (unique within the list) or under none.
// Positions count from 1. Items keep their address while they are in the list, so a reference
// taken from Item stays good when other items are added. Copying a list copies its items.
//
// Lookups that name no item, and a key already in use, throw (std::out_of_range,
// std::invalid_argument); a refused Add adds nothing.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wardrobe {

template <typename T> class KeyedList {
public:
    KeyedList() = default;
    KeyedList(const KeyedList& other) { CopyFrom(other); }
    KeyedList& operator=(const KeyedList& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    KeyedList(KeyedList&&) noexcept = default;
    KeyedList& operator=(KeyedList&&) noexcept = default;
    ~KeyedList() = default;

    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }

    T& Item(std::int32_t position) { return *entries_.at(Index(position)).item; }
    const T& Item(std::int32_t position) const { return *entries_.at(Index(position)).item; }
    T& Item(std::string_view key) { return *Filed(key); }
    const T& Item(std::string_view key) const { return *Filed(key); }

    bool Contains(std::string_view key) const { return keys_.count(std::string(key)) != 0; }

    // The 1-based position of the item filed under `key`; throws when no item has it.
    std::int32_t PositionOf(std::string_view key) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].key.empty() && entries_[i].key == key) {
                return static_cast<std::int32_t>(i + 1);
            }
        }
        throw std::out_of_range("no item has the key \"" + std::string(key) + "\"");
    }

    // The key an item is filed under ("" for none).
    const std::string& KeyAt(std::int32_t position) const {
        return entries_.at(Index(position)).key;
    }

    void Remove(std::int32_t position) {
        const std::size_t index = Index(position);
        keys_.erase(entries_[index].key);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Remove(std::string_view key) { Remove(PositionOf(key)); }

    void Clear() {
        entries_.clear();
        keys_.clear();
    }

    bool operator==(const KeyedList& other) const {
        if (Count() != other.Count()) {
            return false;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].key != other.entries_[i].key ||
                !(*entries_[i].item == *other.entries_[i].item)) {
                return false;
            }
        }
        return true;
    }

    // Walks the items in list order.
    template <typename Item, typename EntryIt> class Iterator {
    public:
        explicit Iterator(EntryIt it) : it_(it) {}
        Item& operator*() const { return *it_->item; }
        Item* operator->() const { return it_->item.get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return it_ != other.it_; }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }

    private:
        EntryIt it_;
    };
    struct Entry {
        std::string key;
        std::unique_ptr<T> item;
    };
    using iterator = Iterator<T, typename std::vector<Entry>::iterator>;
    using const_iterator = Iterator<const T, typename std::vector<Entry>::const_iterator>;
    iterator begin() { return iterator(entries_.begin()); }
    iterator end() { return iterator(entries_.end()); }
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

protected:
    // Files the item at the end under `key` ("" files it without a key).
    T& Append(std::string key, std::unique_ptr<T> item) {
        if (!key.empty() && Contains(key)) {
            throw std::invalid_argument("the key \"" + key + "\" is already in use");
        }
        entries_.push_back(Entry{key, std::move(item)});
        T* added = entries_.back().item.get();
        if (!key.empty()) {
            keys_.insert({std::move(key), added});
        }
        return *added;
    }

private:
    std::size_t Index(std::int32_t position) const {
        if (position < 1 || position > Count()) {
            throw std::out_of_range("no item at position " + std::to_string(position) + " of " +
                                    std::to_string(Count()));
        }
        return static_cast<std::size_t>(position - 1);
    }
    T* Filed(std::string_view key) const {
        auto found = keys_.find(std::string(key));
        if (found == keys_.end()) {
            throw std::out_of_range("no item has the key \"" + std::string(key) + "\"");
        }
        return found->second;
    }
    void CopyFrom(const KeyedList& other) {
        for (const Entry& entry : other.entries_) {
            Append(entry.key, std::make_unique<T>(*entry.item));
        }
    }

    std::vector<Entry> entries_;
    std::unordered_map<std::string, T*> keys_; // the item filed under each key in use
};

} // namespace wardrobe
