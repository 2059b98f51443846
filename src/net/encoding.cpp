/*
 * Turns protobuf messages into bytes and back, and makes the empty messages that decoding fills.
 * On the way out, `ToEnvelope` reads the command number by reflection and calls `Encode`, which
 * strips defaults from a copy before serializing. On the way in, `NewMessage` or `NewMessageLike`
 * makes the object and `DecodeInto` fills it.
 */
#include "net/encoding.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <vector>

#include "base/error.h"

namespace lantern {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// A type without a case counts as not default, so such a field stays in the bytes.
bool HoldsDefault(const Message& message, const FieldDescriptor* field) {
    const auto* values = message.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return values->GetInt32(message, field) == field->default_value_int32();
        case FieldDescriptor::CPPTYPE_INT64: return values->GetInt64(message, field) == field->default_value_int64();
        case FieldDescriptor::CPPTYPE_STRING: return values->GetString(message, field) == field->default_value_string();
        case FieldDescriptor::CPPTYPE_ENUM: return values->GetEnum(message, field) == field->default_value_enum();
        default: return false;  // the catalogue has no other scalar type
    }
}

// `ListFields` reports set fields and non-empty repeated ones, so `MutableMessage` creates no
// absent sub-message here. An optional int32 with default 0 that was set to 0 is cleared; a
// required one stays, or the message would be incomplete. A sub-message stays even when all its
// fields go.
void ClearDefaults(Message& message) {
    const auto* values = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    values->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_optional() && HoldsDefault(message, field)) values->ClearField(&message, field);
        } else if (field->is_repeated()) {
            for (int i = 0; i < values->FieldSize(message, field); ++i) {
                ClearDefaults(*values->MutableRepeatedMessage(&message, field, i));
            }
        } else {
            ClearDefaults(*values->MutableMessage(&message, field));
        }
    }
}

}  // namespace

std::string Encode(const Message& message) {
    if (!message.IsInitialized()) {
        throw Error("{} lacks {}", message.GetTypeName(), message.InitializationErrorString());
    }
    const auto copy = NewMessageLike(message);
    copy->CopyFrom(message);
    ClearDefaults(*copy);
    return copy->SerializeAsString();
}

Envelope ToEnvelope(const Message& message) {
    const FieldDescriptor* cmd = message.GetDescriptor()->FindFieldByName("cmd");
    if (!cmd || !cmd->enum_type()) throw Error("{} has no command id", message.GetTypeName());
    // An unset `cmd` reads as its declared default, so the envelope has the number even where
    // `Encode` drops the field.
    return {message.GetReflection()->GetEnumValue(message, cmd), Encode(message)};
}

void DecodeInto(Message& message, std::string_view bytes) {
    // The partial parse accepts missing required fields; `IsInitialized` then catches them, so
    // both failures give the same `Error`.
    if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) || !message.IsInitialized()) {
        throw Error("Malformed {} ({} bytes)", message.GetTypeName(), bytes.size());
    }
}

std::shared_ptr<Message> NewMessageLike(const Message& prototype) {
    const auto arena = std::make_shared<google::protobuf::Arena>();
    // The handle points at the message but owns the arena, which frees the message with the last
    // handle.
    return {arena, prototype.New(arena.get())};
}

std::shared_ptr<Message> NewMessage(const std::string& fullName) {
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
    if (!type) throw Error("No message is named \"{}\"", fullName);
    return NewMessageLike(*google::protobuf::MessageFactory::generated_factory()->GetPrototype(type));
}

}  // namespace lantern
