#pragma once

#include <vector>

#include "platform/engine/render/mesh.h"
#include "platform/widgets/quad.h"

namespace lantern {

/// One draw call of a panel.
struct Batch {
    Paint paint;
    /// In the panel's space.
    Geometry geometry;
    /// What each of its widgets covers.
    std::vector<Area> covered;
};

/// Adds a widget in front of all that `batches` hold. It joins an earlier batch of its paint when nothing drawn in
/// between overlaps it, so a list whose rows alternate sprites and labels still takes two draw calls.
void AddInFront(std::vector<Batch>& batches, const Paint& paint, const std::vector<Quad>& quads);

}  // namespace lantern
