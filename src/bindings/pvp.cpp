/*
 * Gives scripts the state of the player contests through the table Database: rankings, arena and
 * fair match line-ups, the fairyland, the world boss and the dart helpers. Reads either call a
 * Database function or take a member of the session at the time of the call. Writes go the same
 * two ways, through a Database setter or straight into one session field.
 */
#include "data/pvp.h"
#include "data/session.h"
#include "model/fairyland.h"
#include "model/fight_result.h"
#include "model/pvp.h"
#include "model/ranking.h"
#include "model/team_room.h"
#include "model/world_boss.h"
#include "net/messages/common.pb.h"
#include "net/messages/dart.pb.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/fairyland.pb.h"
#include "net/messages/play.pb.h"
#include "net/messages/pvp.pb.h"
#include "net/messages/record.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Pvp) {
    // The fairyland entries dereference fairylandInfo, so it must be set before scripts use them.
    // Its lookups by id differ: an opponent is read with At, a fight with ValueOr, so don't swap
    // them without checking both. The count of opponents is taken directly, which avoids building
    // a dictionary just to measure it. SetInspireType writes playtypenum inside guwuCounts, and
    // GetRankinfo returns its entry without converting it to a table.
    lua::Facade(state, "Database")
        .Op("GetRankinfo", [](int id) { return Session()->allRankingListinfo->allRankListDic.At(id); })
        .Op("GetRankRewardid", &Database::GetRankRewardid)
        .Op("GetArenaFightDefFormation", lua::AsTable(&Database::GetArenaFightDefFormation))
        .Op("GetArenaFightFirstHand", &Database::GetArenaFightFirstHand)
        .Op("SetFairPVPzhenfa", &Database::SetFairPVPzhenfa)
        .Op("SetFairPVPteampos", &Database::SetFairPVPteampos)
        .Op("SetFairpvphero", &Database::SetFairpvphero)
        .Op("GetFairpvphero", [] { return lua::ToTable(Session()->FairSelectedheros); })
        .Op("GetPvpteaminfo", [] { return lua::ToTable(Session()->PVPteam); })
        .Op("GetfairylandInfo", [] { return lua::ToTable(Session()->fairylandInfo); })
        .Op("GetfairylandalloppoInfo", [] { return lua::ToDict(Session()->fairylandInfo->oppo); })
        .Op("GetfairylandalloppoInfoCount", [] { return Session()->fairylandInfo->oppo.Count(); })
        .Op("GetfairylandoppoInfo", [](int id) { return lua::ToTable(Session()->fairylandInfo->oppo.At(id)); })
        .Op("GetfairylandallfightInfo", [] { return lua::ToDict(Session()->fairylandInfo->fight); })
        .Op("GetfairylandfightInfo", [](int id) { return lua::ToTable(Session()->fairylandInfo->fight.ValueOr(id)); })
        .Op("GetConfigXianluScore", lua::AsTable(&Database::GetConfigXianluScore))
        .Op("GetConfigXianluReward", lua::AsTable(&Database::GetConfigXianluReward))
        .Op("Getxianluzhengfenginfo", [] { return lua::ToTable(Session()->xianluzhengfenginfo); })
        .Op("GetQunXianfight", &Database::GetQunXianfight)
        .Op("SetGodfightyazhunum", &Database::SetGodfightyazhunum)
        .Op("GetGodFightLevelGroup", &Database::GetGodFightLevelGroup)
        .Op("GetGodFightHaixuanReward", lua::AsTable(&Database::GetGodFightHaixuanReward))
        .Op("GetGodFightPaiweiReward", lua::AsTable(&Database::GetGodFightPaiweiReward))
        .Op("SetTishenInfo", &Database::SetTishenInfo)
        .Op("SetWBAutochallenge", [](bool isauto) { Session()->Worldbossinfo->isAutoChallenge = isauto; })
        .Op("SetInspireType", [](int type) { Session()->guwuCounts->playtypenum = type; })
        .Op("GetHelperList", [] { return lua::ToTable(Session()->dartHelper); });
}

}  // namespace lantern
