// Seeds for the dispatch target: for each handler, its two bytes as the target reads them, and then its message with
// every field filled, as every_handler_test fills them.
#include "handlers/message_receive.h"
#include "net/encoding.h"
#include "seeds.h"
#include "support/net/catalogue.h"

int main(int argc, char** argv) {
    using namespace lantern;
    return fuzz::WriteSeeds(argc, argv, [] {
        fuzz::Seeds seeds;
        const std::vector<OnMsg> handlers = MessageReceive::Handlers();
        for (size_t index = 0; index < handlers.size(); ++index) {
            const auto message = NewMessage(MessageTypeOf(handlers[index].cmd)->full_name());
            Fill(*message, 1);
            seeds.emplace(handlers[index].name, fuzz::Indexed(index, Encode(*message)));
        }
        return seeds;
    });
}
