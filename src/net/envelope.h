#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// What one frame carries: a command id and the encoded message.
struct Envelope {
    int cmd = 0;
    std::string body;

    bool operator==(const Envelope&) const = default;
};

/// How a body travels. The client's own requests use neither.
struct Packing {
    bool compress = false;
    bool encrypt = false;
};

/// The payload of a frame: a `Package` whose content is the packed body.
std::string Pack(const Envelope& envelope, Packing packing = {}, std::string_view cipherKey = {});

/// Throws `LengthError` when the body claims an absurd size, `Error` when anything else is wrong with the payload.
Envelope Unpack(std::string_view payload, std::string_view cipherKey = {});

}  // namespace lantern
