#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <iterator>
#include <numeric>
#include <vector>

namespace lantern {

/// The positions 0 to `count` - 1 in sorted order, by a merge sort that trusts nothing `goesAfter` says.
std::vector<size_t> SortedPositions(size_t count, const std::function<bool(size_t, size_t)>& goesAfter);

/// Sorts in place and stably. `compare(a, b)` answers an int or an ordering: above 0 puts `a` after `b`.
/// An inconsistent comparison gives some order of the same items; one that throws leaves them as they were.
template <class Sequence, class Compare = std::compare_three_way>
void Sort(Sequence&& sequence, Compare compare = {}) {
    std::vector items(std::begin(sequence), std::end(sequence));
    // NOLINTNEXTLINE(modernize-use-nullptr): an ordering is compared with a literal 0, which is no null pointer
    const auto goesAfter = [&](size_t a, size_t b) { return compare(items[a], items[b]) > 0; };
    const auto order = SortedPositions(items.size(), goesAfter);
    for (size_t i = 0; i < order.size() && i < static_cast<size_t>(std::size(sequence)); ++i) {
        std::begin(sequence)[i] = std::move(items[order[i]]);
    }
}

/// A key that sorts from the largest to the smallest. A negated key would overflow at the smallest value of its type
/// and go first.
template <class T>
struct Descending {
    explicit Descending(T value) : value(value) {}
    T value;
    auto operator<=>(const Descending& other) const { return other.value <=> value; }
    bool operator==(const Descending&) const = default;
};

/// Sorts by ascending `key(item)`, computed once per item. A tuple gives several keys; `Descending` turns one round.
template <class Sequence, class Key>
void SortBy(Sequence&& sequence, Key key) {
    using Item = std::iter_value_t<decltype(std::begin(sequence))>;
    std::vector<std::pair<std::decay_t<std::invoke_result_t<Key, const Item&>>, Item>> keyed;
    for (const Item& item : sequence) keyed.emplace_back(std::invoke(key, item), item);
    Sort(keyed, [](const auto& a, const auto& b) { return a.first <=> b.first; });
    std::transform(keyed.begin(), keyed.end(), std::begin(sequence),
                   [](auto& entry) { return std::move(entry.second); });
}

}  // namespace lantern
