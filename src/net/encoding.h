#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/envelope.h"

namespace google::protobuf {
class Message;
}

namespace lantern {

/// The bytes of a message. An optional field that equals its default is left out, even when it was set.
std::string Encode(const google::protobuf::Message& message);

/// The message under the command id that its `cmd` field holds. Throws for a record, which has none.
Envelope ToEnvelope(const google::protobuf::Message& message);

/// Throws when the bytes are not a message of that type.
void DecodeInto(google::protobuf::Message& message, std::string_view bytes);

/// An empty message of the same type as `prototype`. It lives in an arena of its own, so that a handle to one of its
/// sub-messages stays valid whatever happens to the field that held it.
std::shared_ptr<google::protobuf::Message> NewMessageLike(const google::protobuf::Message& prototype);

/// An empty message by its full name, such as "protobuf.PBScriptResponse". Throws for an unknown name.
std::shared_ptr<google::protobuf::Message> NewMessage(const std::string& fullName);

template <class T>
std::shared_ptr<T> NewMessage() {
    return std::static_pointer_cast<T>(NewMessageLike(T::default_instance()));
}

template <class T>
std::shared_ptr<T> Decode(std::string_view bytes) {
    auto message = NewMessage<T>();
    DecodeInto(*message, bytes);
    return message;
}

/// The command id of a request, an answer or a push.
template <class T>
int CommandOf() {
    return T::default_instance().cmd();
}

}  // namespace lantern
