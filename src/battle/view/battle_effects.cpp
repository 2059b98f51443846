/*
 * Turns rows of the effect table into objects in the scene. `CreateEffect` looks up the row and
 * its template, then either attaches one copy to each listed bone or works out a single pose and
 * places one copy there. Birth and death effects take their ids from the model's resource row and
 * follow shorter paths of their own. The small helpers in between bind, light, scale and time a
 * copy. Their order matters, since some overwrite what others multiply.
 */
#include "battle/view/battle_effects.h"

#include "assets/prefabs_factory.h"
#include "base/parse.h"
#include "battle/view/behaviours/find_atk_actor.h"
#include "battle/view/behaviours/hero_change_scale.h"
#include "battle/view/behaviours/role_bone_pos.h"
#include "battle/view/behaviours/timed_effects.h"
#include "battle/view/fight_renderer.h"
#include "battle/view/role_clips.h"
#include "config/rows/display.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/layers.h"
#include "features/common/presentation.h"
#include "features/common/settings_stores.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/random.h"

namespace lantern {
namespace {

/// `ConfigEffectTable.effectInitPos`
enum class Placement {
    AtBone = 0,
    OnBones = 1,
    OpposingCentre = 2,
    OwnCentre = 3,
    Target = 4,
    TargetRow = 5,
    TargetLane = 6,
    OnHpAnchor = 10,
};

constexpr int firstSoundEffect = 3001;
constexpr int lastSoundEffect = 3999;
/// The one model that appears without a clip or an effect.
constexpr int plainlyBornResource = 20503;

/// A row together with its loaded template.
struct Effect {
    ConfigEffectTable::Ptr row;
    Ref<SceneObject> model;

    // 0 and -1 both mean that there is no effect, so they are not looked up.
    static ConfigEffectTable::Ptr RowOf(int id) { return id == 0 || id == -1 ? nullptr : ConfigEffectTable::Find(id); }
    /// Nothing when the row's template is not loaded.
    static std::optional<Effect> Of(ConfigEffectTable::Ptr row) {
        // The row must not be null here; `CreateEffect` and `Find` check it first.
        if (const auto model = PrefabsFactory::Instance().GetEffectPrefab(row->name)) return Effect{row, model};
        if (GameManager::Instance().ShowErrorData) {
            Global::DebugLogError(fmt::format("特效 = null, 特效名称 = {} 特效id = {}", row->name, row->id));
        }
        return std::nullopt;
    }
    // Merges a missing row and a missing template into one answer. `CreateEffect` takes the two
    // steps separately because its callers are told the difference.
    static std::optional<Effect> Find(int id) {
        const auto row = RowOf(id);
        return row ? Of(row) : std::nullopt;
    }

