// The phases of a skill: what moves from frame to frame.

#include "battle/skill_codes.h"
#include "battle/view/fight_log.h"
#include "battle/view/fight_renderer.h"
#include "battle/view/floating_texts.h"
#include "battle/view/hp_bar_manager.h"
#include "battle/view/motion.h"
#include "battle/view/role_clips.h"
#include "battle/view/show_anim.h"
#include "config/rows/display.h"
#include "config/rows/skill.h"
#include "features/common/presentation.h"

namespace lantern {
namespace {

constexpr float roleMoveSpeed = 50;
// The distances from which the attacker is put on its mark.
constexpr float nearTarget = 0.1F;
constexpr float nearHome = 0.3F;
constexpr float nearLanding = 0.4F;
// Seconds.
constexpr float leapTime = 0.9F;
constexpr float beattackDelayTime = 1;
constexpr float restTime = 0.5F;

std::string AttackClip(int atkAni) {
    // An `atkAni` of -1 picks entry 1, the same clip as an `atkAni` of 1.
    return Presentation::Instance().AtkAnimName[atkAni == -1 ? 1 : atkAni];
}

}  // namespace

void SkillAnimation::Begin() {
    const ConfigSkill& skill = *use_.configskill;
    // Taken before anything moves the attacker, because MoveBack and CutShort both return it to
    // this point.
    homePos_ = Attacker().Object().Position();
    row_ = AttackRowOf(skill);

    Spotlight& spotlight = renderer_.spotlight;
    // Undoes what an earlier skill did to the scene before this one darkens or hides anything.
    spotlight.Restore();
    if (row_->isBlack == 1) spotlight.SetIsBlack(Attacker(), use_.defactors);
    if (row_->isHide == 1) spotlight.SetIsHide(renderer_.actors, Attacker(), use_.defactors);

    targetObj_ = GetTarget(row_->findTarget, Attacker(), use_.defactors, renderer_.Anchors());
    moveTargetPos_ = targetObj_ ? GetTargetPosOffset(*targetObj_) : homePos_;
    // Comes after the target and the mark are known: facing needs the one, and the speed of a leap
    // is worked out from the other.
    CheckRoleAtkType();

    const SkillType type{skill.type};
    if (type == SkillType::JEWELTIAN) {
        LogFight("天法宝组id = {}", skill.group);
        if (Attacker().hpbarManager) Attacker().hpbarManager->ShowJewelSkill(skill.group);
    }
    if (type == SkillType::JEWELTIAN || type == SkillType::FORMATION)
        ShowSkill(Attacker(), skill.name, skill.icon, skill.type);
}

void SkillAnimation::CheckRoleAtkType() {
    curRoleAtkType_ = RoleAtkType{row_->atkModel};
    // A model outside the known range is not played. CutShort leads to the End phase, so the
    // callback still comes with the next Update.
    if (curRoleAtkType_ < RoleAtkType::NearAtk || curRoleAtkType_ > RoleAtkType::SkillZhenfa) return CutShort();
    // Only NearAtk walks first; all the other kinds strike in the first Update.
    curActState_ = ActState::Attack;
    if (curRoleAtkType_ == RoleAtkType::NearAtk) {
        curActState_ = ActState::MoveTo;
        FaceSoleTarget();
        Attacker().ActorDoAnim(RoleClip::move);
    } else if (curRoleAtkType_ == RoleAtkType::NearJumpAtk) {
        FaceSoleTarget();
        nearJumpMoveSpeed_ = glm::distance(homePos_, moveTargetPos_) / leapTime;
    }
}

void SkillAnimation::CutShort() {
    Halt();
    // End, not Over: its first frame marks the hits as landed, which releases the callback, and
    // the rest follows.
    curActState_ = ActState::End;
    doFlyObjDelayIndex_.reset();
    beattackDelayIndex_.reset();
    leaping_ = false;
    // A failure in Begin can lead here early. `row_` is set after `homePos_`, so having a row
    // proves that the home position is known.
    if (!use_.showactor || !row_) return;
    Attacker().Object().SetActive(true);
    Attacker().Object().SetPosition(homePos_);
    Model().SetLocalRotation(noRotation);
    Attacker().ActorDoAnim(RoleClip::stand);
}

void SkillAnimation::Halt() {
    keepTimeIndex_.reset();
    doFlyObjMove_ = false;
    projectiles_.Destroy();
}

// A strike leaves the phase at Wait. Flights, the leap and the delay of a back attack then go on
// by their own flags, independent of the phase.
void SkillAnimation::Update() {
    UpdatePhase();
    if (doFlyObjMove_) FlyProjectiles();
    if (leaping_) Leap();
    if (beattackDelayIndex_) WaitForBackAttack();
}

void SkillAnimation::UpdatePhase() {
    switch (curActState_) {
        case ActState::MoveTo:
            if (StepTowards(Attacker().Object(), moveTargetPos_, roleMoveSpeed) >= nearTarget) break;
            // The last bit of the way is jumped, so the attacker stands exactly on its mark. The
            // strike begins in the next frame.
            Attacker().Object().SetPosition(moveTargetPos_);
            Model().SetLocalRotation(noRotation);
            curActState_ = ActState::Attack;
            break;
        case ActState::Attack: BeginStrike(); break;
        case ActState::MoveBack:
            if (StepTowards(Attacker().Object(), homePos_, roleMoveSpeed) >= nearHome) break;
            Attacker().Object().SetPosition(homePos_);
            Model().SetLocalRotation(noRotation);
            Attacker().ActorDoAnim(RoleClip::stand);
            curActState_ = ActState::End;
            hitsLanded_ = true;
            break;
        case ActState::End:
            hitsLanded_ = true;
            // Tested before this frame's time is added. With frames of 0.25 seconds and a count
            // from 0, the tests see 0, 0.25 and 0.5, and the third frame ends the skill.
            if (delayIndex_ >= restTime) curActState_ = ActState::Over;
            delayIndex_ += Time::Delta();
            break;
        case ActState::Wait:
        case ActState::Over: break;
    }
}

void SkillAnimation::BeginStrike() {
    // Set before anything else, so that the strike begins only once.
    curActState_ = ActState::Wait;
    SetShowLock();
    if (curRoleAtkType_ == RoleAtkType::FarAtk) FaceSoleTarget();
    if (curRoleAtkType_ != RoleAtkType::SkillZhenfa) Attacker().DoAnimCross(AttackClip(row_->atkAni), RoleClip::stand);
    if (curRoleAtkType_ == RoleAtkType::BackAtk) {
        CreateEffectArr(row_->atkEffectId, CueOn(Attacker()));
        // A back attack holds its timeline back until WaitForBackAttack has moved the attacker;
        // for the other kinds the timeline starts at once.
        beattackDelayIndex_ = 0;
    } else {
        CreateEffectArr(row_->atkEffectId, CueOn(Attacker(), targetObj_));
        keepTimeIndex_ = 0;
    }
}

void SkillAnimation::SetShowLock() const {
    for (const auto& target : use_.defactors) {
        ShowLock(*target, row_->isBlack == 1, row_->isFriend != 0);
        CreateEffectArr(row_->markEffectId, CueOn(target));
    }
}

void SkillAnimation::FlyProjectiles() {
    // Each target reacts in the frame in which its own projectile arrives, while the callback
    // waits for the last one.
    for (const auto& target : projectiles_.Fly()) DoBeAttackAnimFlyobj(*target);
    // Also true when nothing was launched, so a far attack without projectiles does not get stuck.
    if (!projectiles_.HaveArrived()) return;
    doFlyObjMove_ = false;
    doFlyObjDelayIndex_ = 0;
    Model().SetLocalRotation(noRotation);
    hitsLanded_ = true;
}

void SkillAnimation::Leap() {
    SceneObject& attacker = Attacker().Object();
    // The speed serves as a share of the way that is left, so the steps shrink. For 18 units it is
    // 18 / 0.9 = 20; a frame of 0.02 seconds covers 0.4 of the rest, first 7.2 units, then 4.32 of
    // the remaining 10.8. The jump onto the mark within `nearLanding` ends this.
    attacker.SetPosition(Lerp(attacker.Position(), moveTargetPos_, nearJumpMoveSpeed_ * Time::Delta()));
    if (glm::distance(attacker.Position(), moveTargetPos_) > nearLanding) return;
    attacker.SetPosition(moveTargetPos_);
    Model().SetLocalRotation(noRotation);
    leaping_ = false;
}

void SkillAnimation::WaitForBackAttack() {
    *beattackDelayIndex_ += Time::Delta();
    if (*beattackDelayIndex_ < beattackDelayTime) return;
    beattackDelayIndex_.reset();
    // The place is worked out only now, from where the first target stands after the delay.
    // Without targets the attacker turns around where it is.
    if (!use_.defactors.empty()) Attacker().Object().SetPosition(GetTargetPosOffset(*use_.defactors[0]->ModelParent));
    Model().SetLocalEuler(turnedAbout);
    keepTimeIndex_ = 0;
}

EffectCue SkillAnimation::CueOn(Ref<ShowActor> actor, Ref<SceneObject> target) const {
    return {.shownOn = actor, .attacker = use_.showactor, .isblack = row_->isBlack == 1, .target = target};
}

Vec3 SkillAnimation::GetTargetPosOffset(const SceneObject& target) const {
    return target.Position() + BoneOffset(row_->nearAtkPosOffset, Attacker().isMine);
}

void SkillAnimation::FaceSoleTarget() const {
    // With several targets, or none, the model keeps its direction. For a single one `targetObj_`
    // must already be set.
    if (use_.defactors.Count() == 1) Model().LookAt(targetObj_->Position());
}

}  // namespace lantern
