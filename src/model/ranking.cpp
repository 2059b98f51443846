/*
 * Builds a ranking from the server's answer. The lines are filed by pid first, and the two table
 * lists are then made from those dictionaries, so dictoTable has to come last.
 */
#include "model/ranking.h"

#include "model/from_message.h"
#include "net/messages/dungeon.pb.h"

namespace lantern {

Held<RankingListInfo> RankingListInfo::From(const protobuf::PBCommonRankResponse& answer) {
    const auto ranking = NamesakesOf<RankingListInfo>(answer);
    for (const auto& line : answer.today()) ranking->todayDic.Set(line.pid(), Kept(line));
    // Yesterday's lines are taken only when yest is exactly 1.
    if (answer.yest() == 1) {
        for (const auto& line : answer.yestoday()) ranking->yestodayDic.Set(line.pid(), Kept(line));
    }
    ranking->dictoTable();
    return ranking;
}

void RankingListInfo::dictoTable() {
    todayinfo = {todayDic.Values()};
    yestodayinfo = {yestodayDic.Values()};
}

}  // namespace lantern
