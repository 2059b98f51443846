/*
 * Keeps one callback per command id; `Dispatch` looks it up, wraps the body in a `NetMessage` and
 * calls it.
 */
#include "net/message_dispatcher.h"

#include <utility>

#include "base/error.h"

namespace lantern {

void MessageDispatcher::Register(int cmd, OnMessage callback) {
    // `try_emplace` leaves an existing handler untouched.
    if (!callbacks_.try_emplace(cmd, std::move(callback)).second) throw Error("Command {} has a handler already", cmd);
}

void MessageDispatcher::Register(std::span<const OnMsg> handlers) {
    // If a row throws, the rows before it stay registered.
    for (const OnMsg& row : handlers) Register(row.cmd, row.handler);
}

OnMessage MessageDispatcher::GetCallback(int cmd, bool remove) {
    const auto found = callbacks_.find(cmd);
    if (found == callbacks_.end()) return {};
    // Copied before the erase, which destroys the stored callback.
    OnMessage callback = found->second;
    if (remove) callbacks_.erase(found);
    return callback;
}

void MessageDispatcher::Dispatch(int cmd, std::string body) {
    // A copy, because a script may take the id over while its handler runs.
    const OnMessage callback = GetCallback(cmd, /*remove=*/false);
    if (!callback) return;
    NetMessage message(std::move(body));
    callback(message);
}

}  // namespace lantern
