/*
 * Converts rotations between Euler degrees and quaternions, and supplies the vector and stepping
 * helpers around them. Both Euler directions must agree on one order: roll about forward first,
 * then pitch about right, then yaw about up.
 */
#include "base/math.h"

#include <cmath>

namespace lantern {
namespace {

constexpr float fullTurn = 360;
constexpr float shortestDirection = 1e-5F;

}  // namespace

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, axisUp) * AngleAxis(degrees.x, axisRight) * AngleAxis(degrees.z, axisForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // `level` is never negative, so pitch lies between -90 and 90 before wrapping; -30 comes out
    // as 330.
    const double pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis: give it all to yaw.
    const bool vertical = level < shortestDirection;
    const double yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const double roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);

    // Rounding noise just below 0 must not read as nearly a full turn.
    const auto degrees = [](double radians) {
        return std::abs(radians) < 1e-6 ? 0 : WrapDegrees(static_cast<float>(glm::degrees(radians)));
    };
    return {degrees(pitch), degrees(yaw), degrees(roll)};
}

float WrapDegrees(float degrees) {
    const float wrapped = degrees - fullTurn * std::floor(degrees / fullTurn);
    // A tiny negative angle can round up to exactly 360 after the shift, and NaN fails both
    // comparisons; each gives 0.
    return wrapped >= 0 && wrapped < fullTurn ? wrapped : 0;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = Normalized(forward);
    if (ahead == Vec3(0)) return noRotation;
    // The cross product vanishes when `up` runs along the view, so the world's up is tried next,
    // and a fixed right axis when the view itself is vertical.
    Vec3 right = Normalized(glm::cross(up, ahead));
    if (right == Vec3(0)) right = Normalized(glm::cross(axisUp, ahead));
    if (right == Vec3(0)) right = axisRight;
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

// Too short a vector gives exactly zero, which `LookRotation` relies on in its comparisons.
Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : Vec3(0);
}

float MoveTowards(float from, float target, float maxStep) {
    // The last step lands on the target itself: from 0 to 10 by 3 goes 3, 6, 9, 10.
    return std::abs(target - from) <= maxStep ? target : from + std::copysign(1.0F, target - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
    const float distance = glm::distance(from, target);
    return distance <= maxStep || distance == 0 ? target : from + (target - from) / distance * maxStep;
}

}  // namespace lantern
