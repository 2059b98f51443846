#pragma once

// The two settings records, the audio and picture switches, and the fight speed.

#include <string>

#include "base/held.h"
#include "base/singleton.h"
#include "core/game_setting_info.h"

namespace lantern {

/// The stored values of `CommonFunManager`.
struct CommonSettings : Singleton<CommonSettings> {
    Held<GameSettingInfo> gameSettingInfo = Hold(GameSettingInfo{});
    Held<GlobalSetting> globalSetting = Hold(GlobalSetting{});

    // From the version answer
    std::string announceUrl;
    std::string adeKey;
    int minVersion = 0;

    /// The battle's time scale, kept aside while a story or a cut-in is shown.
    float fightTimeScale = 1;
    /// By fight-speed index.
    List<float> timeScale{0, 1, 1.25F, 1.5F};
    List<std::string> jewelTypeSprName{"gong", "yu", "fu", "qiang"};
};

namespace CommonFunManager {

inline Held<GameSettingInfo> PlayerSettings() {
    return CommonSettings::Instance().gameSettingInfo;
}

/// A record that is missing or does not parse gives the defaults.
void LoadData(const std::string& pid);
/// Does nothing while there is no player.
void SaveData();
/// Only a stored, readable record switches the audio listener.
void LoadGlobalData();
void SaveGlobalData();
/// Takes the switches of the settings window, follows them and saves them.
void SetSettingState(const List<int>& set);

bool IsMusicOpen();
/// It follows the music switch too.
bool IsSoundOpen();
bool HasShadow();
bool HasOutline();
bool HasBloom();

// Each setter saves at once.
void SetLimitHero(int64_t time);
/// Whether `time` lies on another day than the stored one.
bool ShowActiveLimitHero(int64_t time);
void SetTimeFirstFull(int64_t time);
bool ShowActiveTimeFirstFull(int64_t time);
void SetRewards(int time);
int RewardsCount();
void SavePetGuajiMultiple(int num);
int PetGuajiMultiple();
void SaveBossTiaozhan(bool boo);
bool BossTiaozhan();
void SetOpenGuidePanel(int id);
void SetTeaminfoisstrenghero(bool state);
void AddTalkTaskID(int talkTaskID);

/// Sets the engine's time scale by fight-speed index.
void ChangeGameSpeed(int timeSpeed);
/// Saves the session's fight speed.
void SetFightSpeed();
/// Takes the saved auto-fight switch into the session, and answers it.
bool GetAutoFightState();
void SetAutoFightState();

}  // namespace CommonFunManager
}  // namespace lantern
