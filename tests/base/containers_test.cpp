/*
 * Pins down the contracts of the base containers, the sort and the singletons. The cases
 * concentrate on aliasing, bad indexes, repeated keys, comparisons that misbehave and the order of
 * destruction.
 */
#include <random>

#include "base/list.h"
#include "base/ordered_map.h"
#include "base/singleton.h"
#include "base/sort.h"
#include "support/base/errors.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(List, CopiesShareItemsAndClonesDoNot) {
    List<int> list{1, 2};
    const List<int> shared = list;
    const List<int> clone = list.Clone();
    // Appending a list to itself must take only the items it had at the start. The copy sees the
    // growth because both names stand for one list.
    list.AddRange(list);
    EXPECT_THAT(shared, ElementsAre(1, 2, 1, 2));
    EXPECT_THAT(clone, ElementsAre(1, 2));
}

TEST(List, ChecksEveryIndex) {
    List<bool> list{true};
    // An index equal to the count is valid for Insert, though not for reading.
    list.Insert(1, false);
    EXPECT_ERROR(list[2], "index 2 is outside a list of 2");
    EXPECT_ERROR(list.RemoveAt(-1), "index -1");
    EXPECT_ERROR(list.Insert(3, true), "index 3");
    EXPECT_ERROR(List<int>().Last(), "a list of 0");
}

TEST(OrderedMap, KeepsInsertionOrderThroughReplacementAndRemoval) {
    // The second 3 replaces the value but keeps the first one's place. A key that is removed and
    // set again goes to the end.
    OrderedMap<int, char> map{{3, 'a'}, {1, 'b'}, {2, 'c'}, {3, 'd'}};
    EXPECT_TRUE(map.Remove(1));
    map.Set(1, 'e');
    EXPECT_THAT(map, ElementsAre(Pair(3, 'd'), Pair(2, 'c'), Pair(1, 'e')));
    EXPECT_EQ(map.At(2), 'c');
    EXPECT_ERROR(map.At(9), "key 9 is not");
    EXPECT_ERROR(map.Add(2, 'x'), "key 2 is in the dictionary already");
}

TEST(Sort, IsStable) {
    List<int> list{31, 12, 33, 14, 25};
    // The key is the tens digit, so 12 and 14 tie, as do 31 and 33, and must stay in their given
    // order.
    SortBy(list, [](int n) { return n / 10; });
    EXPECT_THAT(list, ElementsAre(12, 14, 25, 31, 33));
}

TEST(Sort, LosesNothingToAComparisonThatLiesOrThrows) {
    std::vector<int> sorted(100);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> items = sorted;
    std::mt19937 random(1);
    // The answers are random and contradict each other. The sort must still finish and leave a
    // permutation of its input, which the last check confirms.
    Sort(items, [&](int, int) { return static_cast<int>(random() % 3) - 1; });

    const std::vector<int> shuffled = items;
    int calls = 0;
    // The 200th comparison throws in the middle of the sort, and the items must then be just as
    // they were before it.
    EXPECT_ERROR(Sort(items, [&](int a, int b) { return ++calls < 200 ? a - b : throw Error("no row"); }), "no row");
    EXPECT_EQ(items, shuffled);
    Sort(items);
    EXPECT_EQ(items, sorted);
}

std::string ends;
struct Inner : Singleton<Inner> {
    ~Inner() { ends += "inner "; }
};
struct Outer : Singleton<Outer> {
    // Inner is complete before Outer is, so destroying in reverse order of completion lets Outer's
    // destructor still use Inner.
    Outer() { Inner::Instance(); }
    ~Outer() { ends += "outer "; }
};

TEST(Singleton, OutlivesThoseThatUsedItToStart) {
    {
        const SingletonScope scope;
        Outer::Instance();
    }
    EXPECT_EQ(ends, "outer inner ");
    // Existing answers null here instead of creating a new instance.
    EXPECT_EQ(Outer::Existing(), nullptr);
}

}  // namespace
}  // namespace lantern
