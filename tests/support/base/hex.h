#pragma once

#include "base/hex.h"
#include "base/text.h"

namespace lantern {

/// The bytes that a test spells in hexadecimal, with any spaces.
inline std::string FromHex(std::string_view digits) {
    return TryFromHex(ReplaceAll(digits, " ", "")).value();
}

}  // namespace lantern
