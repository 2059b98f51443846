#pragma once

#include <memory>
#include <vector>

#include "platform/engine/render/lens.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// Draws the opaque things in its square view once more, with its own material.
struct Projector : Component, Lens {
    static std::vector<Projector*> AllRunning();

    std::shared_ptr<Material> material;
    /// One bit for each layer that it leaves alone.
    int ignoredLayers = 0;

    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(Projector, (Component, Lens), (material, ignoredLayers))

}  // namespace lantern
