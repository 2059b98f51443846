/*
 * Moves an object to a chosen side of a camera's view, at the start and in each late step. The
 * side selects a pivot, the pivot a point of the viewport, and that point becomes a world position
 * at the depth the object already has.
 */
#include "platform/widgets/layout/anchor.h"

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/panel.h"

namespace lantern {

REGISTER_COMPONENT(Anchor);

namespace {

// The number of an AnchorSide is the index here, so both must keep the same order.
constexpr Pivot pivotsOfSides[] = {Pivot::BottomLeft, Pivot::Left,        Pivot::TopLeft, Pivot::Top,   Pivot::TopRight,
                                   Pivot::Right,      Pivot::BottomRight, Pivot::Bottom,  Pivot::Center};
/// A smaller move is rounding, and would make the panel rebuild in every frame.
constexpr float leastMove = 0.01F;

}  // namespace

void Anchor::Reposition() {
    const Ref<Camera> view = camera ? camera : Camera::ForLayer(ShownLayer(Object()));
    if (!view) return;
    const Vec2 share = PivotShare(At(pivotsOfSides, static_cast<int>(side)));
    const Vec3 place = view->ViewportToWorld({share, view->WorldToViewport(Object().Position()).z});
    if (glm::distance(place, Object().Position()) > leastMove) Object().SetPosition(place);
}

}  // namespace lantern
