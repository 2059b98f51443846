#pragma once

#include <string>
#include <vector>

#include "base/list.h"
#include "platform/engine/scene/component.h"
#include "ui/script/lua_plus_delegate.h"
#include "ui/script/lua_serial.h"

namespace lantern {

/// Binds its object to an instance of a Lua class, and forwards the engine's steps to it. There is no instance until
/// somebody asks for one.
class LuaPlusBehaviour : public Component {
public:
    /// The module that defines the class, and the class's global name.
    std::string luaFile = "test";
    std::string luaClass = "test";
    List<LuaSerial> bindValues;
    bool hasAwake = false;
    bool hasStart = true;
    bool hasUpdate = true;
    bool hasLateUpdate = false;
    bool hasFixedUpdate = true;
    /// For whoever edits the template; nothing reads these two.
    bool userDefined = false;
    std::string textObj;

    /// Makes a new instance, also when there is one. Delegates taken before keep calling the old one.
    void OnAwake();
    /// Absent before `OnAwake`.
    lua::Table LuaObject() const { return luaObject_; }
    /// The instance, which is made if there is none.
    lua::Table LiveObject();
    /// Makes the instance if there is none. The delegate is false when the script lacks the function.
    LuaPlusDelegate GetFunction(const std::string& name) { return {name, LiveObject(), Object()}; }
    /// The functions of the class table itself, in order of name, when the instance reaches none of them: then its
    /// class lends it nothing, and none of them is ever called. Empty otherwise.
    std::vector<std::string> UnreachedFunctions();

    void OnStart() override { luaStart_.CallIfDefined(); }
    void OnFrame() override;
    void OnLateStep() override { luaLateUpdate_.CallIfDefined(); }
    void OnFixedStep() override { luaFixedUpdate_.CallIfDefined(); }

private:
    lua::Table luaObject_;
    LuaPlusDelegate luaStart_, luaUpdate_, luaLateUpdate_, luaFixedUpdate_;
};
BOOST_DESCRIBE_STRUCT(LuaPlusBehaviour, (Component),
                      (luaFile, luaClass, bindValues, hasAwake, hasStart, hasUpdate, hasLateUpdate, hasFixedUpdate,
                       userDefined, textObj))

}  // namespace lantern
