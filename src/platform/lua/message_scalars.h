#pragma once

// The numbers, truth values and texts of a message, between Lua and a field known only by its descriptor.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "platform/lua/stack.h"

namespace lantern::lua {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

/// `position` picks the entry of a repeated field, and has been checked. An enumeration is pushed as its number.
void PushScalar(lua_State* lua, const Message& message, const FieldDescriptor& field, int position = 0);

/// Sets a single field, or appends to a repeated one. An enumeration takes a number or a name.
void StoreScalar(Message& message, const FieldDescriptor& field, Slot value);

}  // namespace lantern::lua
