/*
 * Finds what lies under a screen point. The cameras are asked from the last in the list to the
 * first, and the first one with a hit decides, so ranks are compared only among the hits of a
 * single ray. Within a camera each hit gets a rank, and the greatest wins.
 */
#include "platform/engine/physics/raycast.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pointer/pointers.h"

namespace lantern {
namespace {

int WidgetDepth(SceneObject& object) {
    if (const auto own = object.Get<Widget>()) return own->depth;
    std::optional<int> lowest;
    for (const auto& widget : object.GetAllInChildren<Widget>())
        lowest = std::min(lowest.value_or(widget->depth), widget->depth);
    return lowest.value_or(0);
}

std::optional<Pick> PickThrough(const Ref<Camera>& camera, int layerMask, Vec2 screenPoint) {
    std::optional<Pick> top;
    std::tuple<int, int, int, float> topRank;
    for (const RayHit& hit : RaycastAll(camera->ScreenPointToRay(screenPoint))) {
        SceneObject& object = hit.collider->Object();
        const Ref<Panel> panel = NearestEnabled<Panel>(object);
        if ((layerMask >> ShownLayer(object) & 1) == 0 || (panel && !panel->Shows(hit.point))) continue;
        // Tuples compare from the left, so a later part counts only when the earlier ones tie: (0,
        // 3, 1, -9) beats (0, 2, 8, -1). The distance is negated to let the nearer hit win.
        const std::tuple rank{panel ? panel->sortingOrder : 0, panel ? panel->depth : 0, WidgetDepth(object),
                              -hit.distance};
        if (top && rank < topRank) continue;
        top = Pick{object, camera, hit.point};
        topRank = rank;
    }
    return top;
}

}  // namespace

std::optional<Pick> PickAt(Vec2 screenPoint) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const auto gate = (*camera)->Object().Get<PointerCamera>();
        if (!gate || !gate->IsRunning() || (*camera)->target) continue;
        if (auto pick = PickThrough(*camera, gate->eventMask & (*camera)->cullingMask, screenPoint)) return pick;
    }
    return {};
}

}  // namespace lantern
