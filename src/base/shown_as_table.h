#pragma once

namespace lantern {

/// A `List` or `OrderedMap` that scripts read as a plain Lua table rather than as a live object.
template <class Items>
struct ShownAsTable {
    Items items;
};

}  // namespace lantern
