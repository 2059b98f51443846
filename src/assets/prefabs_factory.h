#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/asset_cache.h"
#include "base/singleton.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

class Texture;

/// The caches of object templates. A getter answers the template's root, to be copied, or a false handle when the
/// template is not loaded; it neither loads nor counts.
class PrefabsFactory : public Singleton<PrefabsFactory> {
public:
    enum class CacheType {
        PREFAB,
        UIPREFAB,
        SCENE,
        MODEL,
        ROLE,
        EFFECT,
        MOVIE,
        MAPPREFAB,
        UIEFFECTPREFAB,
        PET,
        HEROSOUND,
    };
    using enum CacheType;
    using AddHeroCallBack = std::function<void(const std::string& name)>;

    PrefabsFactory();

    /// Where the archives of a cache lie in the package.
    static std::string Folder(CacheType type);

    /// For role renderers whose material has no main texture: the built-in resource "roleTex", if there is one.
    std::shared_ptr<Texture> roleTex() const;

    bool CheckPrefab(CacheType type, const std::string& name) const;
    /// Counts one use and waits until the template is loaded, or has failed to load, which is logged.
    Task LoadPrefab(CacheType type, std::string name);
    /// As `LoadPrefab`, but counts no use of a template that is loaded already.
    Task LoadPrefabIfMissing(CacheType type, std::string name);
    /// Loads a role template in the background, and then calls back, unless the load failed.
    void AddHeroLoad(const std::string& name, AddHeroCallBack callBack);
    void ReleasePrefab(CacheType type, const std::string& name);
    void MarkPreloaded(CacheType type, const std::string& name);
    /// After a battle or a feature scene: empties the caches of its scenery, and those of effects and roles once they
    /// have grown large.
    void ReleaseBattleCaches();

    Ref<SceneObject> GetPrefab(CacheType type, const std::string& name) const;
    Ref<SceneObject> GetNormalPrefab(const std::string& name) const { return GetPrefab(PREFAB, name); }
    Ref<SceneObject> GetGUIPrefab(const std::string& name) const { return GetPrefab(UIPREFAB, name); }
    Ref<SceneObject> GetScenePrefab(const std::string& name) const { return GetPrefab(SCENE, name); }
    Ref<SceneObject> GetRolePrefab(const std::string& name) const { return GetPrefab(ROLE, name); }
    Ref<SceneObject> GetEffectPrefab(const std::string& name) const { return GetPrefab(EFFECT, name); }
    Ref<SceneObject> GetMapPrefab(const std::string& name) const { return GetPrefab(MAPPREFAB, name); }
    Ref<SceneObject> GetUIEffectPrefab(const std::string& name) const { return GetPrefab(UIEFFECTPREFAB, name); }
    Ref<SceneObject> GetPetPrefab(const std::string& name) const { return GetPrefab(PET, name); }
    Ref<SceneObject> GetHeroSound(const std::string& name) const { return GetPrefab(HEROSOUND, name); }
    /// As `GetPrefab`, but throws, naming the template.
    Ref<SceneObject> RequirePrefab(CacheType type, const std::string& name) const;

private:
    AssetCache& Cache(CacheType type);
    const AssetCache& Cache(CacheType type) const;
    Task LoadHero(std::string name, AddHeroCallBack callBack);

    std::vector<AssetCache> caches_;
};

}  // namespace lantern
