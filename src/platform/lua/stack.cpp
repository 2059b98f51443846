/*
 * Does the basic work of moving values between C++ and the Lua stack: telling kinds apart, judging
 * fits, reading and pushing. Integers need the most care, because a Lua number is a double: large
 * ones are pushed as boxes, and reading accepts both forms and checks the bounds. Apart from those
 * bounds, the Read functions check nothing and rely on a fit tested beforehand.
 */
#include "platform/lua/stack.h"

#include <lua.hpp>

#include "platform/lua/boxed_integer.h"
#include "platform/lua/class_info.h"

namespace lantern::lua {
namespace {

/// Up to here a Lua number holds every integer.
constexpr WideInteger largestPlainInteger = WideInteger{1} << 53;

// KindAt casts Lua's type numbers straight to Kind, so both ends of the enum are pinned to them.
static_assert(static_cast<int>(Kind::Missing) == LUA_TNONE && static_cast<int>(Kind::Thread) == LUA_TTHREAD);

/// The quick way for nearly every argument.
bool WithinInt(double number) {
    // False for NaN and the infinities too, so a cast to int after this test is always defined.
    return std::abs(number) <= std::numeric_limits<int>::max();
}

WideInteger WholePart(lua_State* lua, int index) {
    const double number = lua_tonumber(lua, index);
    // lua_tonumber answers 0 for a userdata, so the type needs a look only when the number is 0. A
    // true zero goes on below.
    if (number == 0 && lua_type(lua, index) == LUA_TUSERDATA) return Read<BoxedInteger>(lua, index).value;
    if (WithinInt(number)) return static_cast<int>(number);
    // Negative numbers need the signed type and large positive ones the unsigned: 2^63 fits
    // uint64_t but not int64_t.
    return number < 0 ? WideInteger{Truncate<int64_t>(number)} : WideInteger{Truncate<uint64_t>(number)};
}

}  // namespace

Kind KindAt(lua_State* lua, int index) {
    return static_cast<Kind>(lua_type(lua, index));
}

Fit FitsKind(lua_State* lua, int index, Kind kind) {
    return KindAt(lua, index) == kind ? Fit::Exact : Fit::No;
}

Fit FitsInteger(lua_State* lua, int index) {
    if (KindAt(lua, index) != Kind::Number) return Stack<BoxedInteger>::Fits(lua, index);
    const double number = lua_tonumber(lua, index);
    const double whole = WithinInt(number) ? static_cast<int>(number) : std::trunc(number);
    // 2.0 is exact and 2.5 loose, so an overload that takes a floating-point number wins for 2.5.
    // NaN equals nothing and is loose.
    return number == whole ? Fit::Exact : Fit::Loose;
}

std::string TypeNameAt(lua_State* lua, int index) {
    const Object* object = ObjectAt(lua, index);
    // An argument that was not passed is called "nil" too, where luaL_typename would say "no
    // value".
    if (!object) return IsNil(lua, index) ? "nil" : luaL_typename(lua, index);
    return (object->readOnly ? "read-only " : "") + object->type->name;
}

void ThrowMismatch(lua_State* lua, int index, std::string_view expected) {
    throw Error("expected {}, got {}", expected, TypeNameAt(lua, index));
}

bool ReadBoolean(lua_State* lua, int index) {
    return lua_toboolean(lua, index) != 0;
}

double ReadNumber(lua_State* lua, int index) {
    return lua_tonumber(lua, index);
}

WideInteger ReadInteger(lua_State* lua, int index, WideInteger lowest, WideInteger highest) {
    const WideInteger value = WholePart(lua, index);
    // Reading 300 as a uint8_t ends here, with "300 is not within 0 to 255".
    if (value < lowest || value > highest) throw Error("{} is not within {} to {}", value, lowest, highest);
    return value;
}

std::string_view ReadString(lua_State* lua, int index) {
    size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    // The view points into memory that Lua owns, so it holds only while the string is still
    // referenced there.
    return {text, size};
}

void PushNil(lua_State* lua) {
    lua_pushnil(lua);
}

void PushBoolean(lua_State* lua, bool value) {
    lua_pushboolean(lua, value ? 1 : 0);
}

void PushNumber(lua_State* lua, double value) {
    lua_pushnumber(lua, value);
}

void PushInteger(lua_State* lua, WideInteger value) {
    // 2^53 itself is still plain. As a double, 2^53 + 1 would be rounded to 2^53.
    if (value < -largestPlainInteger || value > largestPlainInteger) return PushBoxedInteger(lua, value);
    lua_pushnumber(lua, static_cast<double>(static_cast<int64_t>(value)));
}

void PushString(lua_State* lua, std::string_view text) {
    // An empty view may have a null pointer, so a literal takes its place.
    lua_pushlstring(lua, text.empty() ? "" : text.data(), text.size());
}

void PushCopyOf(lua_State* lua, int index) {
    lua_pushvalue(lua, index);
}

int Top(lua_State* lua) {
    return lua_gettop(lua);
}

StackGuard::~StackGuard() {
    // While a Lua error unwinds, the stack may be shorter already.
    if (lua_gettop(lua_) > top_) lua_settop(lua_, top_);
}

}  // namespace lantern::lua
