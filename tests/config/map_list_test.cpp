/*
 * Tests a map from keys to lists that keeps its keys in the order they were first added.
 */
#include "config/map_list.h"

#include <gmock/gmock.h>

namespace lantern {
namespace {

using testing::ElementsAre;

TEST(MapList, KeepsKeysInOrderAndSortsEachList) {
    MapList<int, char> letters;
    letters.Add(5, 'b');
    letters.Add(2, 'z');
    letters.Add(5, 'a');
    // Sorts within each list only: key 5 stays before 2.
    letters.Sort(std::compare_three_way());

    EXPECT_THAT(letters.GetKList(), ElementsAre(5, 2));
    EXPECT_THAT(letters.SafeGet(5), ElementsAre('a', 'b'));
    EXPECT_EQ(letters.Get(5, 1), 'b');
    EXPECT_EQ(letters.Get(5)->Identity(), letters.SafeGet(5).Identity());
}

TEST(MapList, AnswersNothingForWhatItLacks) {
    MapList<int, char> letters;
    letters.Add(5, 'a');
    // The list handed out for a missing key is not stored in the map, so 6 is still lacking
    // afterwards.
    letters.SafeGet(6).Add('x');

    EXPECT_FALSE(letters.Get(6));
    EXPECT_FALSE(letters.Get(6, 0));
    EXPECT_FALSE(letters.Get(5, 1));
    EXPECT_FALSE(letters.Get(5, -1));
}

}  // namespace
}  // namespace lantern
