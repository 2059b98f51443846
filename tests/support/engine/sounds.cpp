/*
 * Assembles a WAV file in memory by nesting length-prefixed chunks around a run of equal samples.
 */
#include "support/engine/sounds.h"

#include "base/checked.h"

namespace lantern {
namespace {

// Keeps just the lowest `size` bytes, so a negative level survives as two's complement: -2 in two
// bytes gives FE FF.
std::string LittleEndian(size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

}  // namespace

std::string SteadyWav(float seconds, int level) {
    constexpr size_t rate = 22050;
    std::string samples;
    for (int i = RoundToInt(seconds * rate); i > 0; --i) samples += LittleEndian(level, 2);
    // PCM, one channel, 22050 samples and so 44100 bytes a second, 2 bytes a sample, 16 bits.
    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(rate, 4) +
                               LittleEndian(2 * rate, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

}  // namespace lantern
