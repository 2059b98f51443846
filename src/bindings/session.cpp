/*
 * Exposes the session's root object and some of its records to Lua, along with the Database
 * operations for entering and leaving the game and for reading area and player data. The classes
 * carry methods that a script calls on an object it holds. The Database operations need no object:
 * they reach the current data through Session() or the Database fields each time they run.
 */
#include "data/session.h"

#include "bindings/session_types.h"
#include "features/scenes/formation_map.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

using Parameters = const std::optional<List<int>>&;

// SaveAreanFightResult is overloaded, so a bare member pointer would be ambiguous and lua::Taking
// names the parameter types of each variant. All four share one script name and take 2, 3, 5 or 6
// parameters; the two longest differ at the fifth, which is an optional list in one and an integer
// in the other. ChangePos works on buzhengMapInfo, which has to be set by then.
void BindRoot(lua::State& state) {
    lua::Class<GameData>(state, "GameData")
        .New<>()
        .Method("OnEnter", &GameData::OnEnter)
        .Method("OnExit", &GameData::OnExit)
        .Method("SetArea", &GameData::SetArea)
        .Method("SetAreaList", &GameData::SetAreaList)
        .Method("CheckOpenSpeedThree", &GameData::CheckOpenSpeedThree)
        .Method("CheckDunOver", &GameData::CheckDunOver)
        .Method("CheckEliteDunOver", &GameData::CheckEliteDunOver)
        .Method("CheckTask", &GameData::CheckTask)
        .Method("GetCurrentGuideID", &GameData::GetCurrentGuideID)
        .Method("GetCurrenGuideInfoID", &GameData::GetCurrenGuideInfoID)
        .Method("CheckPVEGuide", &GameData::CheckPVEGuide)
        .Method("checkGuidIsRun", &GameData::checkGuidIsRun)
        .Method("CheckDungeonUIGuide", &GameData::CheckDungeonUIGuide)
        .Method("SaveAreanFightResult", lua::Taking<int, int>(&GameData::SaveAreanFightResult))
        .Method("SaveAreanFightResult", lua::Taking<int, int, int>(&GameData::SaveAreanFightResult))
        .Method("SaveAreanFightResult", lua::Taking<int, int, int, int, Parameters>(&GameData::SaveAreanFightResult))
        .Method("SaveAreanFightResult",
                lua::Taking<int, int, int, int, int, Parameters>(&GameData::SaveAreanFightResult))
        .Method("ChangePos", [](GameData& root, int pos1, int pos2) { root.buzhengMapInfo->ChangePos(pos1, pos2); })
        .Method("GetRedStateDic", [](const GameData& root) { return lua::ToDict(root.RedStateDic); })
        .Method("HaveBoxDungeonIndex", [](const GameData& root) { return lua::ToTable(root.haveBoxDungeonIndex); });
}

// A record gets New<>() only where scripts may make an empty one themselves. GetEnemyInfo and
// GetEnemyInfoNew run the same C++ method; the first sends its result through lua::AsTable, so the
// two names differ in the form of the answer, not in its content.
void BindRecords(lua::State& state) {
    lua::Class<ActivityInfo>(state, "ActivityInfo").New<>().Static("New", &ActivityInfo::From);
    lua::Class<FairylandOppoInfo>(state, "FairylandOppoInfo");
    lua::Class<FairylandInfo>(state, "FairylandInfo")
        .New<>()
        .Method("SetFairylandInfo", &FairylandInfo::SetFairylandInfo)
        .Method("GetEnemyInfoNew", &FairylandInfo::GetEnemyInfoNew)
        .Method("GetEnemyInfo", lua::AsTable(&FairylandInfo::GetEnemyInfoNew));
    lua::Class<VanityInfo>(state, "VanityInfo")
        .New<>()
        .Method("ShowAward", &VanityInfo::ShowAward)
        .Method("ClearAward", &VanityInfo::ClearAward)
        .Method("GetAward", [](const VanityInfo& info) { return lua::ToTable(info.showAward); });
    lua::Class<PlayerInfo>(state)
        .Method("SetCurTaskID", &PlayerInfo::SetCurTaskID)
        .Method("GetVITMax", &PlayerInfo::GetVITMax)
        .Method("GetVIMMax", &PlayerInfo::GetVIMMax);
}

}  // namespace

SCRIPT_BINDINGS(Session) {
    BindRoot(state);
    BindRecords(state);
    // The "-> auto&" on game and blobal matters: without it the lambdas would deduce a plain value
    // type and return a copy instead of the field. OnInit accepts the call and does nothing. The
    // two maximum getters go through the session's player, so they need one to be present.
    lua::Facade(state, "Database")
        .Variable("game", []() -> auto& { return Database::Fields::Instance().game; })
        .Variable("blobal", []() -> auto& { return Database::Fields::Instance().blobal; })
        .Op("OnInit", [] {})
        .Op("OnEnterGame", &Database::OnEnterGame)
        .Op("OnExitGame", &Database::OnExitGame)
        .Op("GetAreaInfo", [] { return lua::ToTable(Session()->areaInfo); })
        .Op("GetAreaUser", [] { return lua::ToTable(Session()->areaUser); })
        .Op("ChangSelect", [](int select) { Session()->select = select; })
        .Op("GetPlayerInfo", [] { return lua::ToTable(Session()->player); })
        .Op("GetPlayerVIMMax", [] { return Session()->player->GetVIMMax(); })
        .Op("GetPlayerVITMax", [] { return Session()->player->GetVITMax(); });
}

}  // namespace lantern
