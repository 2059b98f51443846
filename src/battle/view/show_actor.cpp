// An actor's entries, its life and death, and its buffs.

#include "battle/view/show_actor.h"

#include "battle/view/battle_effects.h"
#include "battle/view/fight_log.h"
#include "battle/view/floating_texts.h"
#include "battle/view/hp_bar_manager.h"
#include "battle/view/role_clips.h"
#include "config/rows/buff.h"
#include "core/layers.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr int stepsBetweenEntries = 3;
constexpr int none = -1;

std::optional<AtkShowType> TextOf(RecordAtkState result) {
    switch (result) {
        case RecordAtkState::MISS: return AtkShowType::shanbi;
        case RecordAtkState::BLOCK: return AtkShowType::gedang;
        case RecordAtkState::NODAM: return AtkShowType::nodam;
        case RecordAtkState::NOCONTROL_TYPE: return AtkShowType::nocontrol;
        case RecordAtkState::SHIELD: return AtkShowType::shield;
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(ShowActor);

void ShowActor::OnFixedStep() {
    // The count runs only while something is queued. After an entry it is set to 3; the next three
    // steps find 3, 2 and 1, and the fourth finds 0 and plays the next entry.
    if (!queue_.empty() && addTime_-- <= 0) {
        addTime_ = stepsBetweenEntries;
        const RecordAttack entry = queue_.front();
        queue_.pop_front();
        PlayRecordAttack(entry);
    }
    if (doHeroHide_) StepHideTimer();
}

void ShowActor::PlayRecordAttack(const RecordAttack& entry) {
    if (entry.type == RecordType::HP_CHANGE || entry.type == RecordType::HP_CRICHANGE) ShowHpChange(entry);
    if (entry.type == RecordType::ATKSTATE) ShowHitResult(entry);
}

void ShowActor::ShowHpChange(const RecordAttack& entry) {
    const bool critical = entry.type == RecordType::HP_CRICHANGE;
    if (critical) LogFight("暴击血量变化:{}. 最终值为{}", entry.delta, entry.last);
    if (hpbarManager) hpbarManager->UpdateHp(entry.delta, entry.last);
    // A final value of 0 kills and a value of 1 does not. Any entry that ends at 1 or more also
    // brings a dead actor back.
    if (entry.last < 1) {
        DoHeroDie();
    } else {
        // The hide timer may have switched the model off, so it is shown again before the revival
        // plays clips on it.
        ModelParent->SetActive(true);
        if (isDie) Revive();
    }
    AddDamFont(entry.delta, isMine, Object(), critical ? AtkShowType::baojiAtk : AtkShowType::baseAtk);
}

void ShowActor::ShowHitResult(const RecordAttack& entry) {
    // In an entry of this type `delta` carries a result code, not an amount of hp. Codes that
    // TextOf does not know show nothing.
    const auto text = TextOf(static_cast<RecordAtkState>(entry.delta));
    if (!text) return;
    DoCurDefaultAnim();
    const auto dodge = ModelParent->Get<AnimationPlayer>();
    // The dodge plays on the parent's own player, apart from the model's clips.
    if (dodge && text == AtkShowType::shanbi) dodge->Play("heroMove");
    AddDamFont(entry.delta, isMine, Object(), *text);
}

void ShowActor::DoHeroDie() {
    // A further deadly entry must not restart the clip or the hide timer.
    if (isDie) return;
    isDie = true;
    heroHideTimeIndex_ = 0;
    doHeroHide_ = true;
    if (hpbarManager) hpbarManager->Object().SetActive(false);
    // With no second name nothing is queued after the clip, so the body does not get up into
    // "stand".
    DoAnimCross(RoleClip::die, "");
    CreateDefeatHeroEffect(*this);
}

void ShowActor::Revive() {
    // Cleared first, because ResetRoleMetaAnimOnly does nothing for a dead actor.
    isDie = false;
    doHeroHide_ = false;
    if (hpbarManager) hpbarManager->Object().SetActive(true);
    ResetRoleMetaAnimOnly();
    DoAnimCross(RoleClip::appear, RoleClip::stand);
}

void ShowActor::StepHideTimer() {
    // The value is compared before it is raised. With a count of 30 the calls that find 0 to 30
    // return, and the one that finds 31 hides the model.
    if (heroHideTimeIndex_++ <= heroHideTimeCount_) return;
    doHeroHide_ = false;
    ModelParent->SetActive(false);
    ClearAllBuff();
}

void ShowActor::SetBuff(bool add, const ConfigBuff& buff) {
    if (buff.effect != none) {
        if (add) {
            buffManager_.addBuff(buff.effect, Object().Layer() == LayerIndex(Layer::SKILLBLACK));
        } else {
            buffManager_.subBuff(buff.effect);
        }
    }
    // An icon of -1 never reaches the bar. An icon of 0 is skipped when a buff is added but passed
    // on when one is removed.
    const bool hasIcon = buff.icon != none && !(add && buff.icon == 0);
    if (hasIcon && hpbarManager) hpbarManager->setBuff(add, buff.effect, buff.icon);
}

void ShowActor::ClearAllBuff() {
    // The rest between waves writes no entries for the buffs that it ends.
    isForzen = false;
    isSwim = false;
    buffManager_.ClearBuff();
    if (hpbarManager) hpbarManager->ClearBuffSpr();
}

}  // namespace lantern
