#pragma once

// What every state starts with.

struct lua_State;

namespace lantern::lua {

class State;

/// The members of lists, dictionaries and their enumerators.
void BindCollections(State& state);
/// Vector2, Vector3, Vector4, Quaternion, Color and Rect.
void BindMathValues(State& state);
/// The fields of every Protocol Buffers message.
void BindMessages(State& state);
/// The module `pb`, which encodes and decodes messages as plain tables.
void BindPb(State& state);
/// The module `struct`, which packs values into bytes.
int OpenStruct(lua_State* lua);

}  // namespace lantern::lua
