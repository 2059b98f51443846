#pragma once

// The guild's members, what its officers may start, and the fortress.

#include <optional>

#include "model/friend.h"
#include "model/guild.h"

namespace lantern::Database {

/// The player first, then the others in the order of `SortGuildMember`.
HeldList<GuildMember> GetGuildMemberSortlist();
/// Those online first, then by office, devotion and power; 1 for a tie.
int SortGuildMember(const Held<GuildMember>& x, const Held<GuildMember>& y);

/// The `type` of `GetTeamTowerFriends`.
enum TowerPartners { ownFriends = 0, otherPlayers = 5 };
/// The session's own list, sorted in place: those online first, then by floor, power and id. Absent for another type.
std::optional<HeldList<FriendInfo>> GetTeamTowerFriends(int type);

// Whether the player may start it now.
bool CheckGuildfoodCanOpen();
bool CheckGuildTowerCanOpen();
/// Tells the open guild window whether the salary can be taken, and answers that. False while it is not open.
bool SetGuildSalaryRed();
/// The stamina that the heroes' special skills add to a feast.
int GetskillAddVit();

/// Sums the blood of the defenders of the own guild, or of the other one, into `GameData::fortPos`.
void SetFortState(bool flag);

}  // namespace lantern::Database
