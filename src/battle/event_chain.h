#pragma once

namespace lantern {

class FightRole;
struct ConfigSkill;
struct ConfigSkillEventGroup;

/// Runs a group's chain of events for one of the group's targets. The rest of the chain runs anew after each target
/// of an event.
void RunEventChain(FightRole& caster, const ConfigSkill& skill, const ConfigSkillEventGroup& group, FightRole& target);

}  // namespace lantern
