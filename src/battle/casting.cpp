#include "battle/casting.h"

#include <optional>
#include <utility>

#include "base/log.h"
#include "battle/battle.h"
#include "battle/event_chain.h"
#include "battle/targets.h"
#include "config/rows/skill.h"

namespace lantern {
namespace {

/// A group's `showTarget`.
enum class ShownIn { Nothing, EntryOfCast, OwnEntry };

bool IsInRageWindow(const FightRole& caster, const ConfigSkill& skill) {
    const SkillType type{skill.type};
    const bool hasWindow = type == SkillType::NORMAL || type == SkillType::RAGESKILL || type == SkillType::JEWELTIAN;
    return !hasWindow || (skill.minRage <= caster.rage && caster.rage < skill.maxRage);
}

bool IsSilenced(const FightRole& caster, const ConfigSkill& skill) {
    const SkillType type{skill.type};
    return (type == SkillType::JEWELTIAN && caster.Has(BuffEffectType::NOJEWEL)) ||
           (type == SkillType::RAGESKILL && caster.Has(BuffEffectType::NOSKILL));
}

/// The try counts against the round's limit even when a later gate refuses the cast.
bool TakeTry(FightRole& caster, const ConfigSkill& skill) {
    if (skill.execMax <= 0) return true;
    int& tries = caster.skillRoundCount.try_emplace(skill.id).first->second;
    if (tries >= skill.execMax) return false;
    ++tries;
    return true;
}

bool CanPay(const FightRole& caster, const ConfigSkill& skill) {
    return skill.energyCost <= 0 || skill.energyCost <= caster.rage;
}

bool IsCoolingDown(const FightRole& caster, const ConfigSkill& skill) {
    const auto cooldown = caster.skillCDTime.find(skill.id);
    return cooldown != caster.skillCDTime.end() && cooldown->second > 0;
}

bool PassesGates(FightRole& caster, const ConfigSkill& skill, UseTime moment) {
    return (moment == UseTime::ANYTIME || moment == UseTime{skill.condition}) && IsInRageWindow(caster, skill) &&
           !IsSilenced(caster, skill) && TakeTry(caster, skill) && CanPay(caster, skill) &&
           !IsCoolingDown(caster, skill);
}

void PayFor(FightRole& caster, const ConfigSkill& skill) {
    if (skill.coldDown > 0) {
        caster.skillCDTime.insert_or_assign(skill.id, skill.coldDown);
        caster.Record(RecordType::CD_CHANGE, skill.id, skill.coldDown);
    }
    caster.statusBuffer.OnRemove(BuffDelType::SKILL_END);
    if (skill.energyCost > 0) caster.ChangeRage(-skill.energyCost);
    if (skill.changeRage != 0) caster.GainRage(skill.changeRage);
}

/// Whom chaos or a taunt turns a normal attack on; null when it goes where it was aimed.
FightRole* DivertedTarget(FightRole& caster) {
    if (caster.Has(BuffEffectType::CHAOS)) {
        return GetRandRole(caster) ? GetRandRole(caster) : nullptr;  // the first draw is thrown away
    }
    if (caster.Has(BuffEffectType::TAUNT)) {
        return GetRole(caster, static_cast<int>(caster.statusBuffer.Sum(BuffEffectType::TAUNT)));
    }
    return nullptr;
}

/// The event groups of one cast.
class Cast {
public:
    Cast(FightRole& caster, const ConfigSkill& skill, FightRole* forcedTarget)
        : caster_(caster), skill_(skill), forcedTarget_(forcedTarget) {}

    /// False when the cast breaks off.
    bool Run() {
        for (int index = 0; index < skill_.events.Count(); ++index) {
            const auto group = ConfigSkillEventGroup::Find(skill_.events[index]);
            if (!group || !caster_.battle.Passes(group->probability)) continue;
            if (!RunGroup(*group, /*isFirst=*/index == 0)) return false;
        }
        return true;
    }

private:
    bool RunGroup(const ConfigSkillEventGroup& group, bool isFirst) {
        std::optional<Targets> targets = TargetsOf(group);
        if (!targets) return false;
        if (group.setTarget == 1) {
            storedTargets_ = targets;
            if (targets->empty()) return false;
        }
        if (targets->empty()) return true;
        // The skill's own chance is rolled here only, so a skill whose first group is skipped never fails it.
        if (isFirst && !caster_.battle.Passes(skill_.probability)) return false;

        if (group.publicTarget == 1) caster_.pubTargetList = *targets;
        if (SkillType{skill_.type} == SkillType::NORMAL) {
            if (FightRole* diverted = DivertedTarget(caster_)) targets = Targets{diverted};
        }
        Show(ShownIn{group.showTarget}, *targets);
        for (FightRole* target : *targets) RunEventChain(caster_, skill_, group, *target);
        return true;
    }

    /// Nothing when the group inherits targets that no group has set.
    std::optional<Targets> TargetsOf(const ConfigSkillEventGroup& group) const {
        if (forcedTarget_) return Targets{forcedTarget_};
        const AtkTargetType kind{group.targetChoose};
        if (kind == AtkTargetType::PUBLIC_TARGET) return caster_.pubTargetList;
        if (kind == AtkTargetType::INHERIT) return storedTargets_;
        return FindTargetByKind(caster_, AtkTarget{group.targetCamp}, kind, group.targetParam);
    }

    /// Later groups of the cast add their targets to the caster's entry, even when a cast set off in between has
    /// made that entry its own.
    void Show(ShownIn where, const Targets& targets) {
        if (where != ShownIn::EntryOfCast && where != ShownIn::OwnEntry) return;
        const bool joins = where == ShownIn::EntryOfCast && std::exchange(shown_, true);
        const auto entry =
            joins ? caster_.showra : caster_.battle.AddRecord(caster_.position, RecordType::ATK, skill_.id);
        if (where == ShownIn::EntryOfCast) caster_.showra = entry;
        for (const FightRole* target : targets) entry->defender.Add(static_cast<uint8_t>(target->position));
    }

    FightRole& caster_;
    const ConfigSkill& skill_;
    FightRole* forcedTarget_;
    std::optional<Targets> storedTargets_;
    bool shown_ = false;  ///< whether a group has shown its targets in the caster's entry
};

}  // namespace

bool SetEventGroup(FightRole& caster, int skillId, UseTime moment, FightRole* forcedTarget) {
    const auto skill = ConfigSkill::Find(skillId);
    if (!skill) {
        if (skillId != 0) LogInfo("skill is Null , Id = {}", skillId);
        return false;
    }
    if (!PassesGates(caster, *skill, moment)) return false;
    const Battle::Nesting nesting(caster.battle);
    if (!Cast(caster, *skill, forcedTarget).Run()) return false;
    PayFor(caster, *skill);
    return true;
}

TeamSkillState CheckUseFormationType(const FightRole& formationRole, int skillId) {
    const auto skill = ConfigSkill::Find(skillId);
    if (!skill || IsCoolingDown(formationRole, *skill)) return TeamSkillState::Unavailable;
    return CanPay(formationRole, *skill) ? TeamSkillState::Ready : TeamSkillState::LacksEnergy;
}

}  // namespace lantern
