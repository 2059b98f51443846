#pragma once

// Friends, invitations and the guild. A `type` of 0 picks the player's friends, any other the recommended players.

#include "model/friend.h"
#include "model/team_room.h"

namespace lantern::Database {

/// The list, sorted in place by `GetFriendInfoSort`.
Held<FriendListInfo> GetFriendInfoList(int type);
/// Null when the list lacks the player.
Held<FriendInfo> GetFriendInfoByID(int friendPid, int type);
/// Whether either list has the player.
bool CheckisFriend(int pid);

/// Takes out the oldest invitation; null when there is none.
Held<InviteInfo> GetInviteInfo();

inline constexpr int noGuildOffice = -1;
/// The member's row of `ConfigGuildOffice`, or `noGuildOffice` for one who is no member.
int GetPlayerGuildOffice(int pid);
/// The building level at which the guild has `num` towers, or 0.
int GetGuildTowersBuildlevel(int num);

}  // namespace lantern::Database
