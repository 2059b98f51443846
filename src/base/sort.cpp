/*
 * Sorts positions rather than items, by merging runs of 1, 2, 4 and so on from `order` into
 * `merged` and swapping the two after each pass.
 */
#include "base/sort.h"

namespace lantern {

std::vector<size_t> SortedPositions(size_t count, const std::function<bool(size_t, size_t)>& goesAfter) {
    std::vector<size_t> order(count);
    std::vector<size_t> merged(count);
    std::iota(order.begin(), order.end(), 0);
    for (size_t run = 1; run < count; run *= 2) {
        for (size_t start = 0; start < count; start += 2 * run) {
            // Both bounds stop at `count`: with 5 positions and runs of 2, the last start is 4 and
            // its right run is empty, so position 4 is just copied.
            const size_t middle = std::min(start + run, count);
            const size_t end = std::min(middle + run, count);
            for (size_t out = start, left = start, right = middle; out < end; ++out) {
                // The bounds are tested before `goesAfter` is asked, so no answer can push an
                // index out of its run. On a tie the left one goes first, which keeps the sort
                // stable.
                const bool takeRight = left == middle || (right < end && goesAfter(order[left], order[right]));
                merged[out] = order[takeRight ? right++ : left++];
            }
        }
        order.swap(merged);
    }
    return order;
}

}  // namespace lantern
