#pragma once

#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace lantern {

/// Every message type of src/net/messages, in a fixed order.
std::vector<const google::protobuf::Descriptor*> MessageTypes();

/// The one whose `cmd` is this id. Throws when there is none.
const google::protobuf::Descriptor* MessageTypeOf(int cmd);

/// Gives every field but `cmd` and `result` the number, or two of them, down to `depth` levels of sub-messages.
void Fill(google::protobuf::Message& message, int number, int depth = 4);

}  // namespace lantern
