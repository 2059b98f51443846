/*
 * Holds the rankings that scripts show. Each ranking keeps its lines twice: in dictionaries by
 * pid, and in table lists that dictoTable derives from them. The lists do not follow later changes
 * of the dictionaries, so dictoTable has to run again after one.
 */
#pragma once

#include "base/shown_as_table.h"
#include "model/record.h"

namespace protobuf {
class PBCommonRankResponse;
class PBRankInfo;
}  // namespace protobuf

namespace lantern {

struct RankingListInfo {
    int type = 0;
    HeldMap<int, protobuf::PBRankInfo> todayDic;
    HeldMap<int, protobuf::PBRankInfo> yestodayDic;  ///< both by pid
    int selfRank = 0;
    int64_t selfData = 0;
    int change = 0;
    Absentable<ShownAsTable<HeldList<protobuf::PBRankInfo>>> todayinfo;  ///< absent until `dictoTable`
    // Absent until dictoTable too; after that an answer without yesterday's lines gives an empty
    // list here, not an absent one.
    Absentable<ShownAsTable<HeldList<protobuf::PBRankInfo>>> yestodayinfo;

    // Fills the dictionaries and calls dictoTable itself, so the lists of the ranking it returns
    // are present.
    static Held<RankingListInfo> From(const protobuf::PBCommonRankResponse& answer);

    /// Makes `todayinfo` and `yestodayinfo` from the dictionaries.
    void dictoTable();
};
// Scripts see a record through this description, so a new field has to be added here as well.
BOOST_DESCRIBE_STRUCT(RankingListInfo, (),
                      (type, todayDic, yestodayDic, selfRank, selfData, change, todayinfo, yestodayinfo))

struct AllRankingListInfo {
    HeldMap<int, RankingListInfo> allRankListDic;  ///< by type
    // These are the scripts' to fill.
    Held<RankingListInfo> levelRanking = Hold(RankingListInfo{});
    // Each ranking starts as a default record of its own, not as null, with its two table lists
    // still absent.
    Held<RankingListInfo> powerRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> guildPowerRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> scoreRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> pvpRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> starnumRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> towerRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> roseReveiveRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> roseSendRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> rongyaoOneRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> rongyaoMoreRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> fairRanking = Hold(RankingListInfo{});
    Held<RankingListInfo> marryRanking = Hold(RankingListInfo{});
};
BOOST_DESCRIBE_STRUCT(AllRankingListInfo, (),
                      (allRankListDic, levelRanking, powerRanking, guildPowerRanking, scoreRanking, pvpRanking,
                       starnumRanking, towerRanking, roseReveiveRanking, roseSendRanking, rongyaoOneRanking,
                       rongyaoMoreRanking, fairRanking, marryRanking))

}  // namespace lantern
