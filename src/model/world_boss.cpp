/*
 * Numbers the boss ranking's lines by their order in `ranks`.
 */
#include "model/world_boss.h"

#include "model/from_message.h"
#include "net/messages/play.pb.h"

namespace lantern {

void WorldBossInfo::SetranksInfoDic() {
    ranksInfoDic = {};
    for (const auto& line : ranks) ranksInfoDic.Set(ranksInfoDic.Count() + 1, NamesakesOf<RankInfo>(*line));
    allranksinfo = {ranksInfoDic};
}

}  // namespace lantern
