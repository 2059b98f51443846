#pragma once

#include "model/gear.h"
#include "model/team.h"

namespace lantern::Database {

Held<TeamInfo> GetTeamInfo(int teamIndex);
/// The team that the windows show, `GameData::CurrentTeamIndex`.
Held<TeamInfo> ShownTeam();
bool CheckHeroInTeam(int teamIndex, int heroID);

// These look at the server's current team, `PlayerInfo::team`, and answer its first such position or null.
Held<protobuf::PBPositionInfo> IsTeamhero(int heroid);
Held<protobuf::PBPositionInfo> GetTeamJewel(int jeweluid);
Held<protobuf::PBPositionInfo> GetTeamRune(int runeuid);
Held<protobuf::PBPositionInfo> GetTeamEquip(int equipuid);
bool CheckTeamEquip(int equipuid);
bool IsTeampet(int petid);
/// The first jewel of this kind that the team's first position wears, or null.
Held<Jewelinfo> GetPlayerJewelinfo(int bid);

// The uids worn in any team, each once, in order of first appearance.
List<int> GetAllTeamJewel();
List<int> GetAllTeamRune();
List<int> GetAllTeamEquip();
/// Only those in this place of a position's equipment.
List<int> GetAllTeamInfoEquip(int index);

}  // namespace lantern::Database
