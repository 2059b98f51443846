/*
 * Lets scripts read fashions, bubbles, icons, titles, profiles and manors through the table
 * Database. Much of this lies in the session, which the lambdas consult anew on each call. Whole
 * collections are converted to Lua tables, while questions of ownership are answered with
 * Contains.
 */
#include "data/profile.h"
#include "data/avatar.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "features/common/settings_stores.h"
#include "model/manor.h"
#include "net/messages/common.pb.h"
#include "net/messages/manor.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/task.pb.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

// Serves both forms of GetplayerProfileList: one passes the script's id, the other the session's
// showteaminfoPlayerid.
lua::Table ProfileOf(int pid) {
    return lua::ToTable(Session()->playerProfileList.At(pid));
}

// Sets the two manor values together, so that friendid always belongs to the latest showid.
// GetManorinfoshow gives back only the first of them.
void SetManorinfoshow(int showid, int friendid) {
    Session()->manorinfoshow = showid;
    Session()->manorfriendid = friendid;
}

}  // namespace

SCRIPT_BINDINGS(Profile) {
    // GetManorInfo and GetManorInfoTable read the same entry of manorinfo, but only the second
    // converts it to a table. GetSettingState is the one entry that reads CommonSettings instead
    // of the session, and its globalSetting must be set by then.
    lua::Facade(state, "Database")
        .Op("GetHeroFashionID", &Database::GetHeroFashionID)
        .Op("GetDefaultHeroResourceID", &Database::GetDefaultHeroResourceID)
        .Op("CurrentDressFashionID", &Database::CurrentDressFashionID)
        .Op("GetFashionInfo", [] { return lua::ToTable(Session()->player->fashions); })
        .Op("IsHaveBubble", [](int id) { return Session()->playerBubble.Contains(id); })
        .Op("IsHaveIcon", [](int icon) { return Session()->playerIcon.Contains(icon); })
        .Op("IsHaveFrame", [](int frame) { return Session()->playerFrame.Contains(frame); })
        .Op("GetEmojiCount", [] { return lua::ToTable(Session()->playerEmojis); })
        .Op("GetEmojibyGroup", lua::AsTable(&DataManager::GetEmojis))
        .Op("GetForeverTittle", [] { return lua::ToTable(Session()->TittleForever); })
        .Op("GetLimitTittle", [] { return lua::ToTable(Session()->TittleLimit); })
        .Op("GetTittleRemove", [] { return lua::ToTable(Session()->TittleRemove); })
        .Op("GetNoForever", lua::AsTable(&Database::GetNoForever))
        .Op("GetNoLimit", lua::AsTable(&Database::GetNoLimit))
        .Op("GetAllVITTIME", &Database::GetAllVITTIME)
        .Op("GetAllVIMTIME", &Database::GetAllVIMTIME)
        .Op("GetSettingState", [] { return lua::ToTable(CommonSettings::Instance().globalSetting->setting); })
        .Op("GetplayerProfileList", &ProfileOf)
        .Op("GetplayerProfileList", [] { return ProfileOf(Session()->showteaminfoPlayerid); })
        .Op("GetManorInfo", [](int id) { return Session()->manorinfo[id]; })
        .Op("GetManorInfoTable", [](int id) { return lua::ToTable(Session()->manorinfo[id]); })
        .Op("GetManorinfoshow", [] { return Session()->manorinfoshow; })
        .Op("SetManorinfoshow", &SetManorinfoshow);
}

}  // namespace lantern
