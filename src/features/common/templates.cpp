/*
 * Copies template objects and prepares the copies for showing. Whatever can be done at once
 * happens in the call, which returns the copies; loading and the binding in turn run as tasks
 * started on `GameManager`, so they may finish after the call has returned. Those tasks therefore
 * test their objects again after a wait.
 */
#include "features/common/templates.h"

#include "assets/prefabs_factory.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "platform/engine/animation/animation_player.h"
#include "ui/script/lua_plus_behaviour.h"

namespace lantern::CommonFunManager {
namespace {

Ref<SceneObject> ShownCopy(SceneObject& model, Ref<SceneObject> parent) {
    const auto copy = model.Copy(std::move(parent));
    copy->SetLocalPosition(Vec3(0));
    copy->SetActive(true);
    return copy;
}

// The parameters are taken by value because the task outlives the call that starts it; references
// would dangle after the first wait.
Task BindInTurn(List<Ref<SceneObject>> copies, NumberedCallback callback) {
    for (int i = 0; i < copies.Count(); ++i) {
        const auto copy = copies[i];
        if (copy) co_await BindSprites(copy);
        // Tested again because the copy may have been destroyed while its sprites were being
        // bound.
        if (!copy) continue;
        copy->SetLayer(LayerIndex(Layer::GUI));
        // The number comes from the place in the list, so a lost copy leaves a gap: if the second
        // of three is gone, the callback gets 1 and 3.
        if (callback) callback(i + 1, copy);
    }
}

Task LoadWindowTemplate(std::string name) {
    auto& prefabs = PrefabsFactory::Instance();
    if (!prefabs.CheckPrefab(PrefabsFactory::UIPREFAB, name))
        co_await prefabs.LoadPrefab(PrefabsFactory::UIPREFAB, name);
}

Task ShowEscort(Ref<SceneObject> parent, std::string name, std::string clip) {
    constexpr float walkingSpeed = 0.1F;
    co_await LoadWindowTemplate(name);
    const auto model = PrefabsFactory::Instance().GetGUIPrefab(name);
    // Both are tested after the load: the template may not have come, and the parent may have gone
    // in the meantime.
    if (!model || !parent) co_return;

    const auto escort = model->Copy(parent);
    escort->SetLayerInChildren(LayerIndex(Layer::GUI));
    escort->SetLocalPosition({0, -80, -100});
    escort->SetLocalEuler({0, 180, 0});
    escort->SetLocalScale(Vec3(2));
    if (const auto player = escort->Get<AnimationPlayer>()) {
        player->Play(clip);
        player->SetAllSpeeds(walkingSpeed);
    }
}

}  // namespace

Ref<SceneObject> CreatePrefab(SceneObject& model, Ref<SceneObject> parent, BoundCallback callback) {
    const auto copy = ShownCopy(model, std::move(parent));
    InitGUIPrefab(copy, std::move(callback));
    return copy;
}

Ref<SceneObject> InitNormalPrefabHaveParent(SceneObject& model, Ref<SceneObject> parent, BoundCallback callback) {
    const auto copy = ShownCopy(model, std::move(parent));
    InitNormalPrefab(copy, std::move(callback));
    return copy;
}

List<Ref<SceneObject>> CreatePrefabEx(SceneObject& model, const List<std::string>& name, NumberedCallback callback) {
    List<Ref<SceneObject>> copies;
    // Only the number of names counts here; their texts are not read.
    for (int left = name.Count(); left > 0; --left) copies.Add(model.Copy());
    // The task walks a list of its own, so the caller may change the returned one while the
    // binding still runs.
    GameManager::Instance().StartTask(BindInTurn(copies.Clone(), std::move(callback)));
    return copies;
}

void LoadGuidPre(const std::string& preName) {
    GameManager::Instance().StartTask(LoadWindowTemplate(preName));
}

void Yabiao(SceneObject& obj, const std::string& name, const std::string& aniname) {
    GameManager::Instance().StartTask(ShowEscort(&obj, name, aniname));
}

void CheckLuaPlus(SceneObject& obj) {
    if (const auto script = obj.Get<LuaPlusBehaviour>()) script->OnAwake();
}

}  // namespace lantern::CommonFunManager
