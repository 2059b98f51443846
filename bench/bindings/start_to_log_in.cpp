// From its start to the sample's log-in screen, the client must take under 1 s of processor time. That counts every
// thread, so without a graphics card it includes the rasterising.

#include <thread>

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "net/messages/login.pb.h"
#include "net/tcp_connect.h"
#include "platform/engine/scene/time.h"
#include "support/base/temp_folder.h"
#include "support/game/sample_package.h"
#include "support/net/loopback_peer.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

/// At the client's own pace, or it would spend frames on waiting for its loaders.
void RunUntil(Application& client, const std::function<bool()>& done) {
    constexpr int mostFrames = 60 * Time::framesPerSecond;
    while (!done()) {
        if (!client.Frame(Time::frameTime) || Time::FrameCount() > mostFrames) throw Error("the start has stalled");
        std::this_thread::sleep_for(std::chrono::duration<float>(Time::frameTime));
    }
}

void StartToLogIn(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder data;
        LoopbackPeer server;
        Application client({.content = SamplePackage(),
                            .data = data / "data",
                            .login = fmt::format("{}:{}", server.Address(), server.Port()),
                            .headless = true});
        client.Start();
        RunUntil(client, [] { return TcpConnect::Instance().CurNetState == NetState::WORKING; });
        server.Accept();
        server.Expect<protobuf::PBVersionRequest>();
        server.Deliver(protobuf::PBVersionResponse());
        RunUntil(client, [] { return IsOpen("LoginBtnUI"); });
        state.counters["frames"] = static_cast<double>(Time::FrameCount());
    }
}
// Once: only a process's first start is cold.
BENCHMARK(StartToLogIn)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern
