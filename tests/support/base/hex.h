#pragma once

#include "base/hex.h"

namespace lantern {

/// The bytes that a test spells in hexadecimal.
inline std::string FromHex(std::string_view digits) {
    return TryFromHex(digits).value();
}

}  // namespace lantern
