#pragma once

#include "model/record.h"

namespace lantern {

struct DungeonInfo {
    int bid = 0;  ///< the dungeon
    int star = 0;
    int num = 0;  ///< plays so far
    int buy = 0;
    int cid = 0;  ///< its chapter
};
BOOST_DESCRIBE_STRUCT(DungeonInfo, (), (bid, star, num, buy, cid))

/// The progress through the normal or the elite dungeons.
struct DungeonInfoManager {
    HeldMap<int, DungeonInfo> DungeonInfoDic;
    /// Boxes: "chapter-reward" for a claimed star reward, "chapter_dungeon" for a dungeon's own box.
    List<std::string> starRewardList;
    List<int> exinfoList;
};
BOOST_DESCRIBE_STRUCT(DungeonInfoManager, (), (DungeonInfoDic, starRewardList, exinfoList))

struct GoldDungeonFightInfo {
    int littleMonsterID = 0;
    int bigMonsterID = 0;
    int defeatlittleMonsterCount = 0;
    bool defeatBigMonster = false;
    int level = 1;  ///< ConfigDunMoney.id
    int littleMonsterCount = 0;
};
BOOST_DESCRIBE_STRUCT(GoldDungeonFightInfo, (),
                      (littleMonsterID, bigMonsterID, defeatlittleMonsterCount, defeatBigMonster, level,
                       littleMonsterCount))

struct TowerFightInfo {
    int layer = 0;
};
BOOST_DESCRIBE_STRUCT(TowerFightInfo, (), (layer))

}  // namespace lantern
