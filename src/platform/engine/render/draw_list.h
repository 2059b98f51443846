#pragma once

#include <vector>

#include "platform/engine/render/drawable.h"

namespace lantern {

struct VisibleItem : DrawItem {
    int layer = 0;
    int sortingOrder = 0;
    Bounds worldBounds;
    /// That of its drawable, in front of the camera.
    float distance = 0;
};

/// What one camera draws, in order.
struct DrawList {
    /// Asks every drawable on the camera's layers, and keeps what is in view. It needs no display.
    static DrawList For(const Camera& camera);

    std::vector<VisibleItem> opaque;
    std::vector<VisibleItem> transparent;
};

}  // namespace lantern
