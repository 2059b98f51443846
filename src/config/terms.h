/*
 * Defines the small value types that row classes hold in lists, as pairs or triples of numbers and
 * texts. Each type describes its fields in the order of their declaration, so generic code can go
 * through them without knowing the type. Equality compares field by field.
 */
#pragma once

// The items of repeated column groups. Each field takes one cell.

#include <string>

#include "base/describe.h"

namespace lantern {

struct IntIntTerm {
    int key = 0;
    int value = 0;

    bool operator==(const IntIntTerm&) const = default;
};
// A field added to a term belongs in this list too, and makes each item of its groups one cell
// wider.
BOOST_DESCRIBE_STRUCT(IntIntTerm, (), (key, value))

struct IntStrTerm {
    int key = 0;
    std::string value;

    bool operator==(const IntStrTerm&) const = default;
};
BOOST_DESCRIBE_STRUCT(IntStrTerm, (), (key, value))

struct StrIntTerm {
    std::string key;
    int value = 0;

    bool operator==(const StrIntTerm&) const = default;
};
BOOST_DESCRIBE_STRUCT(StrIntTerm, (), (key, value))

struct StrStrTerm {
    std::string key;
    std::string value;

    bool operator==(const StrStrTerm&) const = default;
};
BOOST_DESCRIBE_STRUCT(StrStrTerm, (), (key, value))

struct TripleIntTerm {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const TripleIntTerm&) const = default;
};
BOOST_DESCRIBE_STRUCT(TripleIntTerm, (), (x, y, z))

struct TripleFloatTerm {
    float x = 0;
    float y = 0;
    float z = 0;

    // Floats are compared exactly, without a tolerance, and a NaN is unequal even to itself.
    bool operator==(const TripleFloatTerm&) const = default;
};
BOOST_DESCRIBE_STRUCT(TripleFloatTerm, (), (x, y, z))

struct TripleStrTerm {
    std::string x;
    std::string y;
    std::string z;

    bool operator==(const TripleStrTerm&) const = default;
};
BOOST_DESCRIBE_STRUCT(TripleStrTerm, (), (x, y, z))

}  // namespace lantern
