/*
 * Moves one non-message field between the Lua stack and a protobuf message whose type is known
 * only at run time. WithAccessors turns the field's C++ type into a set of typed Reflection
 * methods, and PushScalar and StoreScalar each hand it a generic lambda that is compiled for each
 * type. Values from Lua pass through ReadScalar, which puts the field's name in front of errors
 * and sends enumerations to ReadEnum.
 */
#include "platform/lua/message_scalars.h"

namespace lantern::lua {
namespace {

using google::protobuf::Reflection;

// Since `set` and `add` have the same signature, StoreScalar can pick one with a conditional.
// `getAt` takes a position more than `get`, so PushScalar has to spell out both calls.
template <class T>
struct Accessors {
    T (Reflection::*get)(const Message&, const FieldDescriptor*) const;
    T (Reflection::*getAt)(const Message&, const FieldDescriptor*, int) const;
    void (Reflection::*set)(Message*, const FieldDescriptor*, T) const;
    void (Reflection::*add)(Message*, const FieldDescriptor*, T) const;
};

/// Calls `use` with the accessors for the field's type.
template <class Use>
void WithAccessors(const FieldDescriptor& field, Use use) {
    using R = Reflection;
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return use(Accessors<int32_t>{&R::GetInt32, &R::GetRepeatedInt32, &R::SetInt32, &R::AddInt32});
        case FieldDescriptor::CPPTYPE_INT64:
            return use(Accessors<int64_t>{&R::GetInt64, &R::GetRepeatedInt64, &R::SetInt64, &R::AddInt64});
        case FieldDescriptor::CPPTYPE_UINT32:
            return use(Accessors<uint32_t>{&R::GetUInt32, &R::GetRepeatedUInt32, &R::SetUInt32, &R::AddUInt32});
        case FieldDescriptor::CPPTYPE_UINT64:
            return use(Accessors<uint64_t>{&R::GetUInt64, &R::GetRepeatedUInt64, &R::SetUInt64, &R::AddUInt64});
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return use(Accessors<double>{&R::GetDouble, &R::GetRepeatedDouble, &R::SetDouble, &R::AddDouble});
        case FieldDescriptor::CPPTYPE_FLOAT:
            return use(Accessors<float>{&R::GetFloat, &R::GetRepeatedFloat, &R::SetFloat, &R::AddFloat});
        case FieldDescriptor::CPPTYPE_BOOL:
            return use(Accessors<bool>{&R::GetBool, &R::GetRepeatedBool, &R::SetBool, &R::AddBool});
        case FieldDescriptor::CPPTYPE_ENUM:
            return use(Accessors<int>{&R::GetEnumValue, &R::GetRepeatedEnumValue, &R::SetEnumValue, &R::AddEnumValue});
        case FieldDescriptor::CPPTYPE_STRING:
            return use(Accessors<std::string>{&R::GetString, &R::GetRepeatedString, &R::SetString, &R::AddString});
        // Callers must sort out nested messages first, as PushValue and StoreValue do by testing
        // message_type().
        case FieldDescriptor::CPPTYPE_MESSAGE: throw Error("{} holds a message", field.full_name());
    }
}

// Any value that is not a string is read as a number. Both ways end at a declared value: an
// unknown number or name throws before anything is stored.
int ReadEnum(const google::protobuf::EnumDescriptor& type, Slot value) {
    if (!value.Is<std::string>()) {
        const int number = value.As<int>();
        if (!type.FindValueByNumber(number)) throw Error("{} has no value {}", type.full_name(), number);
        return number;
    }
    const auto name = value.As<std::string>();
    const auto* named = type.FindValueByName(name);
    if (!named) throw Error("{} has no value \"{}\"", type.full_name(), name);
    return named->number();
}

template <class T>
T ReadScalar(const FieldDescriptor& field, Slot value) {
    try {
        // Where int32_t is int, `T` is the same for enumerations and 32-bit integers, so the type
        // alone cannot tell them apart. enum_type() is null for the integers, which go on to the
        // plain conversion.
        if constexpr (std::same_as<T, int>) {
            if (field.enum_type()) return ReadEnum(*field.enum_type(), value);
        }
        return value.As<T>();
    } catch (const Error& error) {
        throw Error("field \"{}\": {}", field.name(), error.what());
    }
}

}  // namespace

// A single field that is not set yields its default here; whether it is present is for the caller
// to ask.
void PushScalar(lua_State* lua, const Message& message, const FieldDescriptor& field, int position) {
    const Reflection& values = *message.GetReflection();
    WithAccessors(field, [&](auto accessors) {
        Push(lua, field.is_repeated() ? (values.*accessors.getAt)(message, &field, position)
                                      : (values.*accessors.get)(message, &field));
    });
}

// The value is converted before the Reflection method runs, so a bad one throws with the message
// unchanged. Storing 7 and then 9 leaves both in a repeated field, but only 9 in a single one.
void StoreScalar(Message& message, const FieldDescriptor& field, Slot value) {
    const Reflection& values = *message.GetReflection();
    WithAccessors(field, [&]<class T>(Accessors<T> accessors) {
        const auto store = field.is_repeated() ? accessors.add : accessors.set;
        (values.*store)(&message, &field, ReadScalar<T>(field, value));
    });
}

}  // namespace lantern::lua
