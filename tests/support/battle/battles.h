#pragma once

// Small battles, written out by hand. Every helper that makes a row gives it a fresh id and answers that.

#include <string>
#include <vector>

#include "battle/battle.h"
#include "config/rows/buff.h"
#include "config/rows/skill.h"

namespace lantern {

/// Puts the battle constants. Each energy gain has a value of its own: 1 for an action, 2 and 3 for dealing a rage
/// skill and any other, 4 and 5 for taking them.
void PutBattleGlobals();

/// Attack 1000, hp 10000, no skills, and a camp without attributes.
RoleSheet Fighter(int position);
/// One wave of these combatants, each in the slot of its position.
BattleSetup Field(const std::vector<RoleSheet>& roles);

/// An unconditional event on its group's target.
ConfigSkillEvent Event(EffectType effect, List<int> params);
/// A physical hit at the full rate that draws for nothing else.
ConfigSkillEvent Hit();
ConfigSkillEventGroup Group(AtkTarget side, AtkTargetType kind, const std::vector<ConfigSkillEvent>& chain);
int PutEvent(ConfigSkillEvent event);
/// A `probability` or `maxRage` of 0 stands for "always".
int PutSkill(ConfigSkill skill, const std::vector<ConfigSkillEventGroup>& groups);
/// A skill that runs one event on its caster at this moment.
int PutPassive(UseTime moment, const ConfigSkillEvent& event);
int PutNormalAttack(const ConfigSkillEvent& event = Hit());

struct BuffEffect {
    BuffEffectType kind;
    List<int> params;
};
int PutBuff(const std::vector<BuffEffect>& effects, ConfigBuff buff = {.time = 9, .dispel = 1, .overMax = 9});

/// The entries as "HP_CHANGE@6 -800 700" or "ATK@0 12 [6,7]", joined by "; ".
std::string Shown(const RecordRound& step);
/// The entries written since the last call, without those about team energy.
std::string TakeEntries(Battle& battle);
FightRole& RoleAt(Battle& battle, int position);
/// How often the battle has drawn since it was seeded.
int DrawCount(const Battle& battle, int64_t seed);

}  // namespace lantern
