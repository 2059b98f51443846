/*
 * Checks what player settings, device settings and accounts leave in storage and how they read
 * back. Each test works in its own temporary folder, and opening the preferences file again stands
 * for a restart. Records are strings of fields parted by semicolons, and the tests also plant
 * short and unreadable ones to see which defaults take their place.
 */
#include "core/game_manager.h"
#include "core/user_info.h"
#include "data/session.h"
#include "features/common/settings_stores.h"
#include "model/player_info.h"
#include "platform/device/passwords.h"
#include "platform/device/preferences.h"
#include "platform/engine/audio/audio_source.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"

namespace lantern {
namespace {

using namespace CommonFunManager;
using testing::ElementsAre;

class StoredSettings : public testing::Test {
protected:
    StoredSettings() {
        Reopen();
        Passwords::Instance().Open(folder.Path());
    }
    // Opens the preferences alone; the passwords stay open from the constructor on.
    void Reopen() { Preferences::Instance().Open(folder / "preferences.json"); }

    const TempFolder folder;
};

TEST_F(StoredSettings, EachPlayersRecordSurvivesARestart) {
    Database::OnEnterGame();
    // The player's pid, as text, is the key the record is stored under.
    Session()->player = Hold(PlayerInfo{.pid = 10023});
    PlayerSettings()->story = {"a", "b"};
    // The link contains a semicolon, which also parts the fields, and must still come back whole.
    PlayerSettings()->superVipLink = "http://x/?a;b";
    PlayerSettings()->GameSpeed = 1.25F;
    SetLimitHero(1'700'000'000'000);
    const std::string stored = Preferences::Instance().GetString("10023");
    EXPECT_THAT(stored, testing::StartsWith("a,b,;0;0;1.25;0;;0;;0;0;0;0;;;0,0;;"));
    EXPECT_EQ(std::ranges::count(stored, ';'), 46);

    Reopen();
    // Player 7 has no record, so the mark set for 10023 must not show; loading 10023 afterwards
    // has to bring it back from storage.
    LoadData("7");
    EXPECT_TRUE(ShowActiveLimitHero(1'700'000'000'000));
    LoadData("10023");
    EXPECT_FALSE(ShowActiveLimitHero(1'700'000'001'000));
    EXPECT_EQ(PlayerSettings()->superVipLink, "http://x/?a;b");

    // One unreadable field throws away the whole record, including the story entry before it that
    // could be read.
    Preferences::Instance().SetString("10023", "a,;1;oops;");
    LoadData("10023");
    EXPECT_EQ(PlayerSettings()->SaveData(), GameSettingInfo().SaveData());
}

TEST_F(StoredSettings, TheDeviceRecordAlwaysHoldsSevenSwitches) {
    // A short record is filled up with defaults: 0,0 keeps its two values and gains 2,0,0,1,0. One
    // unreadable value discards them all, so the leading 0 of the last case comes back as 1.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1,1,2,0,0,1,0,;"}, {"0,0,;", "0,0,2,0,0,1,0,;"}, {"0,x,;", "1,1,2,0,0,1,0,;"}};
    for (const auto& [stored, expected] : cases) {
        Preferences::Instance().SetString("SettingInfo", stored);
        LoadGlobalData();
        EXPECT_EQ(CommonSettings::Instance().globalSetting->SaveData(), expected);
    }
    // Defaults, whether for the unreadable record above or a missing one, leave the listener as it was.
    AudioListener& listener = *GameManager::Instance().Listener;
    listener.SetEnabled(false);
    LoadGlobalData();
    EXPECT_FALSE(listener.IsEnabled());
    Preferences::Instance().DeleteKey("SettingInfo");
    LoadGlobalData();
    EXPECT_TRUE(IsMusicOpen());
    EXPECT_FALSE(listener.IsEnabled());
    // A readable record does set the listener, even one with a single value.
    Preferences::Instance().SetString("SettingInfo", "1,;");
    LoadGlobalData();
    EXPECT_TRUE(listener.IsEnabled());

    SetSettingState({0, 1, 0});
    EXPECT_FALSE(IsSoundOpen() || HasOutline() || GameManager::Instance().Listener->IsEnabled());
    // The three given values replace the first three switches, and the other four stay as they
    // were.
    EXPECT_EQ(Preferences::Instance().GetString("SettingInfo"), "0,1,0,0,0,1,0,;");
}

TEST_F(StoredSettings, AccountsKeepTheirPasswordsOutOfThePreferences) {
    // The account below shares its name with this setting, whose number has to be unchanged at the
    // end.
    Preferences::Instance().SetInt("Version", 3);
    EXPECT_THAT(UserInfo::GetUserInfo("Version", "secret1"), ElementsAre("Version@secret1"));
    // The first password given for a name is kept; a different one later does not replace it.
    EXPECT_THAT(UserInfo::GetUserInfo("Version", "other"), ElementsAre("Version@secret1"));
    EXPECT_THAT(UserInfo::GetUserInfo("a?b", "secret2"), ElementsAre("a?b@secret2"));
    UserInfo::GetUserInfo("ann", "secret3");
    UserInfo::SaveLastLoginName("ann", "secret3");
    UserInfo::DeleteName("Version");

    Reopen();
    EXPECT_THAT(UserInfo::PlayerTolist(), ElementsAre("ann@ann@secret3"));
    // DeleteName leaves the name registered, even after the restart.
    EXPECT_TRUE(UserInfo::NameisRegisted("Version"));
    EXPECT_EQ(UserInfo::GetLastLoginName(), "ann@secret3");
    EXPECT_EQ(Preferences::Instance().GetInt("Version"), 3);
    // All three passwords contain this word, so one search of the file covers them.
    EXPECT_THAT(folder.Read("preferences.json"), testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
}  // namespace lantern
