/*
 * Binds each asset cache to its own folder in the package, and decides whether a request for a
 * texture waits for the load or only counts a use.
 */
#include "assets/texture_factory.h"

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/pictures/atlas.h"

namespace lantern {

TextureFactory::TextureFactory()
    : textures_(AssetCache::Of<Texture>("GUI/")),
      packedTextures_(AssetCache::Of<Material>("GUI/texs/")),
      atlases_(AssetCache::Of<Atlas>("GUI/atlas/")),
      sounds_(AssetCache::Of<AudioClip>("Sound/")),
      clips_(AssetCache::Of<AnimationClip>("AnimationCommon/")) {}

Task TextureFactory::LoadTexture(std::string name, bool wait) {
    // `Load` counts the use itself, so only the branch that skips it calls `Acquire`. Either way a
    // request counts one use, to be matched by one `ReleaseTexture`.
    if (wait || !textures_.Has(name)) {
        co_await textures_.Load(name);
    } else {
        textures_.Acquire(name);
    }
}

}  // namespace lantern
