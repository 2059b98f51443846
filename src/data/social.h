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

/// Shows and removes one gift of the friend's latest entry in `GameData::firendGifts`, if there is an entry.
void RemoveFriendGiftatindex(int fid, int index);

// These turn the private chat to the player, and start a conversation unless there is one.
/// Starts none with a player who is in neither list.
void AddFriendtoPrivatChat(int pid);
void AddPrivatplayerChat(int pid, int icon, int frame, const std::string& name);

/// Takes out the oldest invitation; null when there is none.
Held<InviteInfo> GetInviteInfo();

inline constexpr int noGuildOffice = -1;
/// The member's row of `ConfigGuildOffice`, or `noGuildOffice` for one who is no member.
int GetPlayerGuildOffice(int pid);
/// Whether the player's office may start the guild's activities, and this one is open right now.
bool IsGuildPlayOpen(int play);
/// The building level at which the guild has `num` towers, or 0.
int GetGuildTowersBuildlevel(int num);

}  // namespace lantern::Database
