#pragma once

#include <span>

#include "battle/play_out.h"
#include "server/character.h"

namespace lantern::server {

/// Runs the character's started fight again, from its seed and the team skills that the client says it used.
PlayedBattle RerunDungeon(const Character& character, std::span<const UseSkillInfo> skillUses);

/// An arena match between the character's team and a rival's.
PlayedBattle PlayArenaMatch(const Character& character, int seed);

}  // namespace lantern::server
