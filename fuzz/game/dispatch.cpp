// Whatever body reaches a handler, it at worst throws an `Error`. The first two bytes choose the handler.
#include <cstdint>
#include <cstdlib>

#include "apart.h"
#include "handlers/message_receive.h"
#include "platform/engine/audio/mixer.h"
#include "support/game/windows.h"
#include "support/game/world.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

/// Built once, in the server; each input runs in a copy of it.
struct World {
    World() {
        world::PutTables();
        world::Enter();
        MessageReceive::setEvent();
        GUIManager::Instance();  // which most handlers reach, and which costs most to make
        // The sound device's thread would go on changing the world (which sounds still play) while the servers are
        // forked from it, so it is closed; an input that plays a sound opens it again, in its own child.
        delete Mixer::Existing();
    }

    /// `input` has two bytes or more.
    void Dispatch(fuzz::Apart::Input input) const {
        const OnMsg& row = handlers[(input[0] << 8 | input[1]) % handlers.size()];
        try {
            MessageDispatcher::Instance().Dispatch(row.cmd, std::string(input.begin() + 2, input.end()));
        } catch (const Error&) {
        }
    }

    const LogCapture quiet;
    const SingletonScope scope;
    const TestWindows windows;
    const std::vector<OnMsg> handlers = MessageReceive::Handlers();
};

const fuzz::Apart* apart = nullptr;

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Like the tests, it needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    static const lantern::fuzz::Apart apart([] {
        static const lantern::World world;
        return [](lantern::fuzz::Apart::Input input) { world.Dispatch(input); };
    });
    lantern::apart = &apart;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 2) lantern::apart->Run({data, size});
    return 0;
}
