// Writes seeds for the dispatch target into the folder that it is given: for each handler, its two bytes as the target
// reads them, and then its message with every field filled, as every_handler_test fills them.
#include <fmt/format.h>

#include "base/error.h"
#include "handlers/message_receive.h"
#include "net/encoding.h"
#include "platform/device/files.h"
#include "support/net/catalogue.h"

int main(int argc, char** argv) try {
    using namespace lantern;
    if (argc != 2) throw Error("usage: dispatch_seeds FOLDER");
    const std::vector<OnMsg> handlers = MessageReceive::Handlers();
    for (size_t index = 0; index < handlers.size(); ++index) {
        const auto message = NewMessage(MessageTypeOf(handlers[index].cmd)->full_name());
        Fill(*message, 1);
        const std::string seed =
            std::string{static_cast<char>(index >> 8), static_cast<char>(index)} + Encode(*message);
        WriteFileAtomically(std::filesystem::path(argv[1]) / handlers[index].name, seed);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "dispatch_seeds: {}\n", error.what());
    return 1;
}
