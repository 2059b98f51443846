/*
 * Keeps one settings record for the player, stored under the player's id, and one for the device,
 * stored under a fixed key. Loading puts a fresh record into `CommonSettings`; the getters read it
 * from memory, and the setters change it there and then write the whole record back to the
 * preferences. The device record also decides whether the audio listener is enabled and whether
 * shadows, outlines and bloom are on. Fight speed and the auto-fight switch are copied between the
 * player's record and the session.
 */
#include "features/common/settings_stores.h"

#include <chrono>
#include <optional>

#include "assets/music_manager.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "data/session.h"
#include "model/player_info.h"
#include "platform/device/preferences.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/time.h"

namespace lantern::CommonFunManager {
namespace {

constexpr const char* deviceKey = "SettingInfo";

/// Nothing when the key is missing or its text does not parse.
template <class Record>
std::optional<Record> Stored(const std::string& key) {
    // A missing key is the normal case on a first run, so it gives nothing without a warning.
    if (!Preferences::Instance().HasKey(key)) return std::nullopt;
    try {
        // The record is local to the `try`, so one that fails halfway through parsing is dropped
        // whole and never mixes with the defaults.
        Record record;
        record.LoadData(Preferences::Instance().GetString(key));
        return record;
    } catch (const Error& error) {
        LogWarning("the settings under \"{}\" are unreadable, so the defaults hold: {}", key, error.what());
        return std::nullopt;
    }
}

int DeviceValue(GlobalSetting::Position position) {
    return CommonSettings::Instance().globalSetting->setting[position];
}

// Quality 0 turns the extra off whatever its own switch says: quality 0 with the switch at 1 gives
// false, quality 2 with the switch at 1 gives true.
bool HasPictureExtra(GlobalSetting::Position position) {
    return DeviceValue(GlobalSetting::quality) > 0 && DeviceValue(position) == 1;
}

void FollowMusicSwitch() {
    GameManager::Instance().Listener->SetEnabled(IsMusicOpen());
}

// `type_identity_t` keeps `value` out of the deduction, so `T` comes from the field alone and an
// argument of another type is converted to it.
template <class T>
void Save(T GameSettingInfo::*field, std::type_identity_t<T> value) {
    (*PlayerSettings()).*field = value;
    SaveData();
}

// The zone is added before rounding down, so the day turns at local midnight. With a zone of 8
// hours, 57600000 becomes 86400000, which is day 1, though in UTC it is still day 0.
auto ShownDay(int64_t stamp) {
    return std::chrono::floor<std::chrono::days>(std::chrono::milliseconds(stamp) + Global::TimeZone());
}

}  // namespace

void LoadData(const std::string& pid) {
    // The defaults replace the record held before, so a player without a stored one does not
    // inherit another player's settings.
    CommonSettings::Instance().gameSettingInfo = Hold(Stored<GameSettingInfo>(pid).value_or(GameSettingInfo{}));
}

void SaveData() {
    // The session is tested first because the player is reached through it. Without a player there
    // is no key to write under, and a setter then changes memory only.
    if (!Database::HasSession() || !Session()->player) return;
    Preferences::Instance().SetString(fmt::to_string(Session()->player->pid), PlayerSettings()->SaveData());
}

void LoadGlobalData() {
    std::optional<GlobalSetting> stored = Stored<GlobalSetting>(deviceKey);
    CommonSettings::Instance().globalSetting = Hold(stored.value_or(GlobalSetting{}));
    // Defaults are no choice of the player's, so they leave the listener as it was.
    if (stored) FollowMusicSwitch();
}

void SaveGlobalData() {
    Preferences::Instance().SetString(deviceKey, CommonSettings::Instance().globalSetting->SaveData());
}

void SetSettingState(const List<int>& set) {
    // The record must take the new values first, since `FollowMusicSwitch` reads the switch back
    // from it.
    CommonSettings::Instance().globalSetting->Take(set);
    FollowMusicSwitch();
    MusicManager::Instance().ChangeMusic();
    SaveGlobalData();
}

bool IsMusicOpen() {
    return DeviceValue(GlobalSetting::music) == 1;
}
bool IsSoundOpen() {
    return IsMusicOpen();
}
bool HasShadow() {
    return HasPictureExtra(GlobalSetting::shadows);
}
bool HasOutline() {
    return HasPictureExtra(GlobalSetting::outlines);
}
bool HasBloom() {
    return HasPictureExtra(GlobalSetting::bloom);
}

void SetLimitHero(int64_t time) {
    Save(&GameSettingInfo::TimeHero, time);
}
bool ShowActiveLimitHero(int64_t time) {
    return ShownDay(time) != ShownDay(PlayerSettings()->TimeHero);
}
void SetTimeFirstFull(int64_t time) {
    Save(&GameSettingInfo::TimeFirstFull, time);
}
bool ShowActiveTimeFirstFull(int64_t time) {
    return ShownDay(time) != ShownDay(PlayerSettings()->TimeFirstFull);
}
void SetRewards(int time) {
    Save(&GameSettingInfo::Rewards, time);
}
int RewardsCount() {
    return PlayerSettings()->Rewards;
}
void SavePetGuajiMultiple(int num) {
    Save(&GameSettingInfo::multiple, num);
}
int PetGuajiMultiple() {
    return PlayerSettings()->multiple;
}
void SaveBossTiaozhan(bool boo) {
    Save(&GameSettingInfo::BoosChek, boo);
}
bool BossTiaozhan() {
    return PlayerSettings()->BoosChek;
}
void SetTeaminfoisstrenghero(bool state) {
    Save(&GameSettingInfo::isstrenghero, state);
}

void SetOpenGuidePanel(int id) {
    PlayerSettings()->showOpenGuidePanelList.Add(id);
    SaveData();
}

void AddTalkTaskID(int talkTaskID) {
    if (PlayerSettings()->TalkTaskIDList.Contains(talkTaskID)) return Global::DebugLogError("这个任务已经完成!");
    PlayerSettings()->TalkTaskIDList.Add(talkTaskID);
    SaveData();
}

void ChangeGameSpeed(int timeSpeed) {
    // The index must lie within the list of scales: 2 gives 1.25, and 0 stops scaled time.
    Time::SetScale(CommonSettings::Instance().timeScale[timeSpeed]);
}

void SetFightSpeed() {
    // Set without saving, as the `Save` below writes the whole record and so stores both values at
    // once.
    PlayerSettings()->GameSpeed = Session()->GameSpeed;
    Save(&GameSettingInfo::GameSpeedIndex, Session()->GameSpeedIndex);
}

bool GetAutoFightState() {
    return Session()->IsAutoFight = PlayerSettings()->IsAutoFight;
}

void SetAutoFightState() {
    Save(&GameSettingInfo::IsAutoFight, Session()->IsAutoFight);
}

}  // namespace lantern::CommonFunManager
