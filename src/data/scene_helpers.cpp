/*
 * Applies small effects to scene objects on request. Where an effect needs a component, the
 * function looks it up on the object it was given and returns quietly if there is none. Nothing is
 * remembered between calls, so `SetColor` and `SetPos` move one step a call and rely on being
 * called repeatedly. Only the red packet may take longer: `CreatRedPacket` starts a task that
 * waits for its prefab if need be.
 */
#include "data/scene_helpers.h"

#include "assets/prefabs_factory.h"
#include "assets/texture_factory.h"
#include "core/game_manager.h"
#include "features/common/screen_measures.h"
#include "net/send/message_send.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "platform/widgets/motion/tween.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/pictures/texture_widget.h"

namespace lantern::Database {
namespace {

// The speed is set after both clips have been started or queued, and it applies to all clips of
// the player, not just these two.
void DOAnimCross(AnimationPlayer& ani, const std::string& first, const std::string& second, float speed) {
    ani.Stop();
    ani.Play(first);
    ani.CrossFadeQueued(second);
    ani.SetAllSpeeds(speed);
}

}  // namespace

void ModificationSpeed(Ref<SceneObject> obj, float speed) {
    if (const auto player = obj ? obj->Get<AnimationPlayer>() : nullptr) player->SetAllSpeeds(speed);
}

void GetAnimation(SceneObject& obj, SceneObject& obj1) {
    for (const auto& player : {obj.Get<AnimationPlayer>(), obj1.Get<AnimationPlayer>()}) {
        if (player) player->Play();
    }
}

void SetAnimation(SceneObject& obj, const std::string& aniName1, const std::optional<std::string>& aniName2) {
    const auto player = obj.Get<AnimationPlayer>();
    // A first clip that is already playing is left to run, so repeated calls do not restart it.
    if (!player || !player->HasClip(aniName1) || player->IsPlaying(aniName1)) return;
    DOAnimCross(*player, aniName1, aniName2.value_or(""), player->Speed(player->Clips().Keys().Last()));
}

void SetTalkHeroTexAni(SceneObject& obj, int type) {
    const auto player = obj.Get<AnimationPlayer>();
    if (player && type == talkherotexani) player->PlayQueued("talkherotexani");
}

void SetColor(SceneObject& obj) {
    if (const auto picture = obj.Get<TextureWidget>()) picture->color.a -= 0.1F;
}

void SetPos(SceneObject& obj) {
    constexpr float risePerSecond = 20;
    // Scaling by the frame time keeps the rise independent of the frame rate: a frame of 0.02 s
    // lifts the object by 0.4, which makes 20 in a second.
    obj.SetLocalPosition(obj.LocalPosition() + axisUp * (risePerSecond * Time::Delta()));
}

void SetAtlas(SpriteWidget& sprite, const std::string& name) {
    if (!name.empty()) SetAtlas(sprite, name, std::nullopt);
}

void SetAtlas(SpriteWidget& sp, const std::string& atlas, const std::optional<std::string>& sprName) {
    sp.SetAtlas(TextureFactory::Instance().GetUIAtlas(atlas));
    // Without a sprite name the widget keeps the `spriteName` it had, now under the new atlas.
    if (sprName && !sprName->empty()) sp.spriteName = *sprName;
}

void SetTeamInfo(SceneObject& obj) {
    constexpr float usualHalfHeight = 360;
    constexpr float usualFieldOfView = 32;
    constexpr float unitsPerDegree = 12;
    const auto windows = CameraNamed("GUICamera");
    const auto camera = obj.GetInChildren<Camera>();
    if (!windows || !camera) return;
    // The usual half height of 360 gives 32 degrees, and each 12 units more add one: a half height
    // of 480 gives 120 / 12 + 32 = 42.
    camera->fieldOfView = (windows->orthographicSize - usualHalfHeight) / unitsPerDegree + usualFieldOfView;
}

void PlayOrPauseTween(SceneObject& obj, bool flag) {
    if (obj.ChildCount() < 2) return;
    const auto searching = obj.Child(1);
    // Showing happens at once, even if no tween is found below; hiding has to wait for the end of
    // the fade.
    if (flag) searching->SetActive(true);
    // Inactive children are searched too, because the child may still be hidden when `flag` is
    // false.
    const auto tween = obj.GetInChildren<AlphaTween>(Search::WithInactive);
    if (!tween) return;

    tween->ResetToBeginning();
    if (flag) {
        MessageSend::Instance().SendPBFindOreRequest();
        // An earlier fade-out may have left its handler here, which would hide the child again at
        // the end of this fade-in.
        tween->onFinished = nullptr;
        tween->PlayForward();
    } else {
        // This runs after the function has returned, so the child is captured by value and tested
        // again.
        tween->onFinished = [searching] {
            if (searching) searching->SetActive(false);
        };
        tween->PlayReverse();
    }
}

Task SetRedPacket() {
    constexpr auto cache = PrefabsFactory::UIEFFECTPREFAB;
    constexpr const char* name = "FX_RedPacket";
    constexpr float seconds = 3;
    auto& prefabs = PrefabsFactory::Instance();
    if (!prefabs.CheckPrefab(cache, name)) co_await prefabs.LoadPrefab(cache, name);
    // The prefab is looked up again because the load may have brought nothing. Only the copy is
    // destroyed; the cached prefab stays for the next call.
    if (const auto effect = prefabs.GetPrefab(cache, name)) effect->Copy()->Destroy(seconds);
}

void CreatRedPacket() {
    GameManager::Instance().StartTask(SetRedPacket());
}

}  // namespace lantern::Database
