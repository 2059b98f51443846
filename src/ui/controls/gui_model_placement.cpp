// How a `GUIModel` finds, loads and places its model.

#include "base/log.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/id_range.h"
#include "config/rows/display.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "features/common/objects.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/level_of_detail.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/widgets/layout/list_items.h"
#include "ui/controls/gui_model.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

// Stands in for a resource id that has no row. If the table lacks this one as well, ShowResource
// shows nothing.
constexpr int substituteResourceID = 20107;
constexpr Vec3 petTurntablePlace{7.17F, 3.44F, -3};
constexpr float turntableScaleIn3D = 150;
constexpr float newPlayerScale = 250;
constexpr Vec3 facingTheViewer{0, 180, 0};

bool IsPet(int id) {
    // Both bounds are exclusive: an id equal to either of them is no pet.
    return id > IDMIN_PETS && id < IDMAX_PETS;
}

/// 0 for an id that names neither a hero nor a monster.
int ResourceOfRole(int id) {
    if (id > IDMIN_HERO && id < IDMAX_HERO) {
        const auto hero = ConfigHero::Find(id);
        // A hero id without a row still shows someone, whereas an unknown monster ends as 0. The
        // default is used directly as a resource id.
        return hero ? hero->resourceID : GameManager::Instance().defaultHeroID;
    }
    const auto monster = ConfigMonster::Find(id);
    return monster ? monster->resourceID : 0;
}

// The flag goes down when AddShowModel or AddGetCardUIModel asks for a model, and up once a role
// or card stands. Pets and failed loads leave it down. Without a session nothing is recorded.
void SetCardLoaded(bool loaded) {
    if (Database::HasSession()) Session()->GetCardLoadFlag = loaded;
}

/// The first `count` numbers of a column of a resource row.
std::optional<Vec3> VectorOf(const std::string& column, int count) {
    // These three spellings mean that the row sets nothing, so callers can keep the value they
    // have.
    if (column.empty() || column == "0" || column == "-1") return std::nullopt;
    const std::vector<std::string> numbers = Split(column, ',');
    Vec3 vector{};
    // Components past the count stay 0: "1.5,2,3" with a count of 2 gives (1.5, 2, 0).
    for (int i = 0; i < count; ++i) vector[i] = Parse<float>(At(numbers, i));
    return vector;
}

void Light(Renderer& renderer, ShowRoleLightEnum light) {
    const auto material = renderer.SharedMaterial();
    // Tested on the shared material, so renderers with other shaders do not get a material of
    // their own.
    if (!material || !material->GetShader()->name.starts_with("Vantor/ForceToon")) return;
    // Written to the renderer's own material, because a change to the shared one would light every
    // other object that uses it.
    renderer.OwnMaterial()->SetVector("_LightPos", Presentation::Instance().ShowRoleLightPos[static_cast<int>(light)]);
}

}  // namespace

void GUIModel::AddShowModel(int modelID, int layer, bool /*meshflag*/, int order) {
    if (IsChangeGame() && IsOpen("CreatePlayerUI")) {
        modelScale = Vec3(newPlayerScale);
        Object().SetLocalEuler(facingTheViewer);
    }
    SetCardLoaded(false);
    // Keeps the id after the exchange for the player's model, which may differ from the one passed
    // in. The choice between pet and role below goes by this id.
    heroid = CommonFunManager::IsPlayerModelToChange(modelID);
    // Takes the old model away at once, not when the new one has loaded.
    DestroyRoleObj();
    if (IsPet(heroid)) return ShowResource(Kind::Pet, heroid, layer, order);
    ShowResource(Kind::Role, ResourceOfRole(heroid), layer, order);
}

void GUIModel::AddGetCardUIModel(int modelID, int layer, int order) {
    SetCardLoaded(false);
    heroid = modelID;
    DestroyRoleObj();
    ShowResource(Kind::Card, ResourceOfRole(modelID), layer, order);
}

