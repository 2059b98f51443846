/*
 * Merges the quads of widgets into as few draw calls as their order allows. AddInFront draws one
 * area around a widget's quads, and BatchFor looks for a batch that can take them. Widgets must
 * arrive back to front, because each new one counts as lying in front of all earlier ones.
 */
#include "platform/widgets/batches.h"

#include <algorithm>

namespace lantern {
namespace {

// The paint is compared before the overlap, because quads appended to a batch are drawn after
// those it holds. The reference lasts only until the next batch is added.
Batch& BatchFor(std::vector<Batch>& batches, const Paint& paint, const Area& area) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->paint == paint) return *batch;
        if (std::ranges::any_of(batch->covered, [&](const Area& other) { return other.Overlaps(area); })) break;
    }
    return batches.emplace_back(Batch{paint});
}

Vertex VertexOf(const Corner& corner) {
    return {corner.position, corner.uv, Color::FromVec4(corner.color)};
}

}  // namespace

void AddInFront(std::vector<Batch>& batches, const Paint& paint, const std::vector<Quad>& quads) {
    if (quads.empty()) return;
    Area area{quads[0][0].position, quads[0][0].position};
    for (const Quad& quad : quads) {
        for (const Corner& corner : quad) area = area.With({corner.position, corner.position});
    }
    Batch& batch = BatchFor(batches, paint, area);
    batch.covered.push_back(area);
    for (const auto& [a, b, c, d] : quads) batch.geometry.AddQuad(VertexOf(a), VertexOf(b), VertexOf(c), VertexOf(d));
}

}  // namespace lantern
