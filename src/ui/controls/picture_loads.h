#pragma once

// Each counts one use of the picture, and waits only if it is not loaded yet.

#include <string>

#include "assets/texture_factory.h"

namespace lantern {

inline Task NeedTexture(std::string name) {
    if (!TextureFactory::Instance().CheckImage(name))
        co_await TextureFactory::Instance().LoadTexture(name, /*wait=*/true);
}

inline Task NeedPackedTexture(std::string name) {
    if (!TextureFactory::Instance().CheckPackedTex(name)) co_await TextureFactory::Instance().LoadPackedTex(name);
}

}  // namespace lantern
