// From its start to the sample's log-in screen, the client must take under 1 s of processor time. That counts every
// thread, so without a graphics card it includes the rasterising.

#include <thread>

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "core/start_up.h"
#include "net/messages/login.pb.h"
#include "net/tcp_connect.h"
#include "platform/engine/render/display.h"
#include "platform/engine/scene/world.h"
#include "support/base/temp_folder.h"
#include "support/game/sample_package.h"
#include "support/net/loopback_peer.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

/// Answers the version request and waits for the log-in window. It goes at the client's own pace, or it would spend
/// frames on waiting for its loaders.
void RunToLogIn(LoopbackPeer& server) {
    const auto runUntil = [](const std::function<bool()>& done) {
        constexpr int mostFrames = 60 * Time::framesPerSecond;
        while (!done()) {
            if (Time::FrameCount() > mostFrames) throw Error("the start has stalled");
            World::Instance().Step();
            std::this_thread::sleep_for(std::chrono::duration<float>(Time::frameTime));
        }
    };
    runUntil([] { return TcpConnect::Instance().CurNetState == NetState::WORKING; });
    server.Accept();
    server.Expect<protobuf::PBVersionRequest>();
    server.Deliver(protobuf::PBVersionResponse());
    runUntil([] { return IsOpen("LoginBtnUI"); });
}

std::string AddressOf(const LoopbackPeer& server) {
    return fmt::format("{}:{}", server.Address(), server.Port());
}

void StartToLogIn(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder data;
        LoopbackPeer server;
        Application client(
            {.content = SamplePackage(), .data = data.Path(), .login = AddressOf(server), .headless = true});
        client.Start();
        RunToLogIn(server);
        state.counters["frames"] = static_cast<double>(Time::FrameCount());
        state.counters["drawn"] = Display::Instance().DrawnFrames();
    }
}
// Once, and first: only a process's first start is cold.
BENCHMARK(StartToLogIn)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void StartToLogInWithoutDrawing(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder data;
        const SingletonScope singletons;
        LoopbackPeer server;
        Installation installation{.content = SamplePackage(), .data = data.Path()};
        installation.settings.LoginUrl = AddressOf(server);
        StartClient(installation);
        RunToLogIn(server);
        World::Instance().Clear();
    }
}
BENCHMARK(StartToLogInWithoutDrawing)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern
