#include "platform/engine/physics/collider.h"

#include "platform/engine/physics/raycast.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {
namespace {

/// Windows often scale depth to nothing. Such an object is taken to be this thin, so that it can still be hit.
constexpr float thinnest = 1e-4F;

/// Nothing for an object that is scaled down to a line or a point.
std::optional<Mat4> WorldToLocal(Mat4 toWorld) {
    for (int axis = 0; axis < 3; ++axis) {
        if (Vec3(toWorld[axis]) != Vec3(0)) continue;
        const Vec3 normal = glm::cross(Vec3(toWorld[(axis + 1) % 3]), Vec3(toWorld[(axis + 2) % 3]));
        if (normal == Vec3(0)) return std::nullopt;
        toWorld[axis] = Vec4(glm::normalize(normal) * thinnest, 0);
    }
    return glm::determinant(toWorld) != 0 ? std::optional(glm::inverse(toWorld)) : std::nullopt;
}

}  // namespace

void Collider::OnEnable() {
    Colliders::Instance().Join(*this);
}

std::vector<Triangle> Collider::Triangles() const {
    std::vector<Triangle> triangles = LocalTriangles();
    for (Triangle& triangle : triangles) {
        for (Vec3& corner : triangle) corner = Object().PointToWorld(corner);
    }
    return triangles;
}

std::optional<float> Collider::Distance(Vec3 origin, Vec3 direction) const {
    const auto toLocal = WorldToLocal(Object().LocalToWorld());
    if (!toLocal) return std::nullopt;
    return LocalIntersect(*toLocal * Vec4(origin, 1), *toLocal * Vec4(direction, 0));
}

}  // namespace lantern
