/*
 * Publishes the choices and upgrade checks for equipment, jewels, runes and gems as functions of
 * the `Database` facade. The functions that gather candidates go through `AsTable`, so scripts get
 * their result as a Lua table, while the checks are bound directly. No state is kept here: each
 * entry forwards its arguments to a C++ function.
 */
#include "data/gear_choices.h"
#include "data/gear_offers.h"
#include "data/upgrade_checks.h"
#include "net/messages/common.pb.h"
#include "net/messages/item.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(GearChecks) {
    // `TeamRedPoint` is published twice. Under its own name scripts get the result as C++ returns
    // it, and under `TeamRedPointTable` the same result converted to a table. A change to the C++
    // function therefore shows in both.
    lua::Facade(state, "Database")
        .Op("GetSelectjewel", lua::AsTable(&Database::GetSelectjewel))
        .Op("GetSelectrune", lua::AsTable(&Database::GetSelectrune))
        .Op("GetSelectEquip", lua::AsTable(&Database::GetSelectEquip))
        .Op("GetGemUIallEquips", lua::AsTable(&Database::GetGemUIallEquips))
        .Op("GetGuildMissionEquip", lua::AsTable(&Database::GetGuildMissionEquip))
        .Op("GetTeaminfoHero", lua::AsTable(&Database::GetTeaminfoHero))
        .Op("CheckShortcutEquip", &Database::CheckShortcutEquip)
        .Op("CheckteamEquips", &Database::CheckteamEquips)
        .Op("CheckteamJewels", &Database::CheckteamJewels)
        .Op("CheckteamJewelsPosition", &Database::CheckteamJewelsPosition)
        .Op("CheckteamRunesPosition", &Database::CheckteamRunesPosition)
        .Op("CheckEquipaddlevel", &Database::CheckEquipaddlevel)
        .Op("CheckEquipBreak", &Database::CheckEquipBreak)
        .Op("Starup", &Database::Starup)
        .Op("Getequipgemhold", &Database::Getequipgemhold)
        .Op("CheckEquipPutGem", &Database::CheckEquipPutGem)
        .Op("CheckteamEquipsPutGem", &Database::CheckteamEquipsPutGem)
        .Op("CheckRuneIsLevel", &Database::CheckRuneIsLevel)
        .Op("CheckRuneIsAwake", &Database::CheckRuneIsAwake)
        .Op("CheckIsRuneStart", &Database::CheckIsRuneStart)
        .Op("CheckJeweladdstar", &Database::CheckJeweladdstar)
        .Op("CheckJeweladdAwake", &Database::CheckJeweladdAwake)
        .Op("TeamRedPoint", &Database::TeamRedPoint)
        .Op("TeamRedPointTable", lua::AsTable(&Database::TeamRedPoint));
}

}  // namespace lantern
