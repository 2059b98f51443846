/*
 * Carries values from layouts and templates into script instances. `Init` turns a path into an
 * object, `SetTo` writes the value under its name, and `Saved` turns the object back into a path.
 * Component types are resolved through a table that other source files fill at startup.
 */
#include "ui/script/lua_serial.h"

#include <map>

#include "base/log.h"
#include "ui/object_paths.h"

namespace lantern {
namespace {

using ComponentFinder = Ref<Component> (*)(const SceneObject&);

// A static inside the function exists by the first call, whatever order the source files' static
// initialisers run in.
std::map<LuaValType, ComponentFinder>& Finders() {
    static std::map<LuaValType, ComponentFinder> finders;
    return finders;
}

Ref<Component> FindComponent(LuaValType type, const Ref<SceneObject>& object) {
    const auto finder = Finders().find(type);
    return object && finder != Finders().end() ? finder->second(*object) : nullptr;
}

}  // namespace

bool LuaSerial::RegisterType(LuaValType type, ComponentFinder find) {
    // The first finder of a type stays; a second registration changes nothing and returns false.
    return Finders().emplace(type, find).second;
}

void LuaSerial::Init(SceneObject& root) {
    if (type != LuaValType::GAMEOBJECT && !NamesComponent(type)) return;
    if (strVal.empty() && objVal) return;  // given by a template
    const Ref<SceneObject> found = GameUtils::FindGameObject(root, strVal);
    // A missing object is logged only for component types, which keep their old `objVal`; a plain
    // GAMEOBJECT becomes null silently.
    if (!found && NamesComponent(type)) return LogError("luaval not find:{}", strVal);
    objVal = found;
}

void LuaSerial::SetTo(const lua::Table& instance) const {
    using enum LuaValType;
    switch (type) {
        case BOOL: return instance.Set(name, bVal);
        case INT: return instance.Set(name, iVal);
        case FLOAT: return instance.Set(name, fVal);
        case STRING: return instance.Set(name, strVal);
        case COLOR: return instance.Set(name, colVal);
        case VECTOR2: return instance.Set(name, vec2Val);
        case VECTOR3: return instance.Set(name, vec3Val);
        case VECTOR4: return instance.Set(name, vec4Val);
        case RECT: return instance.Set(name, rtVal);
        case CURVE: return instance.Set(name, curveVal);
        default:
            return NamesComponent(type) ? instance.Set(name, FindComponent(type, objVal)) : instance.Set(name, objVal);
    }
}

BindValue LuaSerial::Saved(const SceneObject& root) const {
    // Copies just the `BindValue` part: colours, vectors, the curve and the object reference are
    // left out.
    BindValue saved = *this;
    // Relies on the order of the enum: types that refer to an object must not come before
    // GAMEOBJECT.
    if (objVal && type >= LuaValType::GAMEOBJECT) saved.strVal = GameUtils::GetRelativeHierarchy(root, *objVal);
    return saved;
}

}  // namespace lantern
