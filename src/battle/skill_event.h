#pragma once

#include <optional>

#include "battle/fight_role.h"
#include "battle/skill_codes.h"
#include "config/rows/skill.h"

namespace lantern {

/// How one hit or cure went.
struct AtkResult {
    bool hit = true;
    bool critical = false;
    bool block = false;
    bool kill = false;
};

/// One event of a skill, on one target.
struct SkillEvent {
    FightRole& caster;
    FightRole& target;
    const ConfigSkill& skill;
    const ConfigSkillEvent& row;

    EffectType Effect() const { return EffectType{row.effectType}; }
    /// Throws when the row has too few.
    int Param(int index) const { return row.effectParam[index]; }
};

/// What an event hands on to the next of its chain.
struct ChainState {
    bool succeeded = true;
    std::optional<AtkResult> result;  ///< of the latest event that had one
};

}  // namespace lantern
