#pragma once

#include <optional>

#include "platform/engine/scene/curve.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/lua/value.h"
#include "ui/layout/ctrl_info.h"

/// Says, in the source file of a component class, which bind values name it: `REGISTER_BIND_TYPE(GUIPLAN, GUIPlan);`.
#define REGISTER_BIND_TYPE(TYPE, Class)                 \
    [[maybe_unused]] static const bool bindType##TYPE = \
        ::lantern::LuaSerial::RegisterType<Class>(::lantern::LuaValType::TYPE)

namespace lantern {

/// A value that is set into a script's instance under its name. The fields added here come only from templates.
struct LuaSerial : BindValue {
    Color colVal = Color::clear;
    Vec2 vec2Val{};
    Vec3 vec3Val{};
    Vec4 vec4Val{};
    Rect rtVal;
    std::optional<Curve> curveVal;
    /// For a type that names a component, the object that carries it.
    Ref<SceneObject> objVal;

    /// Finds the object at the path `strVal` below `root`, for the types that name one.
    void Init(SceneObject& root);
    void SetTo(const lua::Table& instance) const;
    /// What a layout file holds of it.
    BindValue Saved(const SceneObject& root) const;

    template <class T>
    static bool RegisterType(LuaValType type) {
        return RegisterType(type, [](const SceneObject& object) -> Ref<Component> { return object.Get<T>(); });
    }

private:
    static bool RegisterType(LuaValType type, Ref<Component> (*find)(const SceneObject&));
};
BOOST_DESCRIBE_STRUCT(LuaSerial, (BindValue), (colVal, vec2Val, vec3Val, vec4Val, rtVal, curveVal, objVal))

}  // namespace lantern
