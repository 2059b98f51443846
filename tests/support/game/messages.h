#pragma once

#include <google/protobuf/text_format.h>
#include <string>

#include "base/held.h"
#include "net/encoding.h"

namespace lantern {

/// A message from its text form: `FromText<protobuf::PBItemInfo>("bid: 10001 num: 5")`.
template <class T>
Held<T> FromText(const std::string& text) {
    const auto message = NewMessage<T>();
    if (!google::protobuf::TextFormat::ParseFromString(text, message.get())) throw Error("not a message: {}", text);
    return message;
}

}  // namespace lantern
