#include "base/math.h"
#include "platform/lua/binding.h"
#include "platform/lua/built_ins.h"

namespace lantern::lua {
namespace {

/// A component that is 0 when the script leaves it out.
using Component = std::optional<float>;

std::string Shown(std::span<const float> components) {
    return fmt::format("({})", fmt::join(components, ", "));
}

template <class Vector>
Vector Direction(Vector vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vector(0);
}

template <class Vector>
Class<Vector> BindVector(State& state, std::string_view name) {
    return Class<Vector>(state, name)
        .Field("x", &Vector::x)
        .Field("y", &Vector::y)
        .Constant("zero", Vector(0))
        .Constant("one", Vector(1))
        .Property("magnitude", [](Vector a) { return glm::length(a); })
        .Property("sqrMagnitude", [](Vector a) { return glm::dot(a, a); })
        .Property("normalized", &Direction<Vector>)
        .Static("Distance", [](Vector a, Vector b) { return glm::distance(a, b); })
        .Static("Dot", [](Vector a, Vector b) { return glm::dot(a, b); })
        .Static("Lerp", [](Vector a, Vector b, float t) { return a + (b - a) * Clamp01(t); })
        .Method("__add", [](Vector a, Vector b) { return a + b; })
        .Method("__sub", [](Vector a, Vector b) { return a - b; })
        .Method("__mul", [](Vector a, float factor) { return a * factor; })
        .Method("__mul", [](float factor, Vector a) { return a * factor; })
        .Method("__div", [](Vector a, float divisor) { return a / divisor; })
        .Method("__unm", [](Vector a, Slot) { return -a; })
        .Method("__eq", [](Vector a, Vector b) { return a == b; })
        .Method("__tostring", [](Vector a) { return Shown(std::bit_cast<std::array<float, Vector::length()>>(a)); });
}

void BindVectors(State& state) {
    BindVector<Vec2>(state, "Vector2").Static("New", [](Component x, Component y) {
        return Vec2(x.value_or(0), y.value_or(0));
    });
    BindVector<Vec3>(state, "Vector3")
        .Field("z", &Vec3::z)
        .Static("New",
                [](Component x, Component y, Component z) { return Vec3(x.value_or(0), y.value_or(0), z.value_or(0)); })
        .Constant("right", axisRight)
        .Constant("up", axisUp)
        .Constant("forward", axisForward)
        .Static("Cross", [](Vec3 a, Vec3 b) { return glm::cross(a, b); })
        .Static("MoveTowards", Taking<Vec3, Vec3, float>(&MoveTowards));
    BindVector<Vec4>(state, "Vector4")
        .Field("z", &Vec4::z)
        .Field("w", &Vec4::w)
        .Static("New", [](Component x, Component y, Component z, Component w) {
            return Vec4(x.value_or(0), y.value_or(0), z.value_or(0), w.value_or(0));
        });
}

void BindQuaternion(State& state) {
    Class<Quat>(state, "Quaternion")
        .Field("x", &Quat::x)
        .Field("y", &Quat::y)
        .Field("z", &Quat::z)
        .Field("w", &Quat::w)
        .Property("eulerAngles", &ToEuler)
        .Constant("identity", noRotation)
        .Static("New", [](float x, float y, float z, float w) { return Quat(w, x, y, z); })
        .Static("Euler", &FromEuler)
        .Static("Euler",
                [](float x, float y, float z) {
                    return FromEuler({x, y, z});
                })
        .Static("AngleAxis", &AngleAxis)
        .Static("LookRotation",
                [](Vec3 ahead, std::optional<Vec3> up) { return LookRotation(ahead, up.value_or(axisUp)); })
        .Static("Inverse", [](Quat a) { return glm::inverse(a); })
        .Static("Slerp", &Slerp)
        .Method("__mul", [](Quat a, Quat b) { return a * b; })
        .Method("__mul", [](Quat a, Vec3 point) { return a * point; })
        .Method("__eq", [](Quat a, Quat b) { return a == b; })
        .Method("__tostring", [](Quat a) {
            return Shown(std::array{a.x, a.y, a.z, a.w});
        });
}

void BindColor(State& state) {
    Class<Color>(state, "Color")
        .Static("New",
                [](float r, float g, float b, std::optional<float> a) {
                    return Color{r, g, b, a.value_or(1)};
                })
        .Constant("white", Color::white)
        .Constant("black", Color::black)
        .Constant("clear", Color::clear)
        .Constant("gray", Color{0.5F, 0.5F, 0.5F})
        .Constant("red", Color{1, 0, 0})
        .Constant("green", Color{0, 1, 0})
        .Constant("blue", Color{0, 0, 1})
        .Static("Lerp", Taking<Color, Color, float>(&Lerp))
        .Method("__add", [](Color a, Color b) { return Color::FromVec4(a.ToVec4() + b.ToVec4()); })
        .Method("__sub", [](Color a, Color b) { return Color::FromVec4(a.ToVec4() - b.ToVec4()); })
        .Method("__mul", [](Color a, Color b) { return Color::FromVec4(a.ToVec4() * b.ToVec4()); })
        .Method("__mul", [](Color a, float factor) { return Color::FromVec4(a.ToVec4() * factor); })
        .Method("__eq", [](Color a, Color b) { return a == b; })
        .Method("__tostring", [](Color a) {
            return Shown(std::array{a.r, a.g, a.b, a.a});
        });
}

void BindRect(State& state) {
    Class<Rect>(state, "Rect")
        .Static("New",
                [](float x, float y, float width, float height) {
                    return Rect{x, y, width, height};
                })
        .Method("__eq", [](Rect a, Rect b) { return a == b; })
        .Method("__tostring", [](Rect a) {
            return Shown(std::array{a.x, a.y, a.width, a.height});
        });
}

}  // namespace

void BindMathValues(State& state) {
    BindVectors(state);
    BindQuaternion(state);
    BindColor(state);
    BindRect(state);
}

}  // namespace lantern::lua
