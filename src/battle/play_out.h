#pragma once

#include <span>

#include <memory>

#include "battle/battle.h"

namespace lantern {

struct PlayedBattle {
    FightResult result = FightResult::NONE;
    List<std::shared_ptr<RecordTurn>> turns;
};

/// Runs a battle from its start to its end with nobody watching. The record holds what a client that showed the
/// battle would send: every step that is not empty, and none of the opening entries.
PlayedBattle PlayOut(Battle& battle);

/// As a server checks a battle: the first side casts a team skill only where `skillUses` says that it did.
PlayedBattle PlayOut(Battle& battle, std::span<const UseSkillInfo> skillUses);

}  // namespace lantern
