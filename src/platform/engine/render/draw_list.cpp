/*
 * Turns the running drawables into the ordered items that one camera draws. Each drawable that the
 * camera sees and no level of detail hides submits its items; empty and out-of-view ones are
 * dropped, and the rest get their bounds, queue and distance. The survivors are sorted once,
 * through pointers, and then moved into the opaque or the transparent list.
 */
#include "platform/engine/render/draw_list.h"

#include "base/checked.h"
#include "base/log.h"
#include "base/sort.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/level_of_detail.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {
namespace {

Bounds WorldBoundsOf(const DrawItem& item) {
    // Without bones the whole mesh moves by one matrix; with them, each bone's own bounds move by
    // that bone's matrix and are joined.
    if (item.bones.empty()) return item.mesh->LocalBounds().Transformed(item.localToWorld);
    Bounds bounds;
    for (size_t i = 0; i < item.mesh->BoneBounds().size(); ++i) {
        bounds.Include(item.mesh->BoneBounds()[i].Transformed(At(item.bones, static_cast<int>(i))));
    }
    return bounds;
}

void AddItemsOf(Drawable& drawable, const Camera& camera, const Mat4& worldToClip, std::vector<VisibleItem>& visible) {
    if (camera.replacementShader && !drawable.castsShadow) return;
    std::vector<DrawItem> items;
    drawable.Submit(camera, items);
    const size_t first = visible.size();
    Bounds whole;
    for (DrawItem& item : items) {
        if (!item.mesh || !item.material || item.mesh->Data().parts.at(item.part).count == 0) continue;
        const Bounds bounds = WorldBoundsOf(item);
        // Included before the view test, so the distance that the items share does not depend on
        // which of them are in view.
        whole.Include(bounds);
        if (!bounds.MayBeSeen(worldToClip)) continue;
        item.queue = item.queue.value_or(item.material->Queue());
        visible.push_back({std::move(item), drawable.Object().Layer(), drawable.sortingOrder, bounds});
    }
    const float distance = camera.WorldToViewport(whole.Center()).z;
    for (size_t i = first; i < visible.size(); ++i) visible[i].distance = distance;
}

bool IsOpaque(const VisibleItem& item) {
    return item.queue <= RenderQueue::lastOpaque;
}

/// Near opaque things go first, so that what they hide is never shaded; what blends needs the far ones first.
auto PlaceInOrder(const VisibleItem* item) {
    // Smaller comes first: opaque items at 2 and 5 keep that order, while blended ones become -2
    // and -5, so the one at 5 is drawn first.
    return std::tuple(item->sortingOrder, item->queue, item->rank, IsOpaque(*item) ? item->distance : -item->distance);
}

}  // namespace

DrawList DrawList::For(const Camera& camera) {
    const auto hidden = LevelOfDetail::HiddenFrom(camera);
    const Mat4 worldToClip = camera.WorldToClip();
    std::vector<VisibleItem> visible;
    for (Drawable* drawable : Drawable::AllRunning()) {
        if (!camera.Sees(drawable->Object().Layer()) || hidden.contains(drawable)) continue;
        Guarded(drawable->Object().name, [&] { AddItemsOf(*drawable, camera, worldToClip, visible); });
    }

    std::vector<VisibleItem*> order;
    // Pointers are taken only now that `visible` has stopped growing, since push_back may move its
    // items.
    for (VisibleItem& item : visible) order.push_back(&item);
    SortBy(order, PlaceInOrder);
    DrawList list;
    for (VisibleItem* item : order) (IsOpaque(*item) ? list.opaque : list.transparent).push_back(std::move(*item));
    return list;
}

}  // namespace lantern
