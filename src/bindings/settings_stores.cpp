/*
 * Publishes the settings to Lua under the name CommonFunManager: fields of the CommonSettings
 * singleton become variables, and the functions that load, save, query and change settings become
 * operations. FieldOfInstance turns a member pointer into a getter that returns a reference, so
 * scripts work on the live field and not on a snapshot. XorKey goes through a getter and a setter
 * function instead.
 */
#include "features/common/settings_stores.h"

#include "bindings/singleton_field.h"
#include "data/tables.h"
#include "platform/lua/binding.h"

namespace lantern {

// The using directive is what lets bare names such as LoadData and SaveData below resolve to the
// functions of that namespace.
SCRIPT_BINDINGS(SettingsStores) {
    using namespace CommonFunManager;
    // LoadGlobalData takes an optional text and ignores it, so calls with and without the argument
    // do the same load. XorKey is also read by the LoadTable method of script tables, at each
    // call.
    lua::Facade(state, "CommonFunManager")
        .Variable("gameSettingInfo", FieldOfInstance(&CommonSettings::gameSettingInfo))
        .Variable("globalSetting", FieldOfInstance(&CommonSettings::globalSetting))
        .Variable("announceUrl", FieldOfInstance(&CommonSettings::announceUrl))
        .Variable("adeKey", FieldOfInstance(&CommonSettings::adeKey))
        .Variable("minVersion", FieldOfInstance(&CommonSettings::minVersion))
        .Variable("fightTimeScale", FieldOfInstance(&CommonSettings::fightTimeScale))
        .Variable("timeScale", FieldOfInstance(&CommonSettings::timeScale))
        .Variable("jewelTypeSprName", FieldOfInstance(&CommonSettings::jewelTypeSprName))
        .Variable("XorKey", &XorKey, &SetXorKey)
        .Op("LoadData", &LoadData)
        .Op("SaveData", &SaveData)
        .Op("LoadGlobalData", [](const std::optional<std::string>& /*pid*/) { LoadGlobalData(); })
        .Op("SaveGlobalData", &SaveGlobalData)
        .Op("SetSettingState", &SetSettingState)
        .Op("IsMusicOpen", &IsMusicOpen)
        .Op("IsSoundOpen", &IsSoundOpen)
        .Op("HasShadow", &HasShadow)
        .Op("HasOutline", &HasOutline)
        .Op("HasBloom", &HasBloom)
        .Op("SetLimitHero", &SetLimitHero)
        .Op("ShowActiveLimitHero", &ShowActiveLimitHero)
        .Op("SetTimeFirstFull", &SetTimeFirstFull)
        .Op("ShowActiveTimeFirstFull", &ShowActiveTimeFirstFull)
        .Op("SetRewards", &SetRewards)
        .Op("RewardsCount", &RewardsCount)
        .Op("SavePetGuajiMultiple", &SavePetGuajiMultiple)
        .Op("PetGuajiMultiple", &PetGuajiMultiple)
        .Op("SaveBossTiaozhan", &SaveBossTiaozhan)
        .Op("BossTiaozhan", &BossTiaozhan)
        .Op("SetOpenGuidePanel", &SetOpenGuidePanel)
        .Op("SetTeaminfoisstrenghero", &SetTeaminfoisstrenghero)
        .Op("AddTalkTaskID", &AddTalkTaskID)
        .Op("ChangeGameSpeed", &ChangeGameSpeed)
        .Op("SetFightSpeed", &SetFightSpeed)
        .Op("GetAutoFightState", &GetAutoFightState)
        .Op("SetAutoFightState", &SetAutoFightState);
}

}  // namespace lantern
