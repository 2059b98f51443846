// A frame of a battle of twelve must take under 3 ms before rasterising, and fifty battles must leave objects,
// materials and memory flat.

#include <benchmark/benchmark.h>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/renderer.h"
#include "support/base/memory.h"
#include "support/engine/frames.h"
#include "support/game/sample_battle.h"

namespace lantern {
namespace {

// Runs sample battles with all the work of a frame up to the draw lists, without handing them to a
// graphics card. One benchmark times single frames of a running battle; the other fights whole
// battles one after another and compares footprints taken before and after. Both enter the battle
// through the same sample, and the second must leave it before the next fight begins.
constexpr int dungeonOfSix = 103;

/// All of a frame but the graphics card's part.
void StepAndListDraws() {
    StepFrames();
    for (const auto& camera : Camera::All()) benchmark::DoNotOptimize(DrawList::For(*camera));
}

void FrameOfTwelveActors(benchmark::State& state) {
    const SingletonScope scope;
    const SampleBattle battle(dungeonOfSix);
    battle.Enter(1);
    // Waits until the opening animation plays, so that the timed frames do not include the entry.
    battle.StepUntil([&] { return !battle.renderer.showAnim.IsOver(); });
    for (auto _ : state) StepAndListDraws();
    state.counters["actors"] = battle.renderer.actors.All().Count();
}
// As many frames as make 20 seconds at the normal frame rate.
BENCHMARK(FrameOfTwelveActors)->Iterations(20L * Time::framesPerSecond)->Unit(benchmark::kMillisecond);

struct Footprint {
    double objects = World::Instance().ObjectCount();
    double residentKiB = ResidentKiB();
};

void FiftyBattles(benchmark::State& state) {
    constexpr int warmUpBattles = 3;
    constexpr float speed = 10;
    const SingletonScope scope;
    const SampleBattle battle(dungeonOfSix);
    std::vector<std::weak_ptr<Material>> materials;
    // One whole battle. The materials are noted before `Leave`, while the renderers can still be
    // found, and only weakly, so that the list itself keeps none alive.
    const auto fight = [&] {
        battle.Enter(1);
        Time::SetScale(speed);
        while (!battle.renderer.HasEnded()) StepAndListDraws();
        for (const auto& renderer :
             battle.renderer.roots.RoleManager->GetAllInChildren<Renderer>(Search::WithInactive)) {
            materials.emplace_back(renderer->OwnMaterial());
        }
        battle.Leave();
        battle.windows.TakeCalls();
    };
    for (int i = 0; i < warmUpBattles; ++i) fight();

    const Footprint before;
    for (auto _ : state) {
        fight();
        // Drops the materials that are gone, so that what remains at the end is the number still
        // held, including any from the warm-up.
        std::erase_if(materials, [](const auto& material) { return material.expired(); });
    }
    const Footprint after;
    state.counters["moreObjects"] = after.objects - before.objects;
    state.counters["keptMaterials"] = static_cast<double>(materials.size());
    state.counters["moreResidentKiB"] = after.residentKiB - before.residentKiB;
}
BENCHMARK(FiftyBattles)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern
