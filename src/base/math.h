#pragma once

// Axes are left-handed: x right, y up, z forward. Angles are degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/describe.h"

namespace lantern {

// These start undefined unless given a value: write `Vec3 offset{};` and `Quat turn = noRotation;`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 axisRight{1, 0, 0};
inline constexpr Vec3 axisUp{0, 1, 0};
inline constexpr Vec3 axisForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color white, black, clear;

    static constexpr Color FromVec4(Vec4 value) { return {value.x, value.y, value.z, value.w}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
};
BOOST_DESCRIBE_STRUCT(Rect, (), (x, y, width, height))

/// The rotation by z, then x, then y. Positive yaw (y) turns right, positive pitch (x) looks down.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The same angle in [0, 360).
float WrapDegrees(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axisUp);

/// Length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// At most `maxStep` nearer to `target`, never past it.
float MoveTowards(float from, float target, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);

/// NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? glm::min(value, 1.0F) : 0;
}
/// `t` is clamped to [0, 1].
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Color Lerp(Color from, Color to, float t) {
    return Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), Clamp01(t)));
}
inline Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}

}  // namespace lantern
