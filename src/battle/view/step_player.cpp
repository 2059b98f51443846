/*
 * Plays the recorded entries of a battle step in order. `Begin` fills a queue, and
 * `CheckNextRecordAttack` empties it, handing each entry to the actor, the session's fight info or
 * the renderer. An animated skill sets `awaitsSkill_`, which stops the loop; the skill's callback
 * clears the flag and starts the loop again. A pause stops it in the same way until the battle is
 * resumed. The opening entries of a wave take a separate path that uses neither the queue nor the
 * flag.
 */
#include "battle/view/step_player.h"

#include "base/log.h"
#include "battle/setup/fight_info.h"
#include "battle/skill_codes.h"
#include "battle/view/fight_log.h"
#include "battle/view/fight_renderer.h"
#include "battle/view/floating_texts.h"
#include "battle/view/hp_bar_manager.h"
#include "battle/view/role_clips.h"
#include "battle/view/story_hooks.h"
#include "config/rows/buff.h"
#include "config/rows/display.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "config/rows/skill.h"
#include "data/session.h"

namespace lantern {
namespace {

/// `ConfigEffectTable.isFrozen`
enum class Grip { None, Frozen, Stunned };

/// Rage changes of this size or more do not hold up the actor's queue.
constexpr int64_t largeRageChange = 100;

// A buff without an effect, or whose effect has no row, grips nobody. The number is cast
// unchecked, so callers compare with `Frozen` and `Stunned` instead of ruling out `None`.
Grip GripOf(const ConfigBuff& buff) {
    const auto effect = buff.effect >= 1 ? ConfigEffectTable::Find(buff.effect) : nullptr;
    return effect ? Grip{effect->isFrozen} : Grip::None;
}

// Both flags are written together, so the newest grip wins: a frozen actor that is then stunned
// has `isForzen` false and `isSwim` true. The flags are set before `DoCurDefaultAnim` is called.
void AddBuff(ShowActor& actor, const ConfigBuff& buff) {
    if (const Grip grip = GripOf(buff); grip == Grip::Frozen || grip == Grip::Stunned) {
        actor.isForzen = grip == Grip::Frozen;
        actor.isSwim = grip == Grip::Stunned;
        actor.DoCurDefaultAnim();
    }
    if (buff.effect >= 1) actor.SetBuff(true, buff);
    AddSubBuff(actor, buff.name);
}

// Clears only the flag of the buff's own grip. If a stun has replaced a freeze, the end of the
// freeze leaves `isSwim` set.
void RemoveBuff(ShowActor& actor, const ConfigBuff& buff) {
    if (const Grip grip = GripOf(buff); grip == Grip::Frozen || grip == Grip::Stunned) {
        (grip == Grip::Frozen ? actor.isForzen : actor.isSwim) = false;
        actor.ActorDoAnim(RoleClip::stand);
    }
    actor.SetBuff(false, buff);
}

/// The skills of the lesser jewels show only their icon.
void ShowJewelIcon(const ShowActor& actor, const ConfigSkill& skill) {
    const SkillType type{skill.type};
    const bool isLesserJewel = type >= SkillType::JEWELDI && type <= SkillType::JEWELHUANG;
    if (isLesserJewel && actor.hpbarManager) actor.hpbarManager->ShowJewelSkill(skill.group);
}

// For attacks, buffs and role changes, `delta` holds the id of a config row instead of an amount.
int IdIn(const RecordAttack& entry) {
    return static_cast<int>(entry.delta);
}

void LogEntry(const RecordAttack& entry) {
    const auto buffName = [&] {
        const auto buff = ConfigBuff::Find(IdIn(entry));
        return buff ? buff->name : "";
    };
    const auto& [position, type, defender, delta, last] = entry;
    switch (type) {
        case RecordType::ADD_BUFF:
            return LogFight("pos: {} ,增加buff:{}. 最终值为{} buff名称{}", position, delta, last, buffName());
        case RecordType::DEL_BUFF:
            return LogFight("pos: {}删除buff:{}. 最终值为{} buff名{}", position, delta, last, buffName());
        case RecordType::HP_CHANGE: return LogFight("血量变化:{}. 最终值为{}", delta, last);
        case RecordType::RAGE_CHANGE: return LogFight("CastDynamicShadow:{}. 最终值为{}", delta, last);
        case RecordType::ROUND_CHANGE: return LogFight("回合数变化:{}. 最终值为{}", delta, last);
        default: return;
    }
}

}  // namespace

bool showUseSkill(const ConfigSkill& skill) {
    return SkillType{skill.type} == SkillType::RAGESKILL && !skill.showTex.empty();
}

// Entries up to the first animated skill are played before this returns, unless the battle is
// paused. If a skill is still awaited, the loop ends at once and that skill's callback starts the
// new entries.
void StepPlayer::Begin(const RecordRound& step) {
    entries_.assign(step.attacks.begin(), step.attacks.end());
    CheckNextRecordAttack();
}

void StepPlayer::Stop() {
    entries_.clear();
    awaitsSkill_ = false;
}

// With a health change, an animated attack and another health change in the queue, the first two
// are played in one pass and the third waits for the attack's callback. In a pause nothing is
// taken off; the loop is entered again on resuming.
void StepPlayer::CheckNextRecordAttack() {
    while (!entries_.empty() && !awaitsSkill_) {
        if (renderer_.State() == FightRenderer::CurrentFightState::Pause) {
            return renderer_.WhenResumed([this] { CheckNextRecordAttack(); });
        }
        // The copied pointer keeps the entry alive, and removing it before it is played means that
        // a callback entering this loop again cannot play it twice.
        const auto entry = entries_.front();
        entries_.pop_front();
        // What cannot be shown must not cost the player the battle.
        Guarded("An entry cannot be shown", [&] { PlayCurRecordAttack(entry); });
    }
}

// The attack, buff and health cases need an actor at the entry's position; the rage and role cases
// do their own lookup. An added buff must have a config row, while the removal of an unknown one
// is ignored.
void StepPlayer::PlayCurRecordAttack(const std::shared_ptr<RecordAttack>& entry) {
    LogEntry(*entry);
    const auto actor = renderer_.actors.GetActorById(entry->position);
    switch (entry->type) {
        case RecordType::ATK: return UseSkill(*actor, *entry);
        case RecordType::ADD_BUFF: return AddBuff(*actor, *ConfigBuff::Get(IdIn(*entry)));
        case RecordType::DEL_BUFF:
            if (const auto buff = ConfigBuff::Find(IdIn(*entry))) RemoveBuff(*actor, *buff);
            return;
        case RecordType::HP_CHANGE:
        case RecordType::HP_CRICHANGE:
        case RecordType::ATKSTATE: return actor->AddRecordAttack(*entry);
        case RecordType::RAGE_CHANGE: return ChangeRage(*entry);
        case RecordType::ROUND_CHANGE: return Session()->fightInfo->SetRoundNum(entry->delta);
        case RecordType::CD_CHANGE: return Session()->fightInfo->UpdateGoldSkillInfo(entry);
        case RecordType::CHANGEROLE: return ChangeRole(*entry);
    }
}

void StepPlayer::UseSkill(ShowActor& actor, const RecordAttack& entry) {
    const auto skill = ConfigSkill::Get(IdIn(entry));
    const SkillType type{skill->type};
    LogFight("攻击类型:{},技能id:{},攻击角色:{},队伍:{},位置:{}", EnumName(type), skill->id, actor.Object().name,
             actor.isMine, actor.TmpID);
    if (type == SkillType::FORMATION)
        LogFight("释放上帝技能：{} showAnim.over:{}", skill->id, renderer_.showAnim.IsOver());
    if (!IsAnimated(*skill)) return ShowJewelIcon(actor, *skill);

    // The queue moves on only through this callback, so whoever animates the skill has to run it
    // even if no target is left in `defactors`.
    NextRecordInfo use{.configskill = skill, .showactor = actor, .callback = [this] {
                           awaitsSkill_ = false;
                           CheckNextRecordAttack();
                       }};
    for (const int position : entry.defender) {
        if (const auto target = renderer_.actors.GetActorById(position)) use.defactors.Add(target);
    }
    // Holds its own copy of `use`, because after a cut-in it runs when this function has long
    // returned.
    const auto animate = [this, use] {
        renderer_.SetState(FightRenderer::CurrentFightState::Fight);
        renderer_.showAnim.InitInfo(use);
    };
    // Set before the animation starts, so that a callback arriving at once is not overwritten.
    awaitsSkill_ = true;
    if (showUseSkill(*skill)) {
        renderer_.AfterShow([&] { CommonFunManager::UseSkill(skill, actor.isMine); }, animate);
    } else {
        animate();
    }
}

// The bar takes the final value at once. The entry also joins the actor's queue if the change is
// small: 25 does, 100 and -100 do not. Without a bar, only the position of the own team's skill is
// served, and its value goes to the fight info.
void StepPlayer::ChangeRage(const RecordAttack& entry) const {
    const auto actor = renderer_.actors.GetActorById(entry.position);
    if (actor && actor->hpbarManager) {
        actor->hpbarManager->SetPower(entry.last);
        if (entry.delta > -largeRageChange && entry.delta < largeRageChange) actor->AddRecordAttack(entry);
    } else if (entry.position == renderer_.actors.myTeamFazhenSkillPosition) {
        Session()->fightInfo->SetTeamRange(entry.last);
    }
}

// The id is looked up among the monsters first, then the heroes. Only a monster's row supplies
// health here; a hero keeps the defaults of `RecordRole`.
void StepPlayer::ChangeRole(const RecordAttack& entry) const {
    RecordRole role{.position = entry.position, .roleId = IdIn(entry)};
    if (const auto monster = ConfigMonster::Find(role.roleId)) {
        role.resourceID = monster->resourceID;
        role.initRage = static_cast<int16_t>(monster->initRage);
        role.fullHP = role.initHP = ConfigMonsterAttr::Get(monster->attrID)->health;
    } else if (const auto hero = ConfigHero::Find(role.roleId)) {
        role.resourceID = hero->resourceID;
        role.initRage = static_cast<int16_t>(hero->initRage);
    }
    // The position decides which half of the wave's record the newcomer joins, while `entry.last`
    // decides whether it is on the player's side. The two are independent, as the player's team
    // may hold either half.
    RecordTurn& wave = *renderer_.recordTurn;
    (role.position < slotCount ? wave.attacker : wave.defender).Add(std::make_shared<RecordRole>(role));
    renderer_.actors.AddActorNew(role, /*mine=*/entry.last == 1);
    renderer_.WaitReplaceTimer(GameManager::Instance().WaitingReplaceHeroTimer);
}

// Shows icons and buff effects only: no skill is animated, no grip flag is set, and other entry
// types are passed over.
void StepPlayer::PlayFirstFightRecordAttack(const RecordAttack& entry) const {
    const auto actor = renderer_.actors.GetActorById(entry.position);
    if (entry.type == RecordType::ATK) {
        ShowJewelIcon(*actor, *ConfigSkill::Get(IdIn(entry)));
    } else if (entry.type == RecordType::ADD_BUFF) {
        const auto buff = ConfigBuff::Get(IdIn(entry));
        if (ConfigEffectTable::Find(buff->effect)) actor->SetBuff(true, *buff);
        AddSubBuff(*actor, buff->name);
    }
}

}  // namespace lantern
