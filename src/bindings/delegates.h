#pragma once

#include "platform/lua/value.h"

namespace lantern {

/// Bound under the name of a callback type. A callback is a plain function; this is for scripts that wrap theirs.
inline lua::Function Wrapped(lua::Function callback) {
    return callback;
}

}  // namespace lantern
