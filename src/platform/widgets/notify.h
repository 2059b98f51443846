#pragma once

#include <functional>
#include <type_traits>

#include "base/log.h"

namespace lantern {

/// Calls a copy of a handler, which may therefore replace itself. An error in it is logged.
template <class... Args>
void Notify(std::function<void(Args...)> handler, std::type_identity_t<Args>... args) {
    if (handler) Guarded("widget handler", [&] { handler(args...); });
}

}  // namespace lantern
