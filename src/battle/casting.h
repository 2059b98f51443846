#pragma once

#include "battle/skill_codes.h"

namespace lantern {

class FightRole;

/// Casts a skill if it can be cast at this moment, aiming all its event groups at `forcedTarget` when there is one.
/// Answers whether it was cast. A cast that breaks off answers false and costs nothing, but what it did stands.
bool SetEventGroup(FightRole& caster, int skillId, UseTime moment = UseTime::ACTIVE, FightRole* forcedTarget = nullptr);

enum class TeamSkillState {
    Ready,
    LacksEnergy,
    Unavailable,  ///< unknown, or cooling down
};

TeamSkillState CheckUseFormationType(const FightRole& formationRole, int skillId);

}  // namespace lantern
