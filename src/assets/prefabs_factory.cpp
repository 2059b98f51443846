/*
 * Keeps templates in one AssetCache for each kind and hands out their root objects. Calls that
 * take a name turn it into a key with CacheKey first, so that loading, checking, releasing and
 * fetching meet at the same entry. LoadPrefab counts a use that ReleasePrefab takes back, whereas
 * GetPrefab and RequirePrefab count none and need a finished load.
 */
#include "assets/prefabs_factory.h"

#include "base/checked.h"
#include "base/text.h"
#include "core/change_game.h"
#include "core/game_manager.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/archive/template.h"
#include "platform/engine/render/texture.h"

namespace lantern {
namespace {

/// By `CacheType`.
constexpr const char* folders[] = {"Prefabs/", "GUI/prefabs/", "Scene/",       "Model/", "Role/",      "Effect/",
                                   "Movie/",   "Map/",         "GUI/effects/", "Pet/",   "Sound/hero/"};
// Sizes from which ReleaseBattleCaches empties a cache: 99 effects are kept, 100 are released.
constexpr int manyEffects = 100;
constexpr int manyRoles = 50;

/// The name under which a template is cached and stored.
std::string CacheKey(PrefabsFactory::CacheType type, const std::string& name) {
    // "#Fire#01" becomes "fire01".
    if (type == PrefabsFactory::EFFECT) return ToLower(ReplaceAll(name, "#", ""));
    if (type != PrefabsFactory::ROLE || !IsChangeGame() || name.empty()) return name;
    // "player_3" becomes "Nova_dormund" and "wolf" becomes "Nova_wolf". A key must not pass
    // through here twice, or it would turn into "Nova_Nova_wolf".
    return Contains(name, "player_") ? "Nova_dormund" : "Nova_" + name;
}

}  // namespace

PrefabsFactory::PrefabsFactory() {
    // The caches are indexed by CacheType, so they have to be made in the order of the folders.
    for (const char* folder : folders) caches_.push_back(AssetCache::Of<Template>(folder));
}

std::string PrefabsFactory::Folder(CacheType type) {
    return At(folders, static_cast<int>(type));
}

AssetCache& PrefabsFactory::Cache(CacheType type) {
    return At(caches_, static_cast<int>(type));
}

const AssetCache& PrefabsFactory::Cache(CacheType type) const {
    return At(caches_, static_cast<int>(type));
}

std::shared_ptr<Texture> PrefabsFactory::roleTex() const {
    return Resources::Find<Texture>("roleTex");
}

bool PrefabsFactory::CheckPrefab(CacheType type, const std::string& name) const {
    return Cache(type).IsLoaded(CacheKey(type, name));
}

Task PrefabsFactory::LoadPrefab(CacheType type, std::string name) {
    return Cache(type).Load(CacheKey(type, name));
}

Task PrefabsFactory::LoadPrefabIfMissing(CacheType type, std::string name) {
    // A template that is already loaded gets no further use here, so the caller then has none of
    // its own to release.
    if (!CheckPrefab(type, name)) co_await LoadPrefab(type, name);
}

void PrefabsFactory::AddHeroLoad(const std::string& name, AddHeroCallBack callBack) {
    GameManager::Instance().StartTask(LoadHero(name, std::move(callBack)));
}

Task PrefabsFactory::LoadHero(std::string name, AddHeroCallBack callBack) {
    co_await LoadPrefab(ROLE, name);
    // A failed load ends without throwing, so the check keeps the callback from running without
    // its template.
    if (callBack && CheckPrefab(ROLE, name)) callBack(name);
}

void PrefabsFactory::ReleasePrefab(CacheType type, const std::string& name) {
    Cache(type).Release(CacheKey(type, name));
}

void PrefabsFactory::MarkPreloaded(CacheType type, const std::string& name) {
    Cache(type).MarkPreloaded(CacheKey(type, name));
}

void PrefabsFactory::ReleaseBattleCaches() {
    if (Cache(EFFECT).Count() >= manyEffects) Cache(EFFECT).ReleaseAll();
    if (Cache(ROLE).Count() >= manyRoles) Cache(ROLE).ReleaseAll();
    // These go whatever their number and their uses; only templates marked as preloaded stay.
    for (const CacheType scenery : {MOVIE, SCENE, MAPPREFAB, MODEL}) Cache(scenery).ReleaseAll();
}

Ref<SceneObject> PrefabsFactory::GetPrefab(CacheType type, const std::string& name) const {
    const auto cached = Cache(type).Get<Template>(CacheKey(type, name));
    // Null stands both for an absent template and for one that is still loading.
    return cached ? cached->Root() : nullptr;
}

Ref<SceneObject> PrefabsFactory::RequirePrefab(CacheType type, const std::string& name) const {
    if (auto root = GetPrefab(type, name)) return root;
    throw Error("the template {}{} is not loaded", Folder(type), name);
}

}  // namespace lantern
