/*
 * Publishes the session's dungeon, fight and mine records to Lua as functions of the `Database`
 * facade. The lambdas ask for the current session when a script calls them, so a script sees the
 * state of that moment and not of registration. Maps and records are converted to Lua tables on
 * the way out, while ids, limits and flags are passed on as they are. Normal and elite dungeons
 * live in separate records but get matching lookups.
 */
#include "data/dungeons.h"
#include "battle/setup/fight_info.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "model/dungeon.h"
#include "model/mine.h"
#include "net/messages/common.pb.h"
#include "net/messages/mine.pb.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

// Fetched anew on each call instead of being kept, so a session or dungeon record that has been
// replaced is picked up next time.
HeldMap<int, DungeonInfo> Normal() {
    return Session()->dungeonInfo->DungeonInfoDic;
}

// Has the same value type as the normal map but comes from another record, so an id found in one
// says nothing about the other.
HeldMap<int, DungeonInfo> Elite() {
    return Session()->eliteDungeonInfo->DungeonInfoDic;
}

}  // namespace

SCRIPT_BINDINGS(Dungeons) {
    // The `CheckHave` operations and `CheckMinisOpen` only test for the key, so a script can ask
    // before it fetches the entry by the same id. `GetOpenedMin` hands over the values of the mine
    // map without their keys.
    lua::Facade(state, "Database")
        .Op("GetDungeonInfo", [] { return lua::ToDict(Normal()); })
        .Op("GetEliteDungeonInfo", [] { return lua::ToDict(Elite()); })
        .Op("GetDungeonInfoByID", [](int id) { return lua::ToTable(Normal().At(id)); })
        .Op("GetEliteDungeonInfoByID", [](int id) { return lua::ToTable(Elite().At(id)); })
        .Op("CheckHaveDungeonInfo", [](int id) { return Normal().Contains(id); })
        .Op("CheckHaveEliteDungeonInfo", [](int id) { return Elite().Contains(id); })
        .Op("GetDungeonStarInfo", [] { return lua::ToTable(Session()->dungeonInfo->starRewardList); })
        .Op("GetEliteDungeonStarInfo", [] { return lua::ToTable(Session()->eliteDungeonInfo->starRewardList); })
        .Op("SetDungeonFightTimes", &Database::SetDungeonFightTimes)
        .Op("SetEliteDungeonFightTimes", &Database::SetEliteDungeonFightTimes)
        .Op("GetCurShowDungeonID", [] { return Session()->player->CurDungeonID; })
        .Op("GetCurShowChapterID", &Database::GetCurShowChapterID)
        .Op("GetCurShowEliteChapterID", &Database::GetCurShowEliteChapterID)
        .Op("GetCurShowChapterIDShowInfo", &Database::GetCurShowChapterIDShowInfo)
        .Op("GetNowChapter", &DataManager::GetChapter)
        .Op("GetPlayisOpen", &Database::GetPlayisOpen)
        .Op("GetFightInfo", [] { return lua::ToTable(Session()->fightInfo); })
        .Op("GetFightTurnMax", [] { return Session()->fightInfo->curFightTurnMax; })
        .Op("GetFightRoundMax", [] { return Session()->fightInfo->GetRoundMax(); })
        .Op("GetOpenedMin", [] { return lua::ToTable(Session()->vanityInfo->myOpenedMinedic.Values()); })
        .Op("CheckMinisOpen", [](int mid) { return Session()->vanityInfo->myOpenedMinedic.Contains(mid); })
        .Op("GetMininfo", [](int mid) { return lua::ToTable(Session()->vanityInfo->myOpenedMinedic.At(mid)); })
        .Op("ClearReUI", [] { Session()->vanityInfo->ReUI = ""; });
}

}  // namespace lantern