void GUIModel::AddShowModelUserName(const std::string& UserName, int layer, Callback callback, int order) {
    onLoadPrefab = std::move(callback);
    // The old model stays until Show rebuilds the turntable. The request carries no offsets or
    // scale, so the model keeps the pose that Dress and PlaceRole give it.
    if (!UserName.empty()) GameManager::Instance().StartTask(Show({Kind::Role, layer, order, UserName}));
}

void GUIModel::AddShowModelUseResourceID(int resourceID, int layer, Callback callback, int order) {
    heroid = resourceID;
    onLoadPrefab = std::move(callback);
    // Unlike DestroyRoleObj, this leaves the control's scale as it is until Dress sets it.
    if (roleObj_) ItemPool::Discard(*std::exchange(roleObj_, nullptr));
    const bool known = ConfigRoleResourceTable::Find(resourceID) != nullptr;
    if (!known) LogError("there is no lead model {}, so a substitute is shown", resourceID);
    ShowResource(Kind::Role, known ? resourceID : substituteResourceID, layer, order);
}

void GUIModel::DestroyRoleObj() {
    if (!roleObj_) return;
    Object().SetLocalScale(Vec3(1));
    ItemPool::Discard(*std::exchange(roleObj_, nullptr));
}

void GUIModel::ShowResource(Kind kind, int resourceID, int layer, int order) {
    const auto row = ConfigRoleResourceTable::Find(resourceID);
    if (!row) return;
    if (kind == Kind::Pet) idleClip_ = "stand";
    GameManager::Instance().StartTask(
        Show({kind, layer, order, row->resourceName, row->resourceOffset, row->resUIOffset, row->resUIScale}));
}

// The request is taken by value, since the coroutine needs it after the caller's own has gone.
// Every wait is followed by a check that the control still exists and that the request still
// counts, before any member is touched.
Task GUIModel::Show(Request request) {
    const Ref<GUIModel> self = this;
    const int number = ++lastRequest_;
    const auto cache = request.kind == Kind::Pet ? PrefabsFactory::PET : PrefabsFactory::ROLE;
    co_await PrefabsFactory::Instance().LoadPrefab(cache, request.name);
    // Loads may finish out of order. If request 2 is placed before request 1 arrives, 1 is less
    // than 2 and is dropped; if 1 arrives first, it is shown until 2 replaces it.
    if (!self || number < placedRequest_) co_return;
    placedRequest_ = number;

    // Comes before the prefab is checked, so a request whose prefab cannot be found leaves an
    // empty turntable instead of the old model.
    MakeTurntable();
    const Ref<SceneObject> source = PrefabsFactory::Instance().GetPrefab(cache, request.name);
    if (!source) co_return;
    roleObj_ = source->Copy(modelParent_);
    Dress(request);
    // Pets and cards end here and do not reach the callback.
    if (request.kind == Kind::Pet) co_return PlacePet(request);
    if (request.kind == Kind::Card) co_return PlaceCard(request);
    PlaceRole(request);

    co_await NextFrame();
    // During the frame's wait the control may have been cleared, another model placed or this one
    // destroyed.
    if (!self || number != placedRequest_ || !roleObj_) co_return;
    // The callback is taken out before it is called, so it runs once and may itself set a new one
    // for the next model.
    if (const Callback callback = std::exchange(onLoadPrefab, nullptr)) callback(roleObj_);
}

void GUIModel::MakeTurntable() {
    // Discards all children of the control, not just the turntable, so nothing else can be kept
    // under it.
    for (const auto& child : Object().Children()) ItemPool::Discard(*child);
    roleObj_ = nullptr;
    ani = nullptr;
    modelParent_ = SceneObject::Create("ModelParent", Object());
}

