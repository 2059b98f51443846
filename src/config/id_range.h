#pragma once

namespace lantern {

/// One id space names everything in a reward, a cost or the bag; the range an id lies in tells its kind.
/// All bounds are inclusive.
enum IDRange : int {
    IDMAX_FIGHT = 999,
    IDMIN_MONEY = 1000,
    IDMAX_MONEY = 1199,
    IDMAX_COUNT = 1399,
    IDMIN_ITEM = 10000,
    IDMAX_ITEM = 19999,
    IDMIN_HERO = 20000,
    IDMAX_LEAD = 20100,
    IDMAX_HERO = 20999,
    IDMIN_PATCH = 21000,  ///< hero chips
    IDMAX_PATCH = 21999,
    IDMIN_JEWEL = 30000,
    IDMAX_JEWEL = 39999,
    IDMIN_EQUIP = 40000,
    IDMAX_EQUIP = 49999,
    IDMIN_GEMS = 50000,
    IDMAX_GEMS = 59999,
    IDMIN_PETS = 60000,
    IDMAX_PETS = 60999,
    IDMIN_PETCHIP = 61000,
    IDMAX_PETCHIP = 69999,
    IDMIN_OTHER = 70000,  ///< starts with the titles
    IDMAX_TITLE = 70999,
    IDMIN_HEAD = 71000,
    IDMAX_HEAD = 71999,
    IDMIN_FRAME = 72000,
    IDMAX_FRAME = 72999,
    IDMIN_BUBBLE = 73000,
    IDMAX_BUBBLE = 73999,
    IDMIN_SHOPITEM = 80000,
    IDMAX_SHOPITEM = 89999,
    IDMIN_DROP = 90000,
    IDMAX_DROP = 99999,
    IDMIN_MONSTER = 120000,
    IDMAX_MONSTER = 300000,
    IDMIN_RUNE = 110000,
    IDMAX_RUNE = 119999,
};

constexpr bool InRange(int id, IDRange first, IDRange last) {
    return id >= first && id <= last;
}

}  // namespace lantern
