/*
 * Accumulates attribute values, either under a plain key or under a type and an attribute id.
 * Adding creates a missing entry, while reading creates none and gives 0 for it.
 */
#pragma once

#include "model/record.h"

namespace lantern {

/// Sums by key.
struct AttrValues {
    OrderedMap<int, int> vals;

    // Adding 10 and then 5 under the same key leaves 15.
    void Add(int key, int val) { vals.FindOrAdd(key) += val; }
    int Get(int key) const { return vals.ValueOr(key); }
    void clear() { vals.Clear(); }
};
BOOST_DESCRIBE_STRUCT(AttrValues, (), (vals))

struct TypeAttr {
    int type = 0;
    int id = 0;
    int val = 0;

    void Add(int more) { val += more; }
};
BOOST_DESCRIBE_STRUCT(TypeAttr, (), (type, id, val))

/// Sums by type and attribute id.
struct TypedAttrVals {
    // The key combines type and id as `Add` and `Get` compute it, so look entries up through them.
    HeldMap<int, TypeAttr> vals;

    void Add(int type, int id, int val);
    int Get(int type, int id) const;
    HeldList<TypeAttr> GetValuesList() const { return vals.Values(); }
    void clear() { vals.Clear(); }
};
BOOST_DESCRIBE_STRUCT(TypedAttrVals, (), (vals))

}  // namespace lantern
