/*
 * Changes scene objects in place: their layers, sprites, colours and animation clips. Some
 * functions work on a whole tree, others on the object itself or on the first matching component
 * below it. Sprite names for camps and classes come from the tables in `Presentation`. Of these
 * functions only `ChangeSprite` is spread over several frames; the others finish before they
 * return.
 */
#include "features/common/objects.h"

#include "core/global.h"
#include "core/layers.h"
#include "features/common/presentation.h"
#include "features/common/screen_measures.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/widgets/layout/anchor.h"
#include "platform/widgets/pictures/sprite_animation.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/pictures/texture_widget.h"
#include "platform/widgets/text/label.h"

namespace lantern::CommonFunManager {
namespace {

// Keeps effects apart from the figures they belong to. An object on either effect layer goes to
// EFFECT when the tree moves to PLAYER, and to EFFECT2 when it moves to SKILLBLACK. For other
// targets it follows the rest of the tree.
Layer LayerFor(Layer current, Layer wanted) {
    if (current != Layer::EFFECT && current != Layer::EFFECT2) return wanted;
    if (wanted == Layer::SKILLBLACK) return Layer::EFFECT2;
    return wanted == Layer::PLAYER ? Layer::EFFECT : wanted;
}

template <class Kind>
void Blacken(SceneObject& tree) {
    for (const auto& widget : tree.GetAllInChildren<Kind>()) widget->color = Color::black;
}

// Stopping first lets a clip that is already playing start over.
void Restart(AnimationPlayer& player, const std::string& clip) {
    player.Stop();
    player.Play(clip);
}

}  // namespace

void ChangeLayerIncludeChildren(Ref<SceneObject> obj, int layer, int nLayer) {
    if (!obj) return;
    const auto wanted = static_cast<Layer>(layer);
    for (const auto& part : obj->Tree(Search::WithInactive)) {
        // Leaves out this object alone; its children are still visited and moved.
        if (part->Layer() == nLayer) continue;
        // Decided from each part's own current layer, so one call can spread a tree over two
        // layers.
        part->SetLayer(LayerIndex(LayerFor(static_cast<Layer>(part->Layer()), wanted)));
        const auto anchor = wanted == Layer::CGStory ? part->Get<Anchor>() : nullptr;
        // Without a running camera of that name the anchor keeps the one it has.
        if (const auto camera = anchor ? CameraNamed("CGUICam") : nullptr) anchor->camera = camera;
    }
}

void DelChildren(SceneObject& obj) {
    for (const auto& child : obj.Children()) child->Destroy();
}

void SetMeshRender(Ref<SceneObject> obj) {
    if (!obj) return;
    for (const auto& mesh : obj->GetAllInChildren<SkinnedMeshRenderer>()) mesh->sortingOrder = 0;
}

void SetHeroCamp(int campId, SpriteWidget& sprite) {
    // The id is the index into the table, which has names for 0 to 5; 0 and 4 share one.
    sprite.spriteName = Presentation::Instance().CampSpriteName[campId];
}

void SetHeroClasses(int classid, SpriteWidget& sprite) {
    // Class 0 has an empty name in the table; the class pictures begin at 1.
    sprite.spriteName = Presentation::Instance().ClassesSpriteName[classid];
}

void ChangeUISprite(const std::string& spriteName, SpriteWidget& sprite, bool isSnap) {
    sprite.spriteName = spriteName;
    if (isSnap) sprite.MakePixelPerfect();
}

// The name is taken by value because a reference could dangle once the task is suspended.
Task ChangeSprite(std::string spriteName, Ref<SpriteWidget> sprite, bool isSnap) {
    co_await NextFrame();
    // The widget may have gone during the frame of waiting, so it is tested only now.
    if (sprite) ChangeUISprite(spriteName, *sprite, isSnap);
    // Whoever awaits the task goes on one frame after the change, not in the same one.
    co_await NextFrame();
}

void SetLabelPivot(Widget& widget, int typenum) {
    // The cast would accept any number, so the range is checked before it.
    if (typenum < 0 || typenum > static_cast<int>(Pivot::BottomRight)) throw Error("there is no pivot {}", typenum);
    widget.SetPivotInPlace(static_cast<Pivot>(typenum));
}

void SetColor(SceneObject& obj) {
    Blacken<SpriteWidget>(obj);
    Blacken<Label>(obj);
    Blacken<TextureWidget>(obj);
}

void ChangeAniState(SceneObject& obj) {
    if (const auto frames = obj.GetInChildren<UISpriteAnimation>()) frames->SetEnabled(false);
}

void SetAnimationSpeed(SceneObject& obj) {
    const auto player = obj.Get<AnimationPlayer>();
    if (!player) return Global::DebugLogError(obj.name + " not have Animation Component!");
    // Builds on the current speeds: a second call leaves a quarter of the original, 0.5 times 0.5.
    player->MultiplyAllSpeeds(animationSpeedConstant);
}

void PlayAnim(SceneObject& obj, const std::string& animName) {
    Restart(*obj.Require<AnimationPlayer>(), animName);
}

void SkillShowPlayAni(SceneObject& obj, bool isme) {
    if (const auto player = obj.Get<AnimationPlayer>()) player->Play(isme ? "ShowHeroSkillAniL" : "ShowHeroSkillAniR");
}

void SetAniAndSpeed(SceneObject& obj, const std::string& aniName, float speed) {
    const auto player = obj.GetInChildren<AnimationPlayer>();
    if (!player) return;
    // Without the clip, whatever is playing carries on, but still gets the new speed. The speed is
    // set outright, so repeated calls do not add up.
    if (player->HasClip(aniName)) Restart(*player, aniName);
    player->SetAllSpeeds(speed);
}

}  // namespace lantern::CommonFunManager
