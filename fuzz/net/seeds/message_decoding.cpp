// Seeds for the message decoding target: every message type that can be encoded with every field filled but the
// command id and the result, by its two bytes as the target reads them, and then that body.
#include "net/encoding.h"
#include "seeds.h"
#include "support/net/catalogue.h"

int main(int argc, char** argv) {
    using namespace lantern;
    return fuzz::WriteSeeds(argc, argv, [] {
        fuzz::Seeds seeds;
        const auto types = MessageTypes();
        for (size_t index = 0; index < types.size(); ++index) {
            const auto message = NewMessage(types[index]->full_name());
            Fill(*message, 1);
            if (message->IsInitialized()) seeds.emplace(types[index]->name(), fuzz::Indexed(index, Encode(*message)));
        }
        return seeds;
    });
}
