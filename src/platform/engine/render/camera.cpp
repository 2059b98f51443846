/*
 * Finds running cameras and converts points between the world, the viewport and the screen. The
 * conversions use only the object's position and rotation, not its scale, and the lens gives half
 * the view's height at a depth. WorldToViewport and ViewportToWorld undo each other wherever that
 * height is not 0.
 */
#include "platform/engine/render/camera.h"

#include "base/singleton.h"
#include "base/sort.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/register_component.h"
#include "platform/engine/scene/running_set.h"

namespace lantern {
namespace {

struct Cameras : Singleton<Cameras>, RunningSet<Camera> {};

}  // namespace

REGISTER_COMPONENT(Camera);

std::vector<Ref<Camera>> Camera::All() {
    auto cameras = Cameras::Instance().All();
    // False sorts before true, so cameras with a target come first, and `order` decides within
    // each group.
    SortBy(cameras, [](const Camera* camera) { return std::pair(camera->target == nullptr, camera->order); });
    return {cameras.begin(), cameras.end()};
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Cameras::Instance().All()) {
        if (camera->Object().tag == mainTag) return camera;
    }
    return {};
}

Ref<Camera> Camera::ForLayer(int layer) {
    CheckedIndex(layer, layerCount);
    for (const auto& camera : All()) {
        // All is in drawing order, so this is the screen camera with the lowest order.
        if (!camera->target && camera->Sees(layer)) return camera;
    }
    return {};
}

void Camera::OnEnable() {
    Cameras::Instance().Join(*this);
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const float halfHeight = HalfHeightAt(seen.z);
    // A point level with a perspective camera has no place in the view.
    if (halfHeight == 0) return {0, 0, seen.z};
    // With an aspect of 2 and a half height of 5, a point 10 to the right lands at 1, the right
    // edge.
    return {Vec2(seen) / (Vec2(Aspect(), 1) * halfHeight) / 2.0F + 0.5F, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) * 2.0F - 1.0F) * Vec2(Aspect(), 1) * HalfHeightAt(point.z);
    return Object().Position() + Object().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    // Orthographic rays are all parallel; perspective ones spread, so two points at different
    // depths give the direction.
    return {origin, orthographic ? Object().Forward() : Normalized(ScreenToWorld({point, farClip}) - origin)};
}

}  // namespace lantern
