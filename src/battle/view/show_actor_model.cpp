// An actor's model: its clips, and what effects do to it.

#include "battle/view/behaviours/model_hooks.h"
#include "battle/view/behaviours/role_bone_pos.h"
#include "battle/view/fight_renderer.h"
#include "battle/view/role_clips.h"
#include "battle/view/show_actor.h"
#include "config/rows/display.h"
#include "effects/role_animation.h"
#include "platform/engine/animation/play_as_default.h"
#include "platform/engine/render/level_of_detail.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

constexpr float CrossFadeTime = 0.001F;

}  // namespace

// All references are taken from the copy, not from the template. Clips, run and stand effects,
// face and hit reaction are optional: where the model lacks one, the method that uses it skips it.
void ShowActor::SetModel(const SceneObject& model) {
    const auto copy = model.Copy(ModelParent);
    copy->SetLocalPosition({});
    if (const auto detail = copy->Get<LevelOfDetail>()) detail->SetEnabled(false);
    RoleAni = copy->Get<AnimationPlayer>();
    hpBarTransform = copy->Find("HpPos");
    runStandFX_ = copy->Get<RunStandFX>();
    changeface_ = copy->GetInChildren<ChangeFace>();
    damPlay_ = copy->GetInChildren<DamPlay>();
    addRoleMeshAnim(*copy);
}

void ShowActor::addRoleMeshAnim(SceneObject& model) {
    // Marked meshes that are inactive now are included, so an effect also reaches those that are
    // switched on later.
    for (const auto& marker : model.GetAllInChildren<RoleMeta>(Search::WithInactive)) {
        meshColours_.push_back(marker->Object().GetOrAdd<RoleAnimation>());
        meshAnims_.push_back(marker->Object().GetOrAdd<AnimationPlayer>());
        // The player stays idle until DoRoleMeshAnim gives it a clip.
        meshAnims_.back()->playAutomatically = false;
    }
}

Ref<RoleBonePos> ShowActor::Bones() const {
    // A hidden actor has bones too.
    return ModelParent->GetInChildren<RoleBonePos>(Search::WithInactive);
}

void ShowActor::ActorDoAnim(const std::string& clip) const {
    if (isDie || !RoleAni) return;
    RoleAni->Play(clip);
    if (runStandFX_ && (clip == RoleClip::move || clip == RoleClip::stand)) runStandFX_->DoMove(clip == RoleClip::move);
}

void ShowActor::DoAnimCross(const std::string& clip, const std::string& then) const {
    // Unlike ActorDoAnim, this does not ask for `isDie`: DoHeroDie sets that flag first and then
    // plays its clip through here.
    if (!RoleAni) return;
    RoleAni->CrossFade(clip.empty() || clip == "0" ? RoleClip::stand : clip, CrossFadeTime);
    if (!then.empty()) RoleAni->CrossFadeQueued(then, CrossFadeTime);
}

void ShowActor::StopAnim() const {
    if (RoleAni) RoleAni->Stop();
}

void ShowActor::DoCurDefaultAnim() const {
    // Being frozen outranks being stunned. With both flags set the clips just stop; with `isSwim`
    // alone they stop and the stun clip starts; with neither the current clip goes on.
    if (isForzen || isSwim) StopAnim();
    if (isSwim && !isForzen) ActorDoAnim(RoleClip::stun);
}

void ShowActor::ChangeRoleFace(int type, int time) const {
    if (changeface_) changeface_->ChangeRoleFace(type, time);
}

void ShowActor::PlayDam() const {
    if (damPlay_) damPlay_->PlayDam();
}

bool ShowActor::CanPlayHeroChange() const {
    const auto resource = ConfigRoleResourceTable::Find(resourceID);
    // An actor without a resource row may be stretched; a row forbids it with a negative
    // `winEffectID`.
    return !resource || resource->winEffectID >= 0;
}

void ShowActor::DoRoleMeshAnim(const SceneObject& effect) const {
    const auto source = effect.Get<AnimationPlayer>();
    const auto clip = source ? source->Clip(source->defaultClip) : nullptr;
    // An effect without a player, or whose player has no default clip, leaves the meshes as they
    // are.
    if (!clip) return;
    for (const auto& player : meshAnims_) PlayAsDefault(*player, clip->name, clip);
}

void ShowActor::ResetMeshAnims() const {
    for (const auto& colours : meshColours_) colours->Reset();
    for (const auto& player : meshAnims_) player->Stop();
}

void ShowActor::ResetRoleMetaAnimOnly() {
    // A dead actor keeps what effects have done to it until Revive clears the flag and calls this
    // again.
    if (isDie) return;
    Reset();
    FightRenderer::Instance().spotlight.ShowAtStepEnd(Object());
    ResetMeshAnims();
}

void ShowActor::Reset() const {
    // Only the parent of the model is put back. The actor's own object, which holds its place on
    // the map, is not touched, and neither is the parent's rotation.
    ModelParent->SetLocalScale(Vec3(1));
    ModelParent->SetLocalPosition({});
    for (const auto& renderer : ModelParent->GetAllInChildren<SkinnedMeshRenderer>()) renderer->SetEnabled(true);
}

}  // namespace lantern
