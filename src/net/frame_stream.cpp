/*
 * Moves bytes from the socket into the frame reader until a payload is whole.
 */
#include "net/frame_stream.h"

#include <algorithm>

#include "base/error.h"

namespace lantern {
namespace {

constexpr size_t chunkSize = 64 * 1024;

}  // namespace

void FrameStream::ReadChunk() {
    // Asking for no more than `Wanted()` leaves the next frame's bytes in the socket. Take a whole
    // payload before reading again.
    const auto chunk = socket_.Receive(std::min(reader_.Wanted(), chunkSize));
    if (!chunk) {
        closed_ = true;
        if (reader_.IsMidFrame()) throw Error("The peer closed the connection in the middle of a frame");
        return;
    }
    std::string_view bytes = *chunk;
    reader_.Feed(bytes);
}

// `patience` starts anew for each chunk.
std::optional<std::string> FrameStream::Receive(Socket::Timeout patience) {
    while (reader_.Wanted() > 0 && !closed_ && socket_.WaitReadable(patience)) ReadChunk();
    return Take();
}

}  // namespace lantern
