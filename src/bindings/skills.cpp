/*
 * Adds lookups for skills, heroes and jewels to the Database facade. They draw on Database
 * functions, on DataManager or directly on the config rows, and most results pass through
 * lua::AsTable on their way to the script.
 */
#include "data/skills.h"
#include "data/data_manager.h"
#include "net/messages/common.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Skills) {
    // GetSkillByID and GetConfigSkill find the same ConfigSkill row, but the first answers with a
    // Lua table and the second with the found row itself.
    lua::Facade(state, "Database")
        .Op("GetSkill", lua::AsTable(&Database::GetSkill))
        .Op("GetSkillByID", [](int id) { return lua::ToTable(ConfigSkill::Find(id)); })
        .Op("GetConfigSkill", [](int id) { return ConfigSkill::Find(id); })
        .Op("GetConfigHeroSkill", [](int id) { return ConfigHeroSkill::Find(id); })
        .Op("GetSkillbyGroup", lua::AsTable(&DataManager::GetSkillgroup))
        .Op("GetAwake", lua::AsTable(&DataManager::GetHeroAwake))
        .Op("GetStar", lua::AsTable(&DataManager::GetHerostar))
        .Op("GetFategroup", lua::AsTable(&DataManager::getHeroFate))
        .Op("GetexclusiveSkillAttr", lua::AsTable(&Database::GetexclusiveSkillAttr))
        .Op("GetHeroUPLevelNeedExp", &Database::GetHeroUPLevelNeedExp)
        .Op("GetJewelskilllevel", &Database::GetJewelskilllevel)
        .Op("GetJewelUpstarinfo", lua::AsTable(&Database::GetJewelUpstarinfo))
        .Op("GetJewelUpstarGroup", lua::AsTable(&DataManager::getjewelStarUp))
        .Op("GetGeminfoattype", lua::AsTable(&DataManager::Getgem));
}

}  // namespace lantern
