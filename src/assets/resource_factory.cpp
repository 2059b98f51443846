/*
 * Runs a batch of layout requests as tasks side by side. Each request gets its own task, which
 * picks the cache by the request's type, and the caller's task waits until the last of them has
 * ended.
 */
#include "assets/resource_factory.h"

#include "assets/prefabs_factory.h"
#include "assets/texture_factory.h"
#include "core/game_manager.h"

namespace lantern::ResourceFactory {
namespace {

Task Load(ResInfo request) {
    TextureFactory& textures = TextureFactory::Instance();
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    switch (request.type) {
        // Waiting here matters when someone else has begun the same texture: without it the use
        // would be counted and the batch could end before the texture is there.
        case GUIResType::IMAGE: co_await textures.LoadTexture(request.name, /*wait=*/true); break;
        case GUIResType::ATLAS: co_await textures.LoadAtlas(request.name); break;
        case GUIResType::SOUND: co_await textures.LoadAudioClip(request.name); break;
        case GUIResType::PACKTEX: co_await textures.LoadPackedTex(request.name); break;
        case GUIResType::ANIMATION: co_await textures.LoadAnimationClip(request.name); break;
        // A template that is loaded already gets no further use counted, unlike the textures,
        // atlases and sounds above.
        case GUIResType::PREFAB: co_await prefabs.LoadPrefabIfMissing(PrefabsFactory::UIPREFAB, request.name); break;
        case GUIResType::EFFECT:
            co_await prefabs.LoadPrefabIfMissing(PrefabsFactory::UIEFFECTPREFAB, request.name);
            break;
        case GUIResType::SCRIPT: break;  // modules are read when they are required
    }
}

}  // namespace

Task LoadAndWait(std::vector<ResInfo> resList) {
    std::vector<TaskHandle> loads;
    // All tasks are started before the first is awaited; awaiting inside this loop would load one
    // asset after another.
    for (const ResInfo& request : resList) loads.push_back(GameManager::Instance().StartTask(Load(request)));
    for (const TaskHandle& load : loads) co_await load;
}

}  // namespace lantern::ResourceFactory
