// A frame of the city with 50 other players, half of them with pets, must take less than 3 ms before rasterising.

#include <benchmark/benchmark.h>

#include "city/city.h"
#include "model/scene_player.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/draw_list.h"
#include "support/engine/frames.h"
#include "support/game/city.h"
#include "support/game/world.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

// Times frames of a populated city, each one a step followed by the draw lists of every camera.
// The tables, the player's world, the windows and a connected server are set up before the city is
// created, and the other players are added to the session before the city is told to show them.
void CityFrame(benchmark::State& state) {
    const SingletonScope scope;
    world::PutTables();
    world::Enter();
    const TestWindows windows;
    LoopbackPeer server;
    server.ConnectClient();
    town::AddContent(windows);
    for (const char* window : {"LoadingUI", "MainBtnUI"}) windows.AddRecorder(window);
    town::Enter();
    City::Instance().CreateCityObj();
    for (int i = 0; i < state.range(); ++i) {
        // Odd players ride the fox and even ones get 0, so 50 players bring 25 pets.
        Session()->ScenePlayeractives.Add(Hold(ScenePlayerInfo{
            .pid = 100 + i, .name = fmt::format("旅人{}", i), .role = town::knight, .ride = i % 2 * town::fox}));
    }
    City::Instance().ShowOtherPlayers();
    // Lets ten seconds pass before timing, so that the work of the arrival is not counted.
    StepSeconds(10);

    for (auto _ : state) {
        StepFrames();
        for (const auto& camera : Camera::All()) benchmark::DoNotOptimize(DrawList::For(*camera));
    }
}
BENCHMARK(CityFrame)->ArgName("others")->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern
