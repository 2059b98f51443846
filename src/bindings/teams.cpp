/*
 * Adds team lookups to the Database facade: heroes, pets, jewels, runes and equipment. Most are
 * Database functions bound directly or through lua::AsTable; GetTeamHeroInfo adds a check of its
 * own.
 */
#include "data/teams.h"

#include "net/messages/common.pb.h"
#include "net/messages/team.pb.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

// Throws when the hero is not in the team, so a script that only wants to ask should use
// IsTeamhero.
lua::Table GetTeamHeroInfo(int id) {
    const auto position = Database::IsTeamhero(id);
    if (!position) throw Error("the hero {} is not in the current team", id);
    return lua::ToTable(position);
}

}  // namespace

SCRIPT_BINDINGS(Teams) {
    // GetAllTeamEquip has two bindings, and the second runs GetAllTeamInfoEquip with its result
    // made a table. UpdateTeamListFateInfo can be called but does nothing.
    lua::Facade(state, "Database")
        .Op("GetTeamInfo", lua::AsTable(&Database::GetTeamInfo))
        .Op("UpdateTeamListFateInfo", [] {})
        .Op("CheckHeroInTeam", &Database::CheckHeroInTeam)
        .Op("IsTeamhero", &Database::IsTeamhero)
        .Op("GetTeamHeroInfo", &GetTeamHeroInfo)
        .Op("IsTeampet", &Database::IsTeampet)
        .Op("GetTeamJewel", lua::AsTable(&Database::GetTeamJewel))
        .Op("GetTeamRune", lua::AsTable(&Database::GetTeamRune))
        .Op("GetTeamEquip", lua::AsTable(&Database::GetTeamEquip))
        .Op("CheckTeamEquip", &Database::CheckTeamEquip)
        .Op("GetPlayerJewelinfo", lua::AsTable(&Database::GetPlayerJewelinfo))
        .Op("GetAllTeamJewel", lua::AsTable(&Database::GetAllTeamJewel))
        .Op("GetAllTeamRune", lua::AsTable(&Database::GetAllTeamRune))
        .Op("GetAllTeamEquip", lua::AsTable(&Database::GetAllTeamEquip))
        .Op("GetAllTeamEquip", lua::AsTable(&Database::GetAllTeamInfoEquip))
        .Op("GetAllTeamInfoEquip", &Database::GetAllTeamInfoEquip);
}

}  // namespace lantern