    // The column is cast unchecked. A number without an enumerator reaches the default case of
    // `PoseOf`.
    Placement Place() const { return Placement{row->effectInitPos}; }
    /// Under the effect root, so that it ends with the battle at the latest.
    Ref<SceneObject> Copy() const { return model->Copy(FightRenderer::Instance().roots.EffectManager); }
};

struct Pose {
    Vec3 position{};
    Quat rotation = noRotation;
};

// Both ends of the range count: 3001 and 3999 are muted, 3000 and 4000 are not.
bool IsMuted(int id) {
    return id >= firstSoundEffect && id <= lastSoundEffect && (!CommonFunManager::IsSoundOpen() || IsChangeGame());
}

// An unknown bone name first yields the table's `self`; the fallback is used when that is unset
// too, or when the actor has no bone table.
Ref<SceneObject> BoneOr(const ShowActor& actor, const std::string& name, Ref<SceneObject> fallback) {
    const auto bones = actor.Bones();
    const auto bone = bones ? bones->getBonePos(name) : nullptr;
    return bone ? bone : fallback;
}

/// Nothing when the effect has nowhere to appear.
std::optional<Pose> PoseOf(const Effect& effect, const EffectCue& cue) {
    const ShowActor& actor = *cue.shownOn;
    const std::string& bone = effect.row->createEffectPos;
    const auto centre = [&](bool isMine) {
        return Pose{FightRenderer::Instance().Anchors().Side(isMine).centre->Position(), actor.ModelParent->Rotation()};
    };
    switch (effect.Place()) {
        case Placement::AtBone:
            // A hidden model shows nothing. Only "self" can do without a bone table, as it uses
            // the model parent directly.
            if (!actor.ModelParent->IsActive() || (bone != "self" && !actor.Bones())) return std::nullopt;
            // The position comes from the bone but the rotation from the actor, so an animated
            // bone does not tilt the effect.
            return Pose{(bone == "self" ? actor.ModelParent : BoneOr(actor, bone, actor.ModelParent))->Position(),
                        actor.Object().Rotation()};
        case Placement::OpposingCentre: return centre(!actor.isMine);
        case Placement::OwnCentre: return centre(actor.isMine);
        case Placement::Target:
        case Placement::TargetRow:
        case Placement::TargetLane:
            // Without an attack point the effect is dropped instead of appearing at the origin.
            if (!cue.target) return std::nullopt;
            return Pose{cue.target->Position(), cue.target->Rotation()};
        case Placement::OnHpAnchor:
            if (!actor.hpBarTransform) return std::nullopt;
            return Pose{actor.hpBarTransform->Position(), actor.Object().Rotation()};
        // The origin, to which `CreateAt` still adds the row's offset. `OnBones` does not come
        // this way, because `CreateEffect` handles it before asking for a pose.
        default: return Pose{};
    }
}

void SetPose(SceneObject& object, const Pose& pose) {
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
}

// The offset and rotation are set after the parent because they are relative to it.
void Attach(SceneObject& object, Ref<SceneObject> parent, Vec3 offset) {
    object.SetParent(parent);
    object.SetLocalPosition(offset);
    object.SetLocalRotation(noRotation);
}

// `SetObj` runs at once, so the anchors are known before the effect's behaviours start. An unset
// actor is allowed and leaves its half of the binder untouched.
void Bind(SceneObject& object, Ref<ShowActor> attacker, Ref<ShowActor> shownOn) {
    for (const auto& binder : object.GetAllInChildren<FindAtkActor>(Search::WithInactive)) {
        binder->AtkActorObj = attacker;
        binder->ShowActorObj = shownOn;
        binder->SetObj();
    }
}

void LightLikeRoles(SceneObject& object) {
    for (const auto& renderer : MeshRenderersIn(object)) {
        const auto material = renderer->SharedMaterial();
        // The shader is checked on the shared material, so that only a matching renderer is asked
        // for a material of its own.
        if (!material || !material->GetShader()->name.starts_with("Vantor/ForceToon")) continue;
        renderer->OwnMaterial()->SetVector("_LightPos", Presentation::Instance().ShowRoleLightPos[0]);
    }
}

void AnimateMeshes(const Effect& effect, const SceneObject& object, ShowActor& actor) {
    if (effect.row->hasAnim != 1) return;
    // The reset must come first, or it would act on the animation that the next line starts.
    actor.ResetRoleMetaAnimOnly();
    actor.DoRoleMeshAnim(object);
}

void StretchModel(const Effect& effect, const SceneObject& object, const ShowActor& actor) {
    const auto change = object.Get<HeroChangeScale>();
    if (effect.row->modelScale != 1 || !change || !actor.CanPlayHeroChange()) return;
    change->SetAnimation(actor.ModelParent->Get<AnimationPlayer>(), actor.RoleAni);
}

// Multiplies the scale that the object has by now, so it must follow any step that sets the scale
// outright.
void FitToModel(const Effect& effect, SceneObject& object, const ShowActor& actor) {
    const auto resource = ConfigRoleResourceTable::Find(actor.resourceID);
    if (effect.row->useScaleFactor > 0 && resource)
        object.SetLocalScale(object.LocalScale() * resource->fxObjSacleFactor);
}

void LimitLife(const Effect& effect, SceneObject& object) {
    // A time of 0 or less sets no limit, and a template that already carries `FXResDestroy` keeps
    // its own time.
    if (effect.row->continueTime <= 0 || object.Get<FXResDestroy>()) return;
    object.Add<FXResDestroy>()->timeCount = effect.row->continueTime;
}

void StandOut(SceneObject& object, const EffectCue& cue) {
    if (!cue.isblack) return;
    if (object.Layer() != LayerIndex(Layer::EFFECT)) object.SetLayerInChildren(LayerIndex(Layer::EFFECT));
    FightRenderer::Instance().spotlight.Add(object);
}

EffectObjects CreateOnBones(const Effect& effect, const EffectCue& cue) {
    ShowActor& actor = *cue.shownOn;
    if (!actor.Bones()) return {};
    const ConfigEffectTable& row = *effect.row;
    // The whole cell decides, not each bone: "self" alone reads the offset as "z,y,x", while
    // "self;head" reads it as "x,y,z" for both bones.
    const Vec3 offset = (row.createEffectPos == "self" ? EffectOffset : BoneOffset)(row.boneOffset, actor.isMine);
    EffectObjects objects;
    for (const std::string& bone : Split(row.createEffectPos, ';')) {
        SceneObject& object = *objects.emplace_back(effect.Copy());
        LimitLife(effect, object);
        Attach(object, BoneOr(actor, bone, actor.Object()), offset);
        Bind(object, cue.attacker, actor);
        StandOut(object, cue);
        AnimateMeshes(effect, object, actor);
        // The template's own scale is kept and multiplied here, whereas `CreateAt` replaces it.
        object.SetLocalScale(object.LocalScale() * actor.modelScale.y);
        FitToModel(effect, object, actor);
    }
    return objects;
}

Ref<SceneObject> CreateAt(Pose pose, const Effect& effect, const EffectCue& cue) {
    ShowActor& actor = *cue.shownOn;
    SceneObject& object = *effect.Copy();
    // The offset is added along the world axes and is not turned by the pose's rotation.
    pose.position += EffectOffset(effect.row->boneOffset, actor.isMine);
    SetPose(object, pose);
    // Other placements stay under the effect root and do not follow the actor.
    if (effect.Place() == Placement::OnHpAnchor) object.SetParent(actor.hpBarTransform);
    Bind(object, cue.attacker, actor);
    LightLikeRoles(object);
    AnimateMeshes(effect, object, actor);
    StandOut(object, cue);
    StretchModel(effect, object, actor);
    LimitLife(effect, object);
    // Overwrites the template's scale, so `FitToModel` has to come after it. With a `modelScale.y`
    // of 2, an actor scale of 1.5 and a factor of 0.5, the object ends at 3 * 0.5 = 1.5.
    object.SetLocalScale(actor.modelScale.y * actor.Object().LocalScale());
    FitToModel(effect, object, actor);
    return object;
}

}  // namespace

std::vector<int> EffectIds(const std::string& cell) {
    std::vector<int> ids;
    for (const std::string& piece : Split(cell, ';')) {
        // Pieces that are no number are dropped along with -1, so "12;-1;14" gives 12 and 14. A 0
        // is kept here and refused later by `RowOf`.
        if (const auto id = TryParse(piece); id && *id != -1) ids.push_back(*id);
    }
    return ids;
}

std::optional<EffectObjects> CreateEffect(int effectid, const EffectCue& cue) {
    // A muted effect is treated like one without a row: the answer is an empty list, not a missing
    // one.
    const auto row = IsMuted(effectid) ? nullptr : Effect::RowOf(effectid);
    if (!row) return EffectObjects{};
    const auto effect = Effect::Of(row);
    if (!effect) return std::nullopt;
    if (effect->Place() == Placement::OnBones) return CreateOnBones(*effect, cue);
    const auto pose = PoseOf(*effect, cue);
    if (!pose) return EffectObjects{};
    return EffectObjects{CreateAt(*pose, *effect, cue)};
}

void CreateEffectArr(const std::string& effectStr, const EffectCue& cue) {
    // The answers are ignored, so an effect that cannot be shown does not hold back the ones after
    // it.
    for (const int id : EffectIds(effectStr)) CreateEffect(id, cue);
}

void DoCreateEnemyEffect(ShowActor& actor) {
    const auto bornList = ConfigRoleResourceTable::Get(actor.resourceID)->bornList;
    if (actor.resourceID == plainlyBornResource || bornList.empty()) return actor.ActorDoAnim(RoleClip::stand);
    const auto [effectId, action] = bornList[Random::Int(0, bornList.Count())];
    // The clip is played before the effect is looked up, so the actor still appears when the
    // effect is missing. An action of -1 means the standing clip; other values index `ActName`.
    actor.DoAnimCross(action == -1 ? RoleClip::stand : Presentation::Instance().ActName[action], RoleClip::stand);

    const auto effect = Effect::Find(effectId);
    if (!effect) return;
    SceneObject& object = *effect->Copy();
    AnimateMeshes(*effect, object, actor);
    // There is no second actor at a birth; the newcomer itself takes the attacker's part.
    Bind(object, actor, {});
    StretchModel(*effect, object, actor);
    if (effect->Place() == Placement::OnBones) {
        // Only one copy is made, so of several bones the last one counts: "head;chest" attaches it
        // to the chest.
        const auto lastBone = BoneOr(actor, Split(effect->row->createEffectPos, ';').back(), actor.Object());
        Attach(object, lastBone, BoneOffset(effect->row->boneOffset, actor.isMine));
    } else if (effect->Place() == Placement::AtBone) {
        Attach(object, actor.ModelParent, {});
    }
    FitToModel(*effect, object, actor);
    LimitLife(*effect, object);
    object.SetLocalRotation(noRotation);
}

void CreateDefeatHeroEffect(ShowActor& actor) {
    const auto resource = ConfigRoleResourceTable::Find(actor.resourceID);
    const auto effect = resource ? Effect::Find(resource->dieEffectID) : std::nullopt;
    if (!effect) return;
    SceneObject& object = *effect->Copy();
    if (effect->Place() == Placement::AtBone) {
        const Vec3 offset = EffectOffset(effect->row->boneOffset, actor.isMine);
        // The pose is copied from the actor without making it the parent, so the effect does not
        // depend on the fallen actor's object.
        SetPose(object, {actor.Object().Position() + offset, actor.Object().Rotation()});
    }
    AnimateMeshes(*effect, object, actor);
    StretchModel(*effect, object, actor);
    FitToModel(*effect, object, actor);
}

void ShowLock(ShowActor& actor, bool isblack, bool isFriend) {
    const auto model = PrefabsFactory::Instance().GetEffectPrefab(isFriend ? friendMark : enemyMark);
    if (!model) return;
    // As a child of the actor, the mark moves with it.
    const auto mark = model->Copy(actor.Object());
    mark->GetOrAdd<attackdEffect>()->SetStart({});
    if (isblack) ChangeLayerIncludeChildren(*mark, Greying::StandOut);
}

Vec3 BoneOffset(const std::string& offset, bool isMine) {
    const auto values = Split(offset, ',');
    if (values.size() < 3) return {};
    const float side = isMine ? 1 : -1;
    // Height is the same for both sides. "1,2,3" gives (1, 2, 3) for an own actor and (-1, 2, -3)
    // for an enemy.
    return {side * Parse<float>(values[0]), Parse<float>(values[1]), side * Parse<float>(values[2])};
}

Vec3 EffectOffset(const std::string& offset, bool isMine) {
    if (const auto values = Split(offset, ','); values.size() == 2) return {0, Parse<float>(values[1]), 0};
    // The side is inverted because this notation is written for an enemy, then x and z are
    // swapped. "1,2,3" gives (3, 2, 1) for an enemy and (-3, 2, -1) for an own actor.
    const Vec3 mirrored = BoneOffset(offset, !isMine);
    return {mirrored.z, mirrored.y, mirrored.x};
}

}  // namespace lantern
