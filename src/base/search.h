#pragma once

#include <functional>
#include <ranges>
#include <type_traits>

#include "base/list.h"

namespace lantern {

/// The first of these pointers or handles that passes, or an empty one.
template <class Range, class Predicate>
std::ranges::range_value_t<Range> FirstWhere(const Range& handles, Predicate predicate) {
    for (const auto& handle : handles) {
        if (predicate(handle)) return handle;
    }
    return {};
}

/// A new list of `of(item)` for each item.
template <class Range, class Projection>
auto Mapped(const Range& items, Projection of) {
    List<std::decay_t<decltype(of(*std::begin(items)))>> mapped;
    for (const auto& item : items) mapped.Add(of(item));
    return mapped;
}

}  // namespace lantern
