/*
 * Runs the small moving parts of a battle map: swaps, object sequences, delayed changes and
 * parallax. ChangeScene and ChangeLayerSpeed act through the current MapManager, whose CheckScene
 * in turn makes MapMove list its layers again.
 */
#include "battle/view/map_hooks.h"

#include "assets/prefabs_factory.h"
#include "base/parse.h"
#include "battle/view/map_manager.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(rolePos_Camera);
REGISTER_COMPONENT(SceneLoad);
REGISTER_COMPONENT(SetExScene);
REGISTER_COMPONENT(StartSceneAni);
REGISTER_COMPONENT(SceneObjList);
REGISTER_COMPONENT(ChangeScene);
REGISTER_COMPONENT(ChangeLayerSpeed);
REGISTER_COMPONENT(MapMove);

void SetExScene::Swap(bool swapped) const {
    if (ShowObj) ShowObj->SetActive(swapped);
    if (HideObj) HideObj->SetActive(!swapped);
}

void SceneObjList::SetNextObj() {
    // With `num` starting at 0, the first call shows entry 1. Past the end nothing changes, so the
    // last object stays.
    if (++num >= std::ssize(ObjList)) return;
    for (const auto& object : ObjList) object->SetActive(false);
    At(ObjList, num)->SetActive(true);
}

void ChangeScene::OnFixedStep() {
    // The equality holds for one step only: a delay of 2 lets two steps pass and acts on the
    // third.
    if (startTime++ == startDelay) SetScene();
}

void ChangeScene::SetScene() {
    const auto map = MapManager::Instance();
    if (map && index < std::ssize(map->sceneObjList)) At(map->sceneObjList, index)->SetNextObj();
}

void ChangeLayerSpeed::OnFrame() {
    if (std::exchange(bChange, false)) MapManager::Instance()->CheckScene();
}

void MapMove::SetMapMove() {
    for (const auto& renderer : MeshRenderersIn(Object())) {
        const auto material = renderer->SharedMaterial();
        if (!material || material->GetTexture(mainTexture)) continue;
        material->SetTexture(mainTexture, PrefabsFactory::Instance().roleTex());
    }
    MoveObjList.clear();
    for (const auto& child : Object().Children()) {
        if (!child->name.starts_with("Layer_")) continue;
        // "Layer_far_0.25" splits into "Layer", "far" and "0.25", so the speed has to be the third
        // part of the name.
        MoveObjList.push_back({child, Parse<float>(At(Split(child->name, '_'), 2))});
    }
}

void MapMove::OnFrame() {
    const auto camera = Camera::Main();
    if (!camera) return;
    for (const auto& [layer, moveSpeed] : MoveObjList) {
        const Vec3 place = layer->Position();
        // Computed afresh from the camera, so nothing drifts: at x 8 a speed of 0.25 puts the
        // layer at 2, whatever x it had.
        layer->SetPosition({camera->Object().Position().x * moveSpeed, place.y, place.z});
    }
}

}  // namespace lantern
