/*
 * Makes the lookups of configuration data callable from scripts as the `DataManager` facade.
 * Nearly all names lead straight to the function of the same name, so a script gets what that
 * function returns. The exceptions convert a result to a table, choose between overloads, or
 * answer with a fixed nil.
 */
#include "data/data_manager.h"

#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(DataManager) {
    using namespace DataManager;

    // Getspell, GetRuneStar and GetPetStar are each registered twice, for one and for two numbers.
    // lua::Taking names the parameter types, since the address of an overloaded function is
    // ambiguous without them. HeroFlyTab makes the same lookup as GetHeroFlyUp but passes it
    // through Required before turning it into a table, so the group is expected to exist.
    // GetDailySignupGrid and GetServerStartTask are bound here without the table conversion that
    // they get under `Database`.
    lua::Facade(state, "DataManager")
        .Op("GetHeroSkill", &GetHeroSkill)
        .Op("GetHeroAwake", &GetHeroAwake)
        .Op("GetHerostar", &GetHerostar)
        .Op("getHeroFate", &getHeroFate)
        .Op("GetHeroFlyUp", &GetHeroFlyUp)
        .Op("HeroFlyTab", [](int group) { return lua::ToTable(Required(GetHeroFlyUp(group), "the fly-up group")); })
        .Op("GetValue", lua::AsTable(&GetValue))
        .Op("GetConfigConsStageGrid", &GetConfigConsStageGrid)
        .Op("GetConfigConsStageByStage", &GetConfigConsStageByStage)
        .Op("GetSkillgroup", &GetSkillgroup)
        .Op("GetSkill", &GetSkill)
        .Op("GetSkillFlyUp", &GetSkillFlyUp)
        .Op("Getspell", lua::Taking<int>(&Getspell))
        .Op("Getspell", lua::Taking<int, int>(&Getspell))
        .Op("Getspellgrade", [](int /*grade*/, int /*level*/) { return nullptr; })  // nil by definition
        .Op("GetSpellBySkillID", &GetSpellBySkillID)
        .Op("GetBuffType", &GetBuffType)
        .Op("Getgem", &Getgem)
        .Op("GetgemResonate", &GetgemResonate)
        .Op("GetJewelInfo", &GetJewelInfo)
        .Op("getjewelStarUp", &getjewelStarUp)
        .Op("GetRuneStar", lua::Taking<int>(&GetRuneStar))
        .Op("GetRuneStar", lua::Taking<int, int>(&GetRuneStar))
        .Op("GetRuneAwakegroup", &GetRuneAwakegroup)
        .Op("GetRuneAwake", &GetRuneAwake)
        .Op("GetPetTalent", &GetPetTalent)
        .Op("GetPetAwakegroup", &GetPetAwakegroup)
        .Op("GetPetAwake", &GetPetAwake)
        .Op("GetPetStar", lua::Taking<int>(&GetPetStar))
        .Op("GetPetStar", lua::Taking<int, int>(&GetPetStar))
        .Op("GetPetInfo", &GetPetInfo)
        .Op("GetChapter", &GetChapter)
        .Op("GetStowerFloor", &GetStowerFloor)
        .Op("GetSTowerReward", &GetSTowerReward)
        .Op("GetGodAllSelect", &GetGodAllSelect)
        .Op("GetGodRankReward", &GetGodRankReward)
        .Op("GetDailySignupGrid", &GetDailySignupGrid)
        .Op("GetServerStartTask", &GetServerStartTask)
        .Op("GetReward", &GetReward)
        .Op("GetCost", &GetCost)
        .Op("Getguildskills", &Getguildskills)
        .Op("GetManorSkill", &GetManorSkill)
        .Op("GetGuidInfoList", &GetGuidInfoList)
        .Op("GetTalks", &GetTalks)
        .Op("GetManual", &GetManual)
        .Op("GetEmojitabs", &GetEmojitabs)
        .Op("GetEmojis", &GetEmojis)
        .Op("GetCityNpc", &GetCityNpc)
        .Op("GetItemName", &GetItemName);
}

}  // namespace lantern
