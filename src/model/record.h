#pragma once

// What every record of the session is made of. A record is a struct and its description, which shows it to scripts.

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "base/absentable.h"
#include "base/describe.h"
#include "base/held.h"
#include "base/list.h"
#include "base/ordered_map.h"

namespace protobuf {
class IntIntEntry;
class IntLongEntry;
}  // namespace protobuf

namespace lantern {

template <class T>
using HeldList = List<Held<T>>;

template <class Key, class T>
using HeldMap = OrderedMap<Key, Held<T>>;

/// Pairs as the server sends them: mostly an item id and an amount.
using Entries = HeldList<protobuf::IntIntEntry>;

/// Entry `index` of a record's or a row's list, or nothing where the list ends before it: the server and the tables
/// may send a list shorter than its use.
template <class Values>
auto EntryOf(const Values& list, int64_t index) -> std::optional<std::remove_cvref_t<decltype(list[0])>> {
    if (index < 0 || index >= std::ssize(list)) return std::nullopt;
    return list[index];
}

}  // namespace lantern
