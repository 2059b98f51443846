#pragma once

#include <memory>
#include <string>

#include "assets/asset_cache.h"
#include "base/singleton.h"

namespace lantern {

class AnimationClip;
class Atlas;
class AudioClip;
class Material;
class Texture;

/// The counted caches of textures, packed textures, atlases, sounds and animation clips.
///
/// `Check...` answers whether an asset is loaded, and then counts one use. `Load...` counts one use and waits until
/// the load has ended; a failure is logged. `Get...` answers null for what is not loaded, and counts nothing.
class TextureFactory : public Singleton<TextureFactory> {
public:
    TextureFactory();

    bool CheckImage(const std::string& name) { return name.empty() || textures_.AcquireIfLoaded(name); }
    /// Without `wait`, only the first request for a texture waits for it.
    Task LoadTexture(std::string name, bool wait);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return textures_.Get<Texture>(name); }
    void ReleaseTexture(const std::string& name) { textures_.Release(name); }

    bool CheckPackedTex(const std::string& name) { return packedTextures_.AcquireIfLoaded(name); }
    Task LoadPackedTex(std::string name) { return packedTextures_.Load(std::move(name)); }
    std::shared_ptr<Material> GetPackedTexture(const std::string& name) const {
        return packedTextures_.Get<Material>(name);
    }
    void ReleasePackedTex(const std::string& name) { packedTextures_.Release(name); }

    bool CheckAtlas(const std::string& name) { return name.empty() || atlases_.AcquireIfLoaded(name); }
    Task LoadAtlas(std::string name) { return atlases_.Load(std::move(name)); }
    std::shared_ptr<Atlas> GetUIAtlas(const std::string& name) const { return atlases_.Get<Atlas>(name); }
    void ReleaseAtlas(const std::string& name) { atlases_.Release(name); }
    void MarkAtlasPreloaded(const std::string& name) { atlases_.MarkPreloaded(name); }

    bool CheckAudioClip(const std::string& name) { return sounds_.AcquireIfLoaded(name); }
    Task LoadAudioClip(std::string name) { return sounds_.Load(std::move(name)); }
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& name) const { return sounds_.Get<AudioClip>(name); }
    void ReleaseSound(const std::string& name) { sounds_.Release(name); }

    bool CheckAnimationClip(const std::string& name) { return clips_.AcquireIfLoaded(name); }
    /// Clips are never released.
    Task LoadAnimationClip(std::string name) { return clips_.Load(std::move(name)); }

private:
    AssetCache textures_;
    AssetCache packedTextures_;
    AssetCache atlases_;
    AssetCache sounds_;
    AssetCache clips_;
};

}  // namespace lantern
