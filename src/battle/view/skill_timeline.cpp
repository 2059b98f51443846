// The timeline of a skill: what happens at which fixed step after the strike has begun.

#include "battle/view/role_clips.h"
#include "battle/view/show_anim.h"
#include "config/rows/display.h"

namespace lantern {
namespace {

constexpr int mostHits = 3;
constexpr int takeOffStep = 8;
constexpr int stepsAfterFlight = 5;

}  // namespace

void SkillAnimation::FixedUpdate() {
    if (doFlyObjDelayIndex_ && ++*doFlyObjDelayIndex_ > stepsAfterFlight) {
        doFlyObjDelayIndex_.reset();
        curActState_ = ActState::End;
    }
    if (keepTimeIndex_) StepTimeline((*keepTimeIndex_)++);
}

void SkillAnimation::StepTimeline(int step) {
    if (curRoleAtkType_ == RoleAtkType::FarAtk) {
        // From its step on, so that a step below 0, which the timeline never reaches, launches at once.
        if (step < row_->createFlyTime) return;
        keepTimeIndex_.reset();
        projectiles_.Launch(*row_, CueOn(Attacker()), use_.defactors);
        doFlyObjMove_ = true;
        return;
    }
    if (curRoleAtkType_ == RoleAtkType::NearAtk || curRoleAtkType_ == RoleAtkType::BackAtk) StepHideWindow(step);
    if (curRoleAtkType_ == RoleAtkType::NearJumpAtk && step == takeOffStep) leaping_ = true;
    if (const auto isLast = HitAt(step)) {
        DoBeAttackAnim(*isLast);
    } else if (step >= row_->atkAllTime) {
        EndStrike();
    }
}

void SkillAnimation::StepHideWindow(int step) const {
    if (step == row_->startHide) Attacker().Object().SetActive(false);
    if (step == row_->startHide + row_->lastHide) Attacker().Object().SetActive(true);
}

std::optional<bool> SkillAnimation::HitAt(int step) const {
    const auto first = row_->beAtkTime.begin();
    const auto last = first + std::min(row_->beAtkTime.Count(), mostHits);
    const auto hit = std::find(first, last, step);
    if (step < 1 || hit == last) return std::nullopt;
    return curRoleAtkType_ == RoleAtkType::BackAtk || std::all_of(hit + 1, last, [](int later) { return later < 1; });
}

void SkillAnimation::EndStrike() {
    keepTimeIndex_.reset();
    leaping_ = false;
    // Shown by every model that ends here, not by a run-up alone: an attack from behind whose hide window outlasts
    // the strike would leave the attacker hidden for good.
    Attacker().Object().SetActive(true);
    if (curRoleAtkType_ == RoleAtkType::SkillZhenfa) return EndInPlace();  // it leaves the model as it is
    Model().SetLocalScale(Vec3(1));
    switch (curRoleAtkType_) {
        case RoleAtkType::NearAtk: Model().LookAt(homePos_); break;
        case RoleAtkType::NearJumpAtk:
        case RoleAtkType::BackAtk: Model().SetLocalEuler(turnedAbout); break;
        default: Model().SetLocalRotation(noRotation); return EndInPlace();
    }
    Attacker().ActorDoAnim(RoleClip::move);
    curActState_ = ActState::MoveBack;
}

void SkillAnimation::EndInPlace() {
    curActState_ = ActState::End;
    hitsLanded_ = true;
}

void SkillAnimation::DoBeAttackAnim(bool beattackEnd) {
    for (const auto& target : use_.defactors) {
        if (!target || target->isForzen) continue;
        if (target->isMine != Attacker().isMine && row_->battackAni != 0) {
            if (!target->RoleAni) continue;
            // A body that lies dead takes no hit clip: the clip ends in "stand" and would get it up again, as the
            // second hit of an attack from behind, whose first let it die, would. The hit shows on it all the same.
            if (!target->isDie) {
                target->StopAnim();
                target->DoAnimCross(HitClip(), !beattackEnd ? "" : target->isSwim ? RoleClip::stun : RoleClip::stand);
            }
            target->PlayDam();
        }
        CreateEffectArr(row_->byAtkEffectId, CueOn(target));
    }
    if (beattackEnd) hitsLanded_ = true;
}

void SkillAnimation::DoBeAttackAnimFlyobj(ShowActor& target) const {
    if (target.isForzen) return;
    // As at a strike.
    if (!target.isDie) target.DoAnimCross(HitClip(), RoleClip::stand);
    CreateEffectArr(row_->byAtkEffectId, CueOn(target));
    target.PlayDam();
}

std::string SkillAnimation::HitClip() const {
    return row_->battackAni == 0 ? RoleClip::stand : fmt::format("bruise{}", row_->battackAni);
}

}  // namespace lantern
