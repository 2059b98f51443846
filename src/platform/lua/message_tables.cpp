/*
 * Turns a whole protobuf message into nested Lua tables and back, guided by its descriptor. On the
 * way out, PushAsTable walks the fields, and PushValue calls it again for a nested message. On the
 * way in, Fill looks up each declared field in the table and hands it to StoreValue, StoreList or
 * StoreMap, which come back to Fill for nested messages. There is no rollback: when an error is
 * thrown midway, the message keeps what was stored before it.
 */
#include "platform/lua/message_tables.h"

#include <lua.hpp>

namespace lantern::lua {
namespace {

/// As deep as a decoder will follow. A table that holds itself ends here.
constexpr int maxDepth = 100;
// Pushing a map holds four slots at once: the message's table, the map's table, a key and a value.
// Nested messages reserve their own, so the total grows with the depth.
constexpr int slotsPerLevel = 8;

void MakeRoom(lua_State* lua) {
    if (!lua_checkstack(lua, slotsPerLevel)) throw Error("the Lua stack is full");
}

// Leaves one value on the stack. An enumeration is pushed as a number and then swapped for its
// name; a number with no declared name stays a number.
void PushValue(lua_State* lua, const Message& message, const FieldDescriptor& field, int position = 0) {
    const auto& values = *message.GetReflection();
    if (field.message_type()) {
        return PushAsTable(lua, field.is_repeated() ? values.GetRepeatedMessage(message, &field, position)
                                                    : values.GetMessage(message, &field));
    }
    PushScalar(lua, message, field, position);
    if (!field.enum_type()) return;
    if (const auto* named = field.enum_type()->FindValueByNumber(Read<int>(lua, Top(lua)))) {
        lua_pop(lua, 1);
        PushString(lua, named->name());
    }
}

// Reflection presents a map as a repeated field of entry messages. Either branch leaves a key and
// a value above the table for lua_rawset to take. List entries shift by one, so position 0 lands
// at key 1.
void PushRepeated(lua_State* lua, const Message& message, const FieldDescriptor& field) {
    const auto& values = *message.GetReflection();
    lua_newtable(lua);
    for (int position = 0; position < values.FieldSize(message, &field); ++position) {
        if (field.is_map()) {
            const Message& entry = values.GetRepeatedMessage(message, &field, position);
            PushValue(lua, entry, *field.message_type()->map_key());
            PushValue(lua, entry, *field.message_type()->map_value());
        } else {
            PushNumber(lua, position + 1);
            PushValue(lua, message, field, position);
        }
        lua_rawset(lua, -3);
    }
}

void Fill(Message& message, Slot table, int depth);

// A single nested message is filled in place and keeps what the table does not name, while a
// repeated field gains a new entry. The depth grows only here, so a map entry adds no level of its
// own.
void StoreValue(Message& message, const FieldDescriptor& field, Slot value, int depth) {
    if (!field.message_type()) return StoreScalar(message, field, value);
    const auto& values = *message.GetReflection();
    Fill(field.is_repeated() ? *values.AddMessage(&message, &field) : *values.MutableMessage(&message, &field), value,
         depth + 1);
}

void StoreMap(Message& message, const FieldDescriptor& field, Slot table, int depth) {
    lua_State* lua = table.lua;
    // lua_next goes on from the key left on the stack, so each pass pops only the value, and
    // nothing may convert or replace the key's slot while the entry is stored.
    for (lua_pushnil(lua); lua_next(lua, table.index) != 0; lua_pop(lua, 1)) {
        Message& entry = *message.GetReflection()->AddMessage(&message, &field);
        StoreValue(entry, *field.message_type()->map_key(), {lua, Top(lua) - 1}, depth);
        StoreValue(entry, *field.message_type()->map_value(), {lua, Top(lua)}, depth);
    }
}

void StoreList(Message& message, const FieldDescriptor& field, Slot table, int depth) {
    lua_State* lua = table.lua;
    // The raw length bounds the loop, so keys outside 1 to that length are not visited.
    for (int place = 1; place <= static_cast<int>(lua_objlen(lua, table.index)); ++place, lua_pop(lua, 1)) {
        lua_rawgeti(lua, table.index, place);
        StoreValue(message, field, {lua, Top(lua)}, depth);
    }
}

void RequireTable(Slot value, const std::string& name) {
    if (KindAt(value.lua, value.index) != Kind::Table) ThrowMismatch(value.lua, value.index, "a table for " + name);
}

// `table.index` must count from the bottom of the stack, because it is used again after other
// values have been pushed.
void Fill(Message& message, Slot table, int depth) {
    lua_State* lua = table.lua;
    const auto& type = *message.GetDescriptor();
    RequireTable(table, type.full_name());
    // The outermost table has depth 0, so depth 100 still passes and 101 throws.
    if (depth > maxDepth) throw Error("the tables are nested too deeply");
    MakeRoom(lua);
    // The pop stands in the loop header so that `continue` runs it too. A nil leaves the field as
    // it was.
    for (int i = 0; i < type.field_count(); ++i, lua_pop(lua, 1)) {
        const FieldDescriptor& field = *type.field(i);
        lua_getfield(lua, table.index, field.name().c_str());
        const Slot value{lua, Top(lua)};
        if (IsNil(lua, value.index)) continue;
        if (field.is_repeated()) RequireTable(value, field.full_name());
        // A map also counts as repeated, so is_map() has to be asked first.
        const auto store = field.is_map() ? StoreMap : field.is_repeated() ? StoreList : StoreValue;
        store(message, field, value, depth);
    }
}

}  // namespace

void PushAsTable(lua_State* lua, const Message& message) {
    const auto& type = *message.GetDescriptor();
    MakeRoom(lua);
    lua_createtable(lua, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        // Besides leaving absent fields nil, this ends the recursion: a type with a field of its
        // own type would otherwise be followed through default instances until the Lua stack is
        // full.
        if (field.has_presence() && !message.GetReflection()->HasField(message, &field)) continue;
        field.is_repeated() ? PushRepeated(lua, message, field) : PushValue(lua, message, field);
        lua_setfield(lua, -2, field.name().c_str());
    }
}

void FillFromTable(Message& message, Slot table) {
    Fill(message, table, /*depth=*/0);
}

}  // namespace lantern::lua
