/*
 * Binds a script function to its instance and owner, and puts the owner's path in front of errors.
 */
#include "ui/script/lua_plus_delegate.h"

#include "platform/engine/scene/scene_object.h"

namespace lantern {

LuaPlusDelegate::LuaPlusDelegate(std::string name, lua::Table instance, Ref<SceneObject> owner)
    : functionName(std::move(name)), luaObject(std::move(instance)), owner_(std::move(owner)) {
    // Reads the members, because the parameters have been moved from.
    const lua::Value field = luaObject.Get(functionName);
    if (field.Is<lua::Function>()) luaFunction = field.As<lua::Function>();
}

void LuaPlusDelegate::CallWith(std::span<const lua::Value> prams) const {
    // The instance goes first, as in `Invoke`, so script functions receive it as self.
    std::vector<lua::Value> args{luaObject};
    args.insert(args.end(), prams.begin(), prams.end());
    Attributed([&] { luaFunction.CallWith(args); });
}

void LuaPlusDelegate::Fail(const Ref<SceneObject>& owner, std::string_view cause) {
    // Without an owner the message begins "a script object: ".
    throw Error("{}: {}", owner ? owner->Path() : "a script object", cause);
}

}  // namespace lantern
