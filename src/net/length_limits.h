#pragma once

#include <cstddef>

#include "base/error.h"

namespace lantern {

/// The longest payload that the server accepts.
inline constexpr size_t maxSentPayload = 40955;

/// The longest frame, and the longest unpacked body, that is believed.
inline constexpr size_t maxReceivedLength = 16 * 1024 * 1024;

/// The peer announced an impossible length, so nothing more that it sends can be trusted.
class LengthError : public Error {
public:
    using Error::Error;
};

}  // namespace lantern
