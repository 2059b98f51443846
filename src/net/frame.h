#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// The payload behind its 4-byte big-endian length.
std::string Frame(std::string_view payload);

/// Assembles frames from a byte stream: first a header, then its payload, each in as many pieces as they come.
class FrameReader {
public:
    /// How many bytes the header or the payload still lacks; 0 while a whole frame waits to be taken.
    size_t Wanted() const;

    /// Takes at most `Wanted()` bytes off the front of `bytes`. Throws `LengthError` for a negative or absurd length.
    void Feed(std::string_view& bytes);

    /// The payload, once it is whole. The reader then starts on the next frame.
    std::optional<std::string> Take();

    bool IsMidFrame() const { return payloadSize_ || !received_.empty(); }

private:
    std::optional<size_t> payloadSize_;  // known once the header is in
    std::string received_;
};

}  // namespace lantern
