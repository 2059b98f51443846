#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/singleton.h"
#include "net/net_message.h"

namespace lantern {

using OnMessage = std::function<void(NetMessage&)>;

/// How the log names an error that a handler throws.
inline constexpr std::string_view handlerError = "AnalyzeProtocol Error";

/// One row of a handler table: the command id, the name that scripts know the handler by, and the handler.
struct OnMsg {
    int cmd;
    std::string_view name;
    void (*handler)(NetMessage&);
};

/// Hands each received body to the handler of its command id.
class MessageDispatcher : public Singleton<MessageDispatcher> {
public:
    /// Throws when `cmd` has a handler already: to replace one, take it out with `GetCallback` first.
    void Register(int cmd, OnMessage callback);
    void Register(std::span<const OnMsg> handlers);

    /// Empty when `cmd` has no handler.
    OnMessage GetCallback(int cmd, bool remove);

    /// An id without a handler is ignored. What the handler throws reaches the caller.
    void Dispatch(int cmd, std::string body);

private:
    std::unordered_map<int, OnMessage> callbacks_;
};

}  // namespace lantern
