/*
 * Runs the phases of one combatant's turn. `StartRound` ticks the buffs and decides whether it can
 * act, `SetAtk` performs the action and its repeats, and `EndRound` fires the closing triggers. In
 * an action the first skill that `SetEventGroup` accepts is cast, and the use-time events follow
 * it.
 */
#include "battle/action.h"

#include "battle/battle.h"
#include "battle/casting.h"
#include "battle/constants.h"
#include "battle/moments.h"
#include "config/rows/global.h"

namespace lantern {
namespace {

void AfterRageSkill(FightRole& actor) {
    CheckEventGroup(actor, UseTime::BEFOREUSE_SKILLATK);
    CheckEventGroup(actor, UseTime::USE_ATK);
    CheckEventGroup(actor, UseTime::USE_SKILLATK);
    CheckTeamEventGroup(actor, UseTime::TEAM_SKILL, AtkTarget::SELF);
}

void CastBestSkill(FightRole& actor) {
    const bool canChoose = !actor.Has(BuffEffectType::TAUNT) && !actor.Has(BuffEffectType::CHAOS);
    // Taunt or chaos rules out both this skill and the jewel skill, which leaves the normal
    // attack.
    if (canChoose && SetEventGroup(actor, actor.skillAtkID)) return AfterRageSkill(actor);

    const bool castJewelSkill = canChoose && SetEventGroup(actor, actor.jewelAtkID);
    if (!castJewelSkill) SetEventGroup(actor, actor.norAtkID);
    CheckEventGroup(actor, UseTime::USE_ATK);
    // Raised after a jewel skill as well as after a normal attack.
    CheckEventGroup(actor, UseTime::USE_NORATK);
}

void Act(FightRole& actor) {
    Battle& battle = actor.battle;
    // Cleared for each action, so an extra action starts with both flags down too.
    battle.addEnergy = battle.addEnemyEnergy = false;
    battle.AddFormationEnergy(actor, GlobalParam(CONST_SPELL_ACTION_ENERGY));
    CastBestSkill(actor);
    actor.statusBuffer.OnTrigger(BuffEffectType::CONTINUEATK);
}

}  // namespace

bool StartRound(FightRole& actor) {
    StatusBuffer& buffs = actor.statusBuffer;
    buffs.OnRound();
    // A true answer from burning skips the poison.
    const bool died = buffs.OnTrigger(BuffEffectType::BURN) || buffs.OnTrigger(BuffEffectType::POISON);
    if (died || actor.IsDisabled()) return false;
    // Reached only when the actor can act; otherwise the old targets stay in the list.
    actor.pubTargetList.clear();
    return true;
}

void SetAtk(FightRole& actor) {
    Act(actor);
    // The count is read anew each time and lowered before acting, so extra actions gained during
    // an extra action are carried out as well.
    while (actor.contac > 0) {
        --actor.contac;
        Act(actor);
    }
}

void EndRound(FightRole& actor) {
    if (actor.IsDead()) return;
    actor.statusBuffer.OnTrigger(BuffEffectType::CHANGE_VALUE, static_cast<int>(ChangeTime::TurnEnd));
    CheckEventGroup(actor, UseTime::ACTION_END);
    // Comes last, after the turn-end trigger and the action-end events have run.
    actor.statusBuffer.OnRemove(BuffDelType::ACTION_END);
}

}  // namespace lantern
