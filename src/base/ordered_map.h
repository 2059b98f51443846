#pragma once

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/list.h"

namespace lantern {

/// A dictionary that enumerates in insertion order; a replaced key keeps its place.
///
/// Like `List` it is a handle: a copy names the same entries, and `Clone` makes another dictionary. Adding or
/// removing a key ends the life of iterators and of references to values. Removing takes linear time.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    // Declaring these makes a move copy the handle, so a dictionary that was moved from is still one.
    OrderedMap(const OrderedMap&) = default;
    OrderedMap& operator=(const OrderedMap&) = default;

    OrderedMap Clone() const {
        OrderedMap clone;
        *clone.store_ = *store_;
        return clone;
    }

    int Count() const { return static_cast<int>(size()); }
    bool Contains(const K& key) const { return store_->places.contains(key); }

    V* Find(const K& key) { return Lookup(key); }
    const V* Find(const K& key) const { return Lookup(key); }
    /// Throws for a missing key.
    V& At(const K& key) { return Existing(key); }
    const V& At(const K& key) const { return Existing(key); }
    /// A copy of the value, or `fallback` for a missing key.
    V ValueOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Makes room for `count` keys in all.
    void Reserve(size_t count) {
        store_->entries.reserve(count);
        store_->places.reserve(count);
    }
    /// Adds the key or replaces its value.
    V& Set(K key, V value) {
        const auto [place, added] = store_->places.try_emplace(key, size());
        if (added) return store_->entries.emplace_back(std::move(key), std::move(value)).second;
        return store_->entries[place->second].second = std::move(value);
    }
    /// Throws for a key that is there already.
    V& Add(K key, V value) {
        if (Contains(key)) throw Error("the key {} is in the dictionary already", Shown(key));
        return Set(std::move(key), std::move(value));
    }
    /// The key's value, which starts as a default one.
    V& FindOrAdd(const K& key) {
        V* value = Find(key);
        return value ? *value : Set(key, V{});
    }
    /// Answers whether the key was there.
    bool Remove(const K& key) {
        const auto found = store_->places.find(key);
        if (found == store_->places.end()) return false;
        const size_t removed = found->second;
        store_->places.erase(found);
        for (auto& [other, place] : store_->places) place -= place > removed;
        // The value dies last, since its destructor may come back to this dictionary.
        [[maybe_unused]] const V value = std::move(store_->entries[removed].second);
        store_->entries.erase(begin() + removed);
        return true;
    }
    void Clear() { std::exchange(*store_, {}); }

    List<K> Keys() const {
        List<K> keys;
        for (const auto& entry : *this) keys.Add(entry.first);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        for (const auto& entry : *this) values.Add(entry.second);
        return values;
    }
    /// Equal for all handles of one dictionary.
    const void* Identity() const { return store_.get(); }

    size_t size() const { return store_->entries.size(); }
    bool empty() const { return store_->entries.empty(); }
    iterator begin() { return store_->entries.begin(); }
    iterator end() { return store_->entries.end(); }
    const_iterator begin() const { return store_->entries.cbegin(); }
    const_iterator end() const { return store_->entries.cend(); }

private:
    struct Store {
        std::vector<value_type> entries;
        std::unordered_map<K, size_t> places;
    };

    V* Lookup(const K& key) const {
        const auto found = store_->places.find(key);
        return found == store_->places.end() ? nullptr : &store_->entries[found->second].second;
    }
    V& Existing(const K& key) const {
        if (V* value = Lookup(key)) return *value;
        throw Error("the key {} is not in the dictionary", Shown(key));
    }
    static std::string Shown(const K& key) {
        if constexpr (std::is_enum_v<K>) {
            return fmt::to_string(static_cast<int64_t>(key));
        } else if constexpr (std::is_arithmetic_v<K> || std::is_same_v<K, std::string>) {
            return fmt::to_string(key);
        } else {
            return "given";
        }
    }

    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

}  // namespace lantern
