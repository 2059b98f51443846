/*
 * Covers what a model control does around the placing of its model: layout fields, clearing,
 * drags, clicks, clips, draw order and voices. The placement methods set roleObj_, modelParent_,
 * ani and renderers_, and the methods here work on them, so most first check that a model is
 * there. OnClear voids the loads still running by raising the request number that Show compares.
 * Voices stand apart from the single control: one slot is shared by all of them.
 */
#include "ui/controls/gui_model.h"

#include "base/log.h"
#include "config/rows/display.h"
#include "core/game_manager.h"
#include "features/common/screen_measures.h"
#include "features/scenes/card_draw.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/panel.h"
#include "ui/controls/widget_keys.h"

namespace lantern {
namespace {

/// The one hero whose clips do not repeat by themselves.
constexpr int heroWithoutLoops = 20505;
constexpr float longestVoice = 10;

// Holds one voice for all model controls, which is why a new voice cuts off that of another
// control.
struct HeroVoice : Singleton<HeroVoice> {
    Ref<SceneObject> object;
};

Task AddSound(std::string soundName) {
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    if (!prefabs.CheckPrefab(PrefabsFactory::HEROSOUND, soundName))
        co_await prefabs.LoadPrefab(PrefabsFactory::HEROSOUND, soundName);
    // Looked up after the wait, so the voice destroyed is the one in the slot now, not the one at
    // the time of the call. It goes even when the new sound cannot be found.
    Ref<SceneObject>& voice = GUIModel::heroSound();
    if (voice) voice->Destroy();
    if (const auto source = prefabs.GetHeroSound(soundName)) {
        voice = source->Copy();
        voice->Destroy(longestVoice);
    }
}

}  // namespace

REGISTER_COMPONENT(GUIModel);
REGISTER_BIND_TYPE(GUIMODEL, GUIModel);

void GUIModel::OnCreate() {
    if (!uiwidget) uiwidget = Object().Get<Widget>();
}

void GUIModel::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Read(Keys::INDEX, playerId);
    info.Read(Keys::VECTOR3_1, modelScale);
    info.Read(Keys::VECTOR3_3, modelRotation);
    info.Read(Keys::VECTOR3_4, modelPositionOffset);
    info.Read(Keys::VECTOR3_2, guimodelScalse);
    if (boxCollider) LoadBox(info, *boxCollider);
    info.Read(Keys::SHOW1, isRotate);
    if (uiwidget) info.Read(Keys::UISPRITEDEPTH1, uiwidget->depth);
    info.Read(Keys::SHOW2, is3DMode);
    info.Read(Keys::UISPRITEDEPTH2, fxOrder);
    info.Read(Keys::SHOW3, isPlay);
    info.Apply(Keys::VECTOR3_5, Object(), &SceneObject::SetPosition);
    // Set before the read, so that a layout without the key does not keep the light of an earlier
    // one.
    LightType = ShowRoleLightEnum::RoleInfo;
    info.Read(Keys::INDEX1, LightType);
    info.Read(Keys::SHOW4, IsParticleSystem);
}

CtrlInfo GUIModel::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::INDEX, playerId);
    info.Put(Keys::VECTOR3_1, modelScale);
    // Saves the object's present scale under the key that OnLoad reads into guimodelScalse. The
    // loaded value takes effect when Dress places a model.
    info.Put(Keys::VECTOR3_2, Object().LocalScale());
    if (boxCollider) SaveBox(info, *boxCollider);
    info.Put(Keys::VECTOR3_3, modelRotation);
    info.Put(Keys::VECTOR3_4, modelPositionOffset);
    info.Put(Keys::SHOW1, isRotate);
    uiwidget = Object().Get<Widget>();
    if (uiwidget) info.Put(Keys::UISPRITEDEPTH1, uiwidget->depth);
    info.Put(Keys::SHOW2, is3DMode);
    info.Put(Keys::UISPRITEDEPTH2, fxOrder);
    info.Put(Keys::SHOW3, isPlay);
    info.Put(Keys::SHOW4, IsParticleSystem);
    info.Put(Keys::VECTOR3_5, Object().Position());
    info.Put(Keys::INDEX1, LightType);
    return info;
}

