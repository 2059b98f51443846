#pragma once

#include "base/shown_as_table.h"
#include "model/record.h"

namespace protobuf {
class PBWBRankInfo;
}  // namespace protobuf

namespace lantern {

struct RankInfo {
    int pid = 0;
    int level = 0;
    std::string name;
    int64_t hurt = 0;
};
BOOST_DESCRIBE_STRUCT(RankInfo, (), (pid, level, name, hurt))

struct WorldBossInfo {
    int Rousingnum = 0;  ///< encouragements bought
    int Istishen = 0;    ///< 1 while a stand-in fights for the player
    int myrank = 0;
    int64_t myhurt = 0;
    int conrep = 0;
    int show = 0;
    int64_t allhurt = 0;
    bool isAutoChallenge = false;
    int64_t CDtime = 0;
    int Change = 0;
    HeldList<protobuf::PBWBRankInfo> ranks;
    HeldMap<int, RankInfo> ranksInfoDic;  ///< by place, from 1
    Absentable<ShownAsTable<HeldMap<int, RankInfo>>> allranksinfo;

    /// Makes `ranksInfoDic` and `allranksinfo` anew from `ranks`.
    void SetranksInfoDic();
};
BOOST_DESCRIBE_STRUCT(WorldBossInfo, (),
                      (Rousingnum, Istishen, myrank, myhurt, conrep, show, allhurt, isAutoChallenge, CDtime, Change,
                       ranks, ranksInfoDic, allranksinfo))

}  // namespace lantern
