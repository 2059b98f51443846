/*
 * Reads single message fields through protobuf reflection for CopyNamesakes. Each read first
 * passes through ReaderOf, which compares the field's type with the one that the record expects
 * and throws on a mismatch. Numbers and texts are copied out, while sub-messages are handed back
 * as borrowed pointers that the templates in the header copy.
 */
#include "model/from_message.h"

#include <google/protobuf/reflection.h>

namespace lantern::detail {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

constexpr bool single = false;
constexpr bool repeated = true;

/// Reflection aborts the program on a field of another type, so every read asks here first.
const Reflection& ReaderOf(const MessageField& source, FieldDescriptor::CppType type, bool isRepeated,
                           const Descriptor* messageType = nullptr) {
    const FieldDescriptor& field = source.field;
    // Fields that are not messages have a null message type, which matches the default argument.
    // For messages the descriptors must be identical, because the header casts the result to the
    // generated class.
    if (field.cpp_type() != type || field.is_repeated() != isRepeated || field.message_type() != messageType) {
        throw Error("{} does not fit the record's field of that name", field.full_name());
    }
    return *source.message.GetReflection();
}

template <class T>
List<T> ListOf(const MessageField& source, FieldDescriptor::CppType type) {
    // Built apart from the record, so a mismatch throws before the old list is touched.
    List<T> values;
    const Reflection& reader = ReaderOf(source, type, repeated);
    for (const T& value : reader.GetRepeatedFieldRef<T>(source.message, &source.field)) values.Add(value);
    return values;
}

}  // namespace

void MessageField::Read(int& value) const {
    // Unsigned and enum fields are refused too, since their C++ types differ from int32.
    value = ReaderOf(*this, FieldDescriptor::CPPTYPE_INT32, single).GetInt32(message, &field);
}

void MessageField::Read(int64_t& value) const {
    // An int32 field is not widened; it throws.
    value = ReaderOf(*this, FieldDescriptor::CPPTYPE_INT64, single).GetInt64(message, &field);
}

void MessageField::Read(std::string& value) const {
    value = ReaderOf(*this, FieldDescriptor::CPPTYPE_STRING, single).GetString(message, &field);
}

void MessageField::Read(List<int>& values) const {
    values = ListOf<int>(*this, FieldDescriptor::CPPTYPE_INT32);
}

void MessageField::Read(List<int64_t>& values) const {
    values = ListOf<int64_t>(*this, FieldDescriptor::CPPTYPE_INT64);
}

void MessageField::Read(List<std::string>& values) const {
    values = ListOf<std::string>(*this, FieldDescriptor::CPPTYPE_STRING);
}

// Null means that the field is not set. Otherwise the pointer belongs to the message and must not
// outlive it.
const Message* MessageField::SubMessage(const Descriptor* type) const {
    const Reflection& reader = ReaderOf(*this, FieldDescriptor::CPPTYPE_MESSAGE, single, type);
    return reader.HasField(message, &field) ? &reader.GetMessage(message, &field) : nullptr;
}

// The pointers keep the message's order and are borrowed from it, so copy them before it goes.
std::vector<const Message*> MessageField::SubMessages(const Descriptor* type) const {
    const Reflection& reader = ReaderOf(*this, FieldDescriptor::CPPTYPE_MESSAGE, repeated, type);
    std::vector<const Message*> messages(reader.FieldSize(message, &field));
    for (int i = 0; i < std::ssize(messages); ++i) messages[i] = &reader.GetRepeatedMessage(message, &field, i);
    return messages;
}

}  // namespace lantern::detail