void GUIModel::OnClear() {
    GUIControl::OnClear();
    // Voids every load under way. If the last request was 3, both numbers become 4, and request 3
    // stops in Show because 3 is less than 4; the next request gets 5.
    placedRequest_ = ++lastRequest_;
    onLoadPrefab = nullptr;
    // The model is a child of the turntable and goes with it.
    if (modelParent_) ItemPool::Discard(*modelParent_);
    roleObj_ = modelParent_ = nullptr;
    ani = nullptr;
}

void GUIModel::OnDrag(Vec2 delta) {
    if (!isRotate || !roleObj_ || IsPlaying("cheer")) return;
    // Turns the turntable and leaves the model's own rotation alone. A drag of 10 units in a frame
    // of 0.02 seconds, at speed 100 and zoom 1, gives -20 degrees.
    modelParent_->Rotate({0, -delta.x * selMoveSpeed * Time::Delta() * CommonFunManager::GetZoomValue(), 0});
}

void GUIModel::OnClick() {
    if (!roleObj_) return;
    ani = roleObj_->Get<AnimationPlayer>();
    // A greeting or answer that is still playing is not started over by further clicks.
    if (isPlay && ani && ani->HasClip("interact") && !IsPlaying("interact") && !IsPlaying("cheer")) {
        DOAnimCross(ani, "interact", idleClip_);
    }
}

void GUIModel::OnFrame() {
    if (heroid != heroWithoutLoops || !ani) return;
    if (!ani->IsPlaying()) {
        // A finished "die" is not started again, so the hero does not die over and over.
        if (commonani != "die") ani->Play(commonani.empty() ? idleClip_ : commonani);
    } else if (!commonani.empty() && commonani != idleClip_ && IsPlaying(idleClip_)) {
        // The wanted clip takes over from the idle clip, but does not interrupt any other clip.
        ani->Play(commonani);
    }
}

void GUIModel::OnLateStep() {
    const Ref<Panel> panel = uiwidget ? uiwidget->FindPanel() : nullptr;
    if (!panel) return;
    for (const auto& renderer : renderers_) {
        // A renderer may have been destroyed since Dress gathered the list.
        if (!renderer) continue;
        renderer->queue = RenderQueue::transparent;
        renderer->rank = panel->depth;
    }
}

void GUIModel::SetAin(const std::string& aniname) {
    // Without an animation player the request is logged and dropped, not kept for later.
    if (!ani) return LogError("辣鸡，快去配个英雄");
    if (!IsPlaying(aniname)) ani->Play(aniname);
}

void GUIModel::SetCommonani(const std::string& name) {
    // The name is stored even when there is no player yet. Asking for the same name again does not
    // restart the clip.
    if (std::exchange(commonani, name) != name && ani) ani->Play(name);
}

void GUIModel::DOAnimCross(Ref<AnimationPlayer> player, std::optional<std::string> ani1,
                           std::optional<std::string> ani2) const {
    // Returns before Stop, so an absent or empty first clip leaves the current one running. The
    // player itself must not be null.
    if (!ani1 || ani1->empty()) return;
    player->Stop();
    player->Play(*ani1);
    if (ani2 && !ani2->empty()) player->CrossFadeQueued(*ani2);
    player->SetAllSpeeds(speed_);
}

void GUIModel::SetMeshRenderer() {
    if (!roleObj_) return;
    for (const auto& mesh : roleObj_->GetAllInChildren<SkinnedMeshRenderer>()) mesh->sortingOrder = 0;
}

void GUIModel::SetRotates(bool rotates) {
    isRotate = rotates;
    // Needs a collider, unlike OnLoad, which does without one.
    boxCollider->SetEnabled(rotates);
}

void GUIModel::OnAwake() {
    if (!isRotate) boxCollider->SetEnabled(false);
}

Ref<SceneObject> GUIModel::GetGetCardFXPos() const {
    const auto scene = GetCardManager::Instance();
    return scene ? scene->GetFXPos : nullptr;
}

Ref<SceneObject>& GUIModel::heroSound() {
    return HeroVoice::Instance().object;
}

void GUIModel::AddHeroSound(int resourceID) {
    if (const auto row = ConfigRoleResourceTable::Find(resourceID)) {
        // An unknown row starts nothing and leaves the current voice playing. The task belongs to
        // the game manager, so clearing this control does not end it.
        GameManager::Instance().StartTask(AddSound(row->resourceName + "Sound"));
    }
}

}  // namespace lantern