// Gives the model the settings common to all kinds. It must run before the Place methods, which
// start from this pose and override parts of it, and before StartAnimation, which needs the player
// and speed found here.
void GUIModel::Dress(const Request& request) {
    if (const auto detail = roleObj_->Get<LevelOfDetail>()) detail->SetEnabled(false);
    roleObj_->SetLocalPosition({});
    roleObj_->SetLocalScale(modelScale);
    roleObj_->SetLocalEuler(modelRotation);
    CommonFunManager::ChangeLayerIncludeChildren(roleObj_, request.layer);
    Object().SetLocalScale(guimodelScalse);
    // Includes inactive parts, so that those switched on later already have their sorting order.
    renderers_ = roleObj_->GetAllInChildren<Renderer>(Search::WithInactive);
    for (const auto& renderer : renderers_) {
        if (renderer.As<ParticleSystem>()) {
            renderer->sortingOrder = fxOrder;
        } else if (renderer.As<MeshRenderer>() || renderer.As<SkinnedMeshRenderer>()) {
            renderer->sortingOrder = request.order;
            Light(*renderer, LightType);
        }
    }
    ani = roleObj_->Get<AnimationPlayer>();
    if (!ani) return;
    // Each pass overwrites the speed, so that of the last clip remains, and DOAnimCross applies it
    // to all clips. A model without clips leaves the former speed in place.
    for (const NamedClips clips = ani->Clips(); const auto& [name, clip] : clips) speed_ = ani->Speed(name);
}

void GUIModel::PlaceRole(const Request& request) {
    if (IsParticleSystem) {
        for (const auto& system : roleObj_->GetAllInChildren<ParticleSystem>(Search::WithInactive))
            system->emitting = false;
    }
    modelParent_->SetLocalPosition(modelPositionOffset);
    // In these two windows the turntable is not enlarged, even in 3D mode.
    if (is3DMode && !IsOpen("TrainingUI") && !IsOpen("RoleinfoUI"))
        modelParent_->SetLocalScale(Vec3(turntableScaleIn3D));
    ApplyOffsets(request);
    StartAnimation();
    if (ani) ani->defaultClip = idleClip_;
    SetCardLoaded(true);
}

void GUIModel::PlacePet(const Request& request) {
    modelParent_->SetLocalPosition(petTurntablePlace);
    ApplyOffsets(request);
    StartAnimation();
    // Replaces the clip that StartAnimation has just begun. With an empty second clip nothing is
    // queued after it.
    if (ani && IsOpen("PetGuajiShowUI")) DOAnimCross(ani, "run", "");
}

void GUIModel::PlaceCard(const Request& request) {
    // Undoes the scale and rotation from Dress, so that modelScale does not apply to cards.
    roleObj_->ResetLocalPose();
    if (is3DMode) roleObj_->SetLocalPosition(VectorOf(request.offset, 3).value_or(Vec3(0)));
    StartAnimation();
    SetCardLoaded(true);
}

// The later offset replaces the earlier one and does not add to it. In 3D mode, "1,2,3" and a UI
// offset of "5,6" put a hero at (5, 6, 0), but a pet at (1, 2, 3). Outside 3D mode the first
// column is ignored and both stand at (5, 6, 0).
void GUIModel::ApplyOffsets(const Request& request) const {
    if (const auto offset = is3DMode ? VectorOf(request.offset, 3) : std::nullopt) roleObj_->SetLocalPosition(*offset);
    const bool takesUiOffset = !is3DMode || request.kind != Kind::Pet;
    if (const auto offset = takesUiOffset ? VectorOf(request.uiOffset, 2) : std::nullopt)
        roleObj_->SetLocalPosition(*offset);
    // Multiplies the scale from Dress: a model scale of 120 and a column of "1.5,1.5,1.5" give
    // 180.
    if (const auto scale = VectorOf(request.uiScale, 3)) roleObj_->SetLocalScale(roleObj_->LocalScale() * *scale);
}

void GUIModel::StartAnimation() const {
    if (!ani) return;
    // The greeting plays once and then fades into the idle clip. A model without that clip starts
    // idle straight away.
    if (isPlay && ani->HasClip("cheer")) return DOAnimCross(ani, "cheer", idleClip_);
    DOAnimCross(ani, idleClip_, "");
}

}  // namespace lantern
