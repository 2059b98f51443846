#pragma once

#include <optional>

#include "battle/view/projectiles.h"
#include "battle/view/skill_use.h"

namespace lantern {

class FightRenderer;

/// The animation of one skill, by its `ConfigAtkTypeModel` row. The attacker moves in frames; the hits follow a
/// timeline of fixed steps.
class SkillAnimation {
public:
    SkillAnimation(FightRenderer& renderer, NextRecordInfo use) : renderer_(renderer), use_(std::move(use)) {}

    void Begin();
    void Update();
    void FixedUpdate();
    /// Plays no more of it: the attacker is back at once, and the callback runs in the next frame.
    void CutShort();
    /// Stops its timeline and takes its projectiles down. The attacker stays where and as it is.
    void Halt();
    bool IsOver() const { return curActState_ == ActState::Over; }
    /// The rest after the skill, when it comes, counts from these seconds.
    void StartRestAt(float seconds) { delayIndex_ = seconds; }
    /// Answers the callback, once, when the hits have landed.
    std::function<void()> TakeDueCallback() { return hitsLanded_ ? std::exchange(use_.callback, {}) : nullptr; }

private:
    enum class ActState { MoveTo, Attack, Wait, MoveBack, End, Over };
    static constexpr Vec3 turnedAbout{0, 180, 0};

    ShowActor& Attacker() const { return *use_.showactor; }
    SceneObject& Model() const { return *Attacker().ModelParent; }
    EffectCue CueOn(Ref<ShowActor> actor, Ref<SceneObject> target = {}) const;
    Vec3 GetTargetPosOffset(const SceneObject& target) const;
    void FaceSoleTarget() const;

    void CheckRoleAtkType();
    void UpdatePhase();
    void BeginStrike();
    void SetShowLock() const;
    void FlyProjectiles();
    void Leap();
    void WaitForBackAttack();

    void StepTimeline(int step);
    void StepHideWindow(int step) const;
    /// Whether the hit that falls on this step is the last; nothing when none does.
    std::optional<bool> HitAt(int step) const;
    void EndStrike();
    void EndInPlace();
    void DoBeAttackAnim(bool beattackEnd);
    void DoBeAttackAnimFlyobj(ShowActor& target) const;
    std::string HitClip() const;

    FightRenderer& renderer_;
    NextRecordInfo use_;
    std::shared_ptr<const ConfigAtkTypeModel> row_;
    RoleAtkType curRoleAtkType_ = RoleAtkType::NearAtk;
    ActState curActState_ = ActState::Wait;
    bool hitsLanded_ = false;

    Vec3 homePos_{};
    Vec3 moveTargetPos_{};
    Ref<SceneObject> targetObj_;
    Projectiles projectiles_;
    bool doFlyObjMove_ = false;
    float nearJumpMoveSpeed_ = 0;
    bool leaping_ = false;

    // Each of these counts while it has a value.
    std::optional<int> keepTimeIndex_;
    std::optional<int> doFlyObjDelayIndex_;
    std::optional<float> beattackDelayIndex_;
    float delayIndex_ = 0;
};

/// Plays one skill at a time. Whatever fails in an animation, its callback runs, so the battle goes on.
class ShowAnim {
public:
    explicit ShowAnim(FightRenderer& renderer) : renderer_(renderer) {}

    /// Starts the skill now, or when the one that is playing is over.
    void InitInfo(NextRecordInfo use);
    bool IsOver() const { return !current_; }
    void Update();
    void FixedUpdate() { Run(&SkillAnimation::FixedUpdate); }
    /// Drops both skills, with the projectiles in flight, and calls nobody back. The attacker stays as the fight's
    /// end found it.
    void ExitFight();

private:
    void Run(void (SkillAnimation::*step)());

    FightRenderer& renderer_;
    /// Shared, because a script that it calls may end the battle.
    std::shared_ptr<SkillAnimation> current_;
    std::optional<NextRecordInfo> nextRecordInfo_;
};

}  // namespace lantern
