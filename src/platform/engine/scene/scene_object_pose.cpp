/*
 * Stores the local pose and derives the world pose from it on demand. Setters check their input,
 * skip equal values and call InvalidatePose, which marks the subtree stale. LocalToWorld then
 * recomputes the cached matrix, rotation and version, going up through the parents. World setters
 * convert into the parent's space and end in the local ones.
 */
#include "platform/engine/scene/scene_object.h"

namespace lantern {
namespace {

/// Rotations whose quaternions lie this near differ by rounding alone.
constexpr float sameRotation = 5e-7F;

Vec3 Finite(Vec3 value, const SceneObject& object, std::string_view what) {
    if (glm::any(glm::isnan(value)) || glm::any(glm::isinf(value))) {
        throw Error("the {} of {} would not be a number", what, object.Path());
    }
    return value;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 value) {
    if (value == localPosition_) return;
    localPosition_ = Finite(value, *this, "position");
    InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (value == localRotation_) return;
    // Adding w to the other three lets one check cover all four numbers, as NaN or infinity in any
    // of them spoils the sum.
    Finite(Vec3(value.x, value.y, value.z) + value.w, *this, "rotation");
    localRotation_ = glm::normalize(value);
    InvalidatePose();
}

void SceneObject::SetLocalEuler(Vec3 degrees) {
    SetLocalRotation(FromEuler(Finite(degrees, *this, "rotation")));
    // Remembered after the setter, which normalizes, so that EulerOf compares with the rotation
    // really stored.
    RememberEuler(localRotation_, degrees);
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (value == localScale_) return;
    localScale_ = Finite(value, *this, "scale");
    InvalidatePose();
}

void SceneObject::ResetLocalPose() {
    SetLocalPosition(Vec3(0));
    SetLocalEuler(Vec3(0));
    SetLocalScale(Vec3(1));
}

Quat SceneObject::Rotation() const {
    LocalToWorld();
    return worldRotation_;
}

Vec3 SceneObject::WorldScale() const {
    // Undoing the rotation leaves the scale on the diagonal: 2 under an unrotated parent scaled by
    // 3 gives 6. Skew lands beside the diagonal and is dropped.
    const glm::mat3 unturned = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * value : value);
}

void SceneObject::SetEuler(Vec3 degrees) {
    SetRotation(FromEuler(Finite(degrees, *this, "rotation")));
    // Local and world angles share this one memory, so the last setter wins; EulerOf computes the
    // angles for any rotation that does not match it.
    RememberEuler(Rotation(), degrees);
}

void SceneObject::RememberEuler(Quat rotation, Vec3 degrees) {
    setEulerRotation_ = rotation;
    setEuler_ = {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Vec3 SceneObject::EulerOf(Quat rotation) const {
    return glm::length(rotation - setEulerRotation_) < sameRotation ? setEuler_ : ToEuler(rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void SceneObject::Translate(Vec3 offset) {
    SetPosition(Position() + Rotation() * offset);
}

void SceneObject::Rotate(Vec3 degrees) {
    SetLocalRotation(localRotation_ * FromEuler(degrees));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

const Mat4& SceneObject::LocalToWorld() const {
    if (poseIsStale_) {
        Mat4 local = glm::scale(glm::mat4_cast(localRotation_), localScale_);
        local[3] = Vec4(localPosition_, 1);
        // This call also refreshes the parent's worldRotation_, which the next line reads
        // directly, so the order matters.
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
        poseIsStale_ = false;
        ++poseVersion_;
    }
    return localToWorld_;
}

Vec3 SceneObject::PointToLocal(Vec3 world) const {
    // Undoes one level at a time from the root down, which copes with a zero scale where a matrix
    // inverse would not. With position 10 and scale 2, 16 becomes (16 - 10) / 2 = 3.
    const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    const Vec3 scaled = glm::inverse(localRotation_) * (inParent - localPosition_);
    return glm::mix(scaled / localScale_, Vec3(0), glm::equal(localScale_, Vec3(0)));
}

uint32_t SceneObject::PoseVersion() const {
    // The version moves only on a recompute, so a stale pose must be brought up to date first.
    LocalToWorld();
    return poseVersion_;
}

// Below a stale object everything is stale already, so the walk can stop there.
void SceneObject::InvalidatePose() {
    // This holds because LocalToWorld freshens the parents before the object itself.
    if (std::exchange(poseIsStale_, true)) return;
    for (SceneObject* child : children_) child->InvalidatePose();
}

}  // namespace lantern
