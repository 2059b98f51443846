#include <google/protobuf/message.h>

#include "handlers/message_receive.h"
#include "platform/lua/binding.h"

namespace lantern {

/// `MessageReceive.Name(answer)` runs a handler on a message, or on the bytes of one.
SCRIPT_BINDINGS(Handlers) {
    lua::Facade handlers(state, "MessageReceive");
    for (const OnMsg& row : MessageReceive::Handlers()) {
        const auto handle = [handler = row.handler](std::string body) {
            NetMessage message(std::move(body));
            handler(message);
        };
        handlers.Op(row.name, handle);
        handlers.Op(row.name, [handle](const google::protobuf::Message& answer) { handle(Encode(answer)); });
    }
}

}  // namespace lantern
