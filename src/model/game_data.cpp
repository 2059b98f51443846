/*
 * Brings the session's root object to life in two stages. The constructor gives the held records
 * an empty object, so code can read through them before the server has answered. OnEnter then
 * resets the area and spell data and sets up the teams, farms and red points. CheckOpenSpeedThree
 * only reads the player and the config tables.
 */
#include "model/game_data.h"

#include "battle/setup/fight_info.h"
#include "config/rows/global.h"
#include "config/rows/vip.h"
#include "features/chat/chat_manager.h"
#include "model/activity.h"
#include "model/bag_info.h"
#include "model/daily.h"
#include "model/dart.h"
#include "model/dungeon.h"
#include "model/fairyland.h"
#include "model/fight_result.h"
#include "model/friend.h"
#include "model/god_fight.h"
#include "model/guild.h"
#include "model/guild_war.h"
#include "model/manor.h"
#include "model/mine.h"
#include "model/pet.h"
#include "model/pvp.h"
#include "model/ranking.h"
#include "model/red_enum.h"
#include "model/shop.h"
#include "model/task.h"
#include "model/team.h"
#include "model/team_room.h"
#include "model/vip.h"
#include "model/world_boss.h"
#include "net/encoding.h"
#include "net/messages/box.pb.h"
#include "net/messages/pvp.pb.h"

namespace lantern {
namespace {

constexpr int farmCount = 2;

// Each argument deduces its own record type, so one call can fill pointers to different types. The
// types must be complete here, which is why this file includes all those topic headers.
template <class... Record>
void Create(Held<Record>&... records) {
    ((records = std::make_shared<Record>()), ...);
}

}  // namespace

GameData::GameData() {
    Create(player, bagInfo, petPackInfo, VipInfo, changenameinfo);
    Create(dungeonInfo, eliteDungeonInfo, fightInfo, min, vanityInfo, fairylandInfo, goldDungeonFightInfo,
           towerFightInfo, arenaFightResult, pvpFightResult, xianluFightResule, killstarFightResult, oreFightResult,
           fumoFightResult, armyTowerFightResult, fairpvpFightResule);
    Create(Worldbossinfo, PVPteam, killStarInfo, teamTowerInfo, oreHomeInfo, tishenInfo, guwuCounts, dartHomeInfo,
           godfightinfo);
    Create(myguildInfo, myGuildMissionInfo, armygrouptowerinfo, pengLaiInfo);
    Create(localFriendListInfo, otherFriendListInfo, giftFriendListInfo, blackListInfo, chatManager,
           allRankingListinfo);
    Create(allTaskInfo, dailyTaskInfo, shopinfo, hideshopinfo);
    Create(EventBookinfo, activityDailyInfo, onlineGiftinfo, morrowRewardinfo, worshipinfo, ServerStartHomeinfo,
           firstpay, IntegralGiftinfo, activityinfo);
    // Protobuf messages are made through NewMessage instead of Create.
    constellation = NewMessage<protobuf::Constellation>();
    FairPVPInfo = NewMessage<protobuf::PBFairHomeResponse>();
}

void GameData::OnEnter() {
    areaUser = {};
    areaInfo = {};
    SpellListInfo = {};
    teamListInfo = {};
    // Each slot gets a record of its own, so editing one team does not change another.
    for (int i = 0; i < teamCount; ++i) teamListInfo.Add(Hold(TeamInfo{}));
    for (int i = 0; i < farmCount; ++i) manorinfo.Add(Hold(ManorInfo{}));
    RedStateDic.Clear();
    // Every key from 0 up to but not including MAX gets an entry, so a red point that nobody has
    // raised reads as false instead of being absent.
    for (int key = 0; key < RedEnum::MAX; ++key) RedStateDic.Set(key, false);
}

bool GameData::CheckOpenSpeedThree() const {
    constexpr int speedThreeLevelId = 7013;
    // Either condition is enough. The row lies one above the VIP level: VIP 0 reads row 1 and VIP
    // 3 reads row 4.
    return ConfigVip::Get(player->vip + 1)->threeFight > 0 || player->level >= GlobalParam(speedThreeLevelId);
}

}  // namespace lantern
