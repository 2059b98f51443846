/*
 * Walks a group's chain of events recursively, depth first. SetEvent finds the targets of one
 * event, and for each living one RunEvent applies the effect and the rest of the chain follows
 * before the next target's turn. ChainState goes down the recursion by value, so targets of the
 * same event start from the same earlier outcome, whatever happened to each other.
 */
#include "battle/event_chain.h"

#include "battle/battle.h"
#include "battle/conditions.h"
#include "battle/effects.h"
#include "battle/targets.h"

namespace lantern {
namespace {

bool Allows(AtkGoOnType rule, bool previousSucceeded) {
    // FAIL runs after a failure and SUCCEED after a success; any other rule allows both.
    return rule != (previousSucceeded ? AtkGoOnType::FAIL : AtkGoOnType::SUCCEED);
}

void AverageLife(const Targets& targets) {
    if (targets.empty()) return;
    int64_t shares = 0;
    // The shares are added up before any hp changes, then their whole-number mean is given to all:
    // rates of 5000 and 2000 become 3500 each. Roles with a larger maximum so end with more hp.
    for (const FightRole* target : targets) shares += target->HpShare();
    for (FightRole* target : targets) target->setPerHP(shares / std::ssize(targets));
}

ChainState RunEvent(const SkillEvent& event, AtkGoOnType rule, const ChainState& before) {
    // The conditions and the chance draw even when the rule forbids the effect.
    const bool passes = CheckSccess(event, before) && event.caster.battle.Passes(event.row.probability);
    ChainState after{.succeeded = passes && Allows(rule, before.succeeded), .result = before.result};
    if (after.succeeded) {
        // An effect without a result leaves the earlier one in place, so later conditions still
        // see the last hit, cure or kill.
        if (const auto result = SetEventEffect(event)) after.result = result;
    }
    event.caster.statusBuffer.OnRemove(BuffDelType::EVENT_END);
    return after;
}

struct EventChain {
    FightRole& caster;
    const ConfigSkill& skill;
    const ConfigSkillEventGroup& group;
    FightRole& groupTarget;

    /// Runs the chain from `index` on.
    void SetEvent(int index, const ChainState& before, FightRole& beforeTarget) const {
        // Tested at every step, as an event may kill the caster. SELF_DIE skills are exempt
        // because their caster is already dead when they start.
        if (caster.IsDead() && UseTime{skill.condition} != UseTime::SELF_DIE) return;
        if (!group.nextEvent.HasIndex(index)) return;
        const auto& [rule, eventId] = group.nextEvent[index];
        const auto row = ConfigSkillEvent::Find(eventId);
        if (!row) return;

        const Targets targets = TargetsOf(*row, beforeTarget);
        if (EffectType{row->effectType} == EffectType::AVERAGE_LIFE) return AverageLife(targets);  // ends the chain
        for (FightRole* target : targets) {
            // The list was made before the loop, and the chain run for an earlier target may have
            // killed this one. Its rest of the chain is skipped too.
            if (target->IsDead()) continue;
            const ChainState after = RunEvent({caster, *target, skill, *row}, AtkGoOnType{rule}, before);
            SetEvent(index + 1, after, *target);
        }
    }

    Targets TargetsOf(const ConfigSkillEvent& row, FightRole& beforeTarget) const {
        const AtkTargetType kind{row.targetChoose};
        // These two kinds come before the group's public list and override it. For the first event
        // both give the group's target.
        if (kind == AtkTargetType::EVEVNT_TARGET) return {&beforeTarget};
        if (kind == AtkTargetType::INHERIT) return {&groupTarget};
        if (AtkTargetType{group.targetChoose} == AtkTargetType::PUBLIC_TARGET) return caster.pubTargetList;
        return FindTargetByKind(caster, AtkTarget{row.targetCamp}, kind, row.targetParam);
    }
};

}  // namespace

void RunEventChain(FightRole& caster, const ConfigSkill& skill, const ConfigSkillEventGroup& group, FightRole& target) {
    EventChain{caster, skill, group, target}.SetEvent(0, {}, target);
}

}  // namespace lantern
