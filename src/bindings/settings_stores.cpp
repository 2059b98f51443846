#include "features/common/settings_stores.h"

#include "data/tables.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

template <class T>
auto Stored(T CommonSettings::*field) {
    return [field]() -> T& { return CommonSettings::Instance().*field; };
}

}  // namespace

SCRIPT_BINDINGS(SettingsStores) {
    using namespace CommonFunManager;
    lua::Facade(state, "CommonFunManager")
        .Variable("gameSettingInfo", Stored(&CommonSettings::gameSettingInfo))
        .Variable("globalSetting", Stored(&CommonSettings::globalSetting))
        .Variable("announceUrl", Stored(&CommonSettings::announceUrl))
        .Variable("adeKey", Stored(&CommonSettings::adeKey))
        .Variable("minVersion", Stored(&CommonSettings::minVersion))
        .Variable("fightTimeScale", Stored(&CommonSettings::fightTimeScale))
        .Variable("timeScale", Stored(&CommonSettings::timeScale))
        .Variable("jewelTypeSprName", Stored(&CommonSettings::jewelTypeSprName))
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
