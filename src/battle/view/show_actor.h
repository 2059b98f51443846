#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle/record.h"
#include "battle/view/buff_manager.h"
#include "platform/engine/animation/animation_player.h"

namespace lantern {

class ChangeFace;
struct ConfigBuff;
struct DamPlay;
class HpBarManager;
class RoleAnimation;
struct RoleBonePos;
struct RunStandFX;

/// One combatant on the map. Its object moves; `ModelParent` below it turns and dodges; the model is below that. The
/// actor of a formation role has no model, and every operation allows for that.
class ShowActor : public Component {
public:
    static constexpr int usualHideSteps = 30;

    Ref<SceneObject> ModelParent;
    Ref<AnimationPlayer> RoleAni;
    Vec3 modelScale{1};
    /// Its battle position.
    int TmpID = 0;
    int resourceID = 0;
    int roleID = 0;
    bool isMine = false;
    bool isDie = false;
    bool isForzen = false;
    /// Stunned.
    bool isSwim = false;
    /// The model's child "HpPos". Without it the actor has no bar.
    Ref<SceneObject> hpBarTransform;
    Ref<HpBarManager> hpbarManager;

    void OnFixedStep() override;

    /// Takes a copy of the template as its model.
    void SetModel(const SceneObject& model);
    /// The fixed steps for which it lies dead before it vanishes.
    void SetHeroHideTimeCount(int steps) { heroHideTimeCount_ = steps > 0 ? steps : usualHideSteps; }
    /// False for a model without a bone table.
    Ref<RoleBonePos> Bones() const;

    // Entries

    /// Queues an hp change or a hit result. One is shown in every fourth fixed step.
    void AddRecordAttack(const RecordAttack& entry) { queue_.push_back(entry); }
    /// Nothing is queued, and no body lies on the map.
    bool PlayRecordAttackOver() const { return queue_.empty() && !(isDie && ModelParent->IsActive()); }
    void DoHeroDie();

    // Buffs

    void SetBuff(bool add, const ConfigBuff& buff);
    void ClearAllBuff();

    // Clips

    /// Plays a clip at once, unless the actor is dead; the run and stand effects follow "move" and "stand".
    void ActorDoAnim(const std::string& clip) const;
    /// Changes to `clip`, and goes on to `then`. No name, or "0", means "stand".
    void DoAnimCross(const std::string& clip, const std::string& then) const;
    void StopAnim() const;
    /// Back to the pose of a frozen or a stunned actor; nothing for any other.
    void DoCurDefaultAnim() const;
    void ChangeRoleFace(int type, int time) const;
    /// Tells the model that it has been hit.
    void PlayDam() const;

    // What effects do to the model

    /// Whether effects may stretch it.
    bool CanPlayHeroChange() const;
    /// Plays the effect's default clip on the meshes marked with `RoleMeta`.
    void DoRoleMeshAnim(const SceneObject& effect) const;
    void ResetMeshAnims() const;
    /// Undoes all of it, unless the actor is dead.
    void ResetRoleMetaAnimOnly();

private:
    void addRoleMeshAnim(SceneObject& model);
    void Reset() const;
    void PlayRecordAttack(const RecordAttack& entry);
    void ShowHpChange(const RecordAttack& entry);
    void ShowHitResult(const RecordAttack& entry);
    void Revive();
    void StepHideTimer();

    std::deque<RecordAttack> queue_;
    int addTime_ = 0;
    bool doHeroHide_ = false;
    int heroHideTimeIndex_ = 0;
    int heroHideTimeCount_ = usualHideSteps;
    BuffManager buffManager_{*this};
    Ref<RunStandFX> runStandFX_;
    Ref<ChangeFace> changeface_;
    Ref<DamPlay> damPlay_;
    std::vector<Ref<AnimationPlayer>> meshAnims_;
    std::vector<Ref<RoleAnimation>> meshColours_;
};
BOOST_DESCRIBE_STRUCT(ShowActor, (Component),
                      (ModelParent, RoleAni, modelScale, TmpID, resourceID, roleID, isMine, isDie, isForzen, isSwim,
                       hpBarTransform, DoHeroDie, ClearAllBuff))

using ActorList = List<Ref<ShowActor>>;

}  // namespace lantern
