// However a stream is cut into pieces, the frames read from it must spell the stream again.
#include <cstdint>
#include <cstdlib>

#include "net/frame.h"
#include "net/length_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lantern;
    if (size == 0) return 0;
    // The first byte gives the piece size, from 1 to 256: a byte of 0 cuts single bytes, 255 cuts
    // 256.
    const size_t pieceSize = data[0] + 1;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);

    FrameReader reader;
    std::string framed;
    try {
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            for (std::string_view piece = stream.substr(at, pieceSize); !piece.empty();) {
                reader.Feed(piece);
                if (const auto payload = reader.Take()) framed += Frame(*payload);
            }
        }
    } catch (const LengthError&) {
        return 0;
    }
    // The frames taken must be a prefix of the stream, and the reader must be in mid-frame exactly
    // when bytes are left over.
    if (!stream.starts_with(framed) || reader.IsMidFrame() == (framed == stream)) std::abort();
    return 0;
}
