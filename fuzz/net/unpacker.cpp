// Any payload or compressed block is unpacked or refused, and any body survives packing.
#include <cstdint>
#include <cstdlib>

#include "net/envelope.h"
#include "net/length_limits.h"
#include "net/quicklz.h"

namespace {

// Only an `Error` counts as a refusal; any other exception leaves the target and ends the run.
template <class Step>
void MayRefuse(Step step) {
    try {
        step();
    } catch (const lantern::Error&) {
        return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lantern;
    constexpr std::string_view testKey = "0123456789abcdef";
    const std::string input(reinterpret_cast<const char*>(data), size);

    MayRefuse([&] { Unpack(input, testKey); });
    MayRefuse([&] { quicklz::Decompress(input, maxReceivedLength); });

    const Envelope envelope{1, input};
    // This stands outside MayRefuse because a body packed here has to unpack: an `Error` is as
    // much a failure as a different envelope.
    if (Unpack(Pack(envelope, {.compress = true, .encrypt = true}, testKey), testKey) != envelope) std::abort();
    return 0;
}
