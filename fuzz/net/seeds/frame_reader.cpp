// Seeds for the frame reader target: streams of real frames, of every message that has a command id with every field
// filled, a few a stream, cut into pieces from one byte to the most the target cuts.
#include "net/encoding.h"
#include "net/envelope.h"
#include "net/frame.h"
#include "seeds.h"
#include "support/net/catalogue.h"

namespace {

constexpr size_t framesAStream = 8;
constexpr size_t pieceSizes[] = {1, 3, 16, 100, 256};

}  // namespace

int main(int argc, char** argv) {
    using namespace lantern;
    return fuzz::WriteSeeds(argc, argv, [] {
        std::vector<std::string> frames;
        for (const auto* type : MessageTypes()) {
            const auto message = NewMessage(type->full_name());
            const auto* cmd = type->FindFieldByName("cmd");
            if (!cmd || !cmd->enum_type()) continue;
            Fill(*message, 1);
            frames.push_back(Frame(Pack(ToEnvelope(*message))));
        }
        fuzz::Seeds seeds;
        for (size_t first = 0; first < frames.size(); first += framesAStream) {
            const size_t number = first / framesAStream;
            std::string seed(1, static_cast<char>(pieceSizes[number % std::size(pieceSizes)] - 1));
            for (size_t at = first; at < std::min(first + framesAStream, frames.size()); ++at) seed += frames[at];
            seeds.emplace(fmt::format("stream{}", number), seed);
        }
        return seeds;
    });
}
