#pragma once

#include <optional>
#include <utility>

#include "base/list.h"
#include "base/ordered_map.h"
#include "base/sort.h"

namespace lantern {

/// Lists of items by key. Keys keep the order in which they were first added.
template <class K, class T>
class MapList {
public:
    void Add(const K& key, T item) { listDict_.FindOrAdd(key).Add(std::move(item)); }

    template <class Compare>
    void Sort(Compare compare) {
        for (auto& [key, list] : listDict_) lantern::Sort(list, compare);
    }

    /// The stored list itself.
    std::optional<List<T>> Get(const K& key) const {
        const List<T>* list = listDict_.Find(key);
        return list ? std::optional(*list) : std::nullopt;
    }
    /// The stored list, or a new empty one that is not stored.
    List<T> SafeGet(const K& key) const { return listDict_.ValueOr(key); }
    std::optional<T> Get(const K& key, int index) const {
        const List<T>* list = listDict_.Find(key);
        return list && list->HasIndex(index) ? std::optional((*list)[index]) : std::nullopt;
    }
    List<K> GetKList() const { return listDict_.Keys(); }

private:
    OrderedMap<K, List<T>> listDict_;
};

}  // namespace lantern
