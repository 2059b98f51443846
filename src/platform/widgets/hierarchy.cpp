/*
 * Works out transforms between objects of one tree and the area that widgets cover. WidgetBounds
 * walks down from the root and multiplies each child's pose on the right, while ToAncestor climbs
 * and multiplies on the left, so both give the transform towards the upper object.
 */
#include "platform/widgets/hierarchy.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace lantern {
namespace {

Mat4 ToParent(const SceneObject& object) {
    Mat4 pose = glm::scale(glm::mat4_cast(object.LocalRotation()), object.LocalScale());
    // The position is written after scaling, so an object's own scale does not change where it
    // sits in its parent.
    pose[3] = Vec4(object.LocalPosition(), 1);
    return pose;
}

void Include(std::optional<Area>& bounds, const Area& area, const Mat4& toRoot) {
    // The area stays upright around the transformed corners, so a unit square turned by 45 degrees
    // counts as about 1.41 wide.
    const Area covered = Area::Around(area.Corners(toRoot));
    bounds = bounds ? bounds->With(covered) : covered;
}

void IncludeTree(std::optional<Area>& bounds, const SceneObject& object, const Mat4& toRoot) {
    if (const auto widget = object.Get<Widget>(); widget && widget->IsEnabled()) {
        Include(bounds, widget->LocalArea(), toRoot);
    }
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        const Mat4 childToRoot = toRoot * ToParent(*child);
        // The walk ends at a clipping panel, since content scrolled out of it must not enlarge the
        // bounds. Only children are tested, so a clipping panel on the root itself does not limit
        // them.
        if (const auto panel = child->Get<Panel>(); panel && panel->IsEnabled() && panel->Clips()) {
            Include(bounds, panel->ClipArea(), childToRoot);
        } else {
            IncludeTree(bounds, *child, childToRoot);
        }
    }
}

}  // namespace

Mat4 ToAncestor(const SceneObject& object, const SceneObject* ancestor) {
    Mat4 transform(1);
    for (const SceneObject* step = &object; step && step != ancestor; step = step->Parent().Get()) {
        transform = ToParent(*step) * transform;
    }
    return transform;
}

std::optional<Area> WidgetBounds(SceneObject& root) {
    std::optional<Area> bounds;
    IncludeTree(bounds, root, Mat4(1));
    return bounds;
}

}  // namespace lantern
