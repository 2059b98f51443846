#pragma once

#include <memory>
#include <string>
#include <utility>

#include "net/encoding.h"

namespace lantern {

/// One received body. Each decoding makes a new object, so what a script does to its copy never reaches a handler.
class NetMessage {
public:
    explicit NetMessage(std::string body) : body_(std::move(body)) {}

    /// Throws when the body is not a `T`. See message_fields.h for keeping parts of the result.
    template <class T>
    std::shared_ptr<T> To() const {
        return Decode<T>(body_);
    }

    /// As `To`, by the type's full name, such as "protobuf.PBScriptResponse".
    std::shared_ptr<google::protobuf::Message> ToObject(const std::string& typeName) const {
        auto message = NewMessage(typeName);
        DecodeInto(*message, body_);
        return message;
    }

private:
    std::string body_;
};

}  // namespace lantern
