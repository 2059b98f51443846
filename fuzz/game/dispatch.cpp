// Whatever body reaches a handler, it at worst throws an `Error`. The first two bytes choose the handler.
#include <cstdint>
#include <cstdlib>

#include "apart.h"
#include "handlers/message_receive.h"
#include "support/game/windows.h"
#include "support/game/world.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

/// Built once a process; each input runs in a copy of it.
struct World {
    World() {
        world::PutTables();
        world::Enter();
        MessageReceive::setEvent();
        GUIManager::Instance();  // which most handlers reach, and which costs most to make
    }

    const LogCapture quiet;
    const SingletonScope scope;
    const TestWindows windows;
    const std::vector<OnMsg> handlers = MessageReceive::Handlers();
};

const World* built = nullptr;

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Like the tests, it needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    static const lantern::World world;
    lantern::built = &world;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lantern;
    if (size < 2) return 0;
    const OnMsg& row = built->handlers[(data[0] << 8 | data[1]) % built->handlers.size()];
    fuzz::RunApart([&] {
        try {
            MessageDispatcher::Instance().Dispatch(row.cmd, std::string(data + 2, data + size));
        } catch (const Error&) {
        }
    });
    return 0;
}
