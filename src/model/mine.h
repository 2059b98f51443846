#pragma once

#include "model/record.h"

namespace protobuf {
class MineInfo;
class MineSweeper;
}  // namespace protobuf

namespace lantern {

/// The level of the minesweeper map that is being played.
struct MinInfo {
    int mid = 0;
    int tier = 0;
    int before = 0;
    int after = 0;
    List<int> cell;
    Entries reward;

    /// Cells and rewards add up from tier to tier, until `Clear`.
    void MiInfo(const protobuf::MineInfo& info);
    /// Adds each amount to the first reward of its item, or else appends the entry.
    void AddRewards(const Entries& gained);
    void Clear();
};
BOOST_DESCRIBE_STRUCT(MinInfo, (), (mid, tier, before, after, cell, reward))

/// What the minesweeper windows remember.
struct VanityInfo {
    int beforid = -1;
    Absentable<std::string> ReUI;
    bool isBoss = false;
    bool isShowReward = true;
    bool isFight = false;
    HeldList<protobuf::MineSweeper> myOpenedMine;
    HeldMap<int, protobuf::MineSweeper> myOpenedMinedic;
    OrderedMap<int, int> myawardsdic;
    bool openUIShowAward = false;
    Entries showAward;

    void ClearAward();
    void ShowAward() const;
};
BOOST_DESCRIBE_STRUCT(VanityInfo, (),
                      (beforid, ReUI, isBoss, isShowReward, isFight, myOpenedMine, myOpenedMinedic, myawardsdic,
                       openUIShowAward, showAward))

}  // namespace lantern
