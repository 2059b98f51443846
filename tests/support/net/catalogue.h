#pragma once

#include <vector>

#include <google/protobuf/descriptor.h>

namespace lantern {

/// Every message type of src/net/messages, in a fixed order.
std::vector<const google::protobuf::Descriptor*> MessageTypes();

/// The one whose `cmd` is this id. Throws when there is none.
const google::protobuf::Descriptor* MessageTypeOf(int cmd);

}  // namespace lantern
