#pragma once

// Conversions into plain Lua tables. Nothing (a null handle, an empty optional) gives an absent table, which is nil.

#include "base/shown_as_table.h"
#include "platform/lua/value.h"

namespace lantern::lua {

namespace detail {

Table ConvertToTable(const Value& value);
Table ConvertToDict(const Value& dictionary);

}  // namespace detail

/// A list's items at 1..n, a dictionary's entries at 1..n as `{Key, Value}`, or an object's fields and properties by
/// name. What they hold is not converted further.
template <class T>
Table ToTable(const T& value) {
    return detail::ConvertToTable(Value::From(value));
}

/// A dictionary's values under its keys.
template <class T>
Table ToDict(const T& dictionary) {
    return detail::ConvertToDict(Value::From(dictionary));
}

/// Each read makes a new table.
template <class Items>
struct Stack<ShownAsTable<Items>> {
    static void Push(lua_State* lua, const ShownAsTable<Items>& shown) {
        (detail::Dictionary<Items> ? ToDict(shown.items) : ToTable(shown.items)).Push(lua);
    }
};

namespace detail {

struct WithToTable {
    static Table Apply(const auto& value) { return ToTable(value); }
};
struct WithToDict {
    static Table Apply(const auto& value) { return ToDict(value); }
};

}  // namespace detail

/// For binding: `function` with its answer converted by `ToTable`.
template <Callable F>
auto AsTable(F function) {
    return detail::SignatureOf<F>::template Converting<detail::WithToTable>(std::move(function));
}

/// For binding: `function` with its answer converted by `ToDict`.
template <Callable F>
auto AsDict(F function) {
    return detail::SignatureOf<F>::template Converting<detail::WithToDict>(std::move(function));
}

}  // namespace lantern::lua
