// Whatever body reaches a handler, it at worst throws an `Error`. The first two bytes choose the handler.
#include <cstdint>
#include <cstdlib>

#include "handlers/message_receive.h"
#include "support/game/windows.h"
#include "support/game/world.h"

// Like the tests, it needs no sound card; searching for one costs time in each new world.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lantern;
    static const std::vector<OnMsg> handlers = MessageReceive::Handlers();
    if (size < 2) return 0;
    const OnMsg& row = handlers[(data[0] << 8 | data[1]) % handlers.size()];

    const LogCapture quiet;
    const SingletonScope scope;
    const TestWindows windows;
    world::PutTables();
    world::Enter();
    MessageReceive::setEvent();
    try {
        MessageDispatcher::Instance().Dispatch(row.cmd, std::string(data + 2, data + size));
    } catch (const Error&) {
    }
    return 0;
}
