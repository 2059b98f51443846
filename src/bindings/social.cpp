/*
 * Adds the friend, invitation and guild operations to the Database facade. Searches and changes go
 * through Database functions, while plain reads take a member of the current session and convert
 * it, with ToTable or ToDict, for the script.
 */
#include "data/social.h"
#include "config/rows/guild.h"
#include "data/orders.h"
#include "data/session.h"
#include "model/guild.h"
#include "model/guild_war.h"
#include "net/messages/common.pb.h"
#include "net/messages/guild.pb.h"
#include "net/messages/guild_war.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Social) {
    // The guild reads go down one chain: GetGuildHomeInfo gives myguildInfo, GetMyGuildInfo its
    // info, and GetMyGuildBuilding the builds inside that, so each deeper one needs the levels
    // above it to be set. GetGuildInfo reads guildInfo, a separate field of the session. In the
    // same way GetGuildMissionList reads the task member of what GetGuildMissionInfo returns.
    lua::Facade(state, "Database")
        .Op("GetFriendInfoList", lua::AsTable(&Database::GetFriendInfoList))
        .Op("GetFriendInfoSort", &Database::GetFriendInfoSort)
        .Op("GetFriendInfoByID", lua::AsTable(&Database::GetFriendInfoByID))
        .Op("CheckisFriend", &Database::CheckisFriend)
        .Op("GetallFriendGiftinfo", [] { return lua::ToTable(Session()->firendGifts); })
        .Op("GetoneFriendGift", [] { return lua::ToTable(Session()->firendGifts[0]); })
        .Op("RemoveFriendGiftatindex", &Database::RemoveFriendGiftatindex)
        .Op("AddFriendtoPrivatChat", &Database::AddFriendtoPrivatChat)
        .Op("AddPrivatplayerChat", &Database::AddPrivatplayerChat)
        .Op("GetInviteInfo", lua::AsTable(&Database::GetInviteInfo))
        .Op("GetAllInviteInfo", [] { return lua::ToTable(Session()->inviteInfo); })
        .Op("GetGuildInfo", [] { return lua::ToDict(Session()->guildInfo); })
        .Op("GetGuildHomeInfo", [] { return lua::ToTable(Session()->myguildInfo); })
        .Op("GetMyGuildInfo", [] { return lua::ToTable(Session()->myguildInfo->info); })
        .Op("GetMyGuildBuilding", [] { return lua::ToTable(Session()->myguildInfo->info->builds); })
        .Op("GetGuildMember", [] { return lua::ToDict(Session()->myguildInfo->guildMember); })
        .Op("GetPlayerGuildOffice", &Database::GetPlayerGuildOffice)
        .Op("GetGuildSkillInfo", [] { return lua::ToDict(Session()->myguildInfo->GetGuildSkillInfo()); })
        .Op("GetGuildMissionInfo", [] { return lua::ToTable(Session()->myGuildMissionInfo); })
        .Op("GetGuildMissionList", [] { return lua::ToTable(Session()->myGuildMissionInfo->task); })
        .Op("GetGuildTowersBuildlevel", &Database::GetGuildTowersBuildlevel)
        .Op("GetPenglaiInfo", [] { return lua::ToTable(Session()->pengLaiInfo); });
}

}  // namespace lantern
