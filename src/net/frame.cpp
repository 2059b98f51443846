/*
 * Puts a length header before a payload, and rebuilds payloads from a stream cut at arbitrary
 * places. `FrameReader` uses one buffer for header and payload in turn; whether `payloadSize_` is
 * set tells which.
 */
#include "net/frame.h"

#include <cstdint>
#include <utility>

#include "net/length_limits.h"

namespace lantern {
namespace {

constexpr size_t headerSize = 4;

size_t AnnouncedLength(std::string_view header) {
    uint32_t length = 0;
    for (const char byte : header) length = length << 8 | static_cast<uint8_t>(byte);
    // Bytes 00 00 01 02 give 258. FF FF FF FF exceeds the limit as unsigned and is reported as -1.
    if (length > maxReceivedLength) throw LengthError("Impossible frame length {}", static_cast<int32_t>(length));
    return length;
}

}  // namespace

std::string Frame(std::string_view payload) {
    std::string frame;
    for (size_t byte = headerSize; byte-- > 0;) frame.push_back(static_cast<char>(payload.size() >> (8 * byte)));
    return frame.append(payload);
}

size_t FrameReader::Wanted() const {
    return payloadSize_.value_or(headerSize) - received_.size();
}

void FrameReader::Feed(std::string_view& bytes) {
    const std::string_view piece = bytes.substr(0, Wanted());
    bytes.remove_prefix(piece.size());
    received_ += piece;
    // Emptying the buffer lets the payload count start from zero.
    if (!payloadSize_ && received_.size() == headerSize) payloadSize_ = AnnouncedLength(std::exchange(received_, {}));
}

std::optional<std::string> FrameReader::Take() {
    // An unset size equals no number, so a partial header yields nothing; an announced length of 0
    // yields an empty string.
    if (payloadSize_ != received_.size()) return std::nullopt;
    payloadSize_.reset();
    return std::exchange(received_, {});
}

}  // namespace lantern
