/*
 * Turns a signed position into an index, or throws when it lies outside the list.
 */
#include "base/checked.h"

#include <utility>

namespace lantern {

size_t CheckedIndex(int64_t index, size_t count) {
    // Compares by value across signedness; with 3 items, 0 to 2 pass.
    if (index < 0 || std::cmp_greater_equal(index, count)) {
        throw Error("index {} is outside a list of {}", index, count);
    }
    return static_cast<size_t>(index);
}

}  // namespace lantern
