// 500 sprites of one atlas and 100 labels in one panel take at most 4 draw calls, and an unchanged panel rebuilds
// nothing. The baseline is a frame in which one label changes.

#include <benchmark/benchmark.h>

#include "platform/engine/render/display.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

constexpr int mostDrawCalls = 4;

/// 100 cards whose depths rise from card to card, which is the hard case for sharing draw calls.
Ref<Label> AddCards(const Stage& stage) {
    Ref<Label> label;
    int depth = 0;
    for (int card = 0; card < 100; ++card) {
        const Vec2 place(card % 10 * 100 - 450, card / 10 * 60 - 270);
        for (int layer = 0; layer < 5; ++layer) stage.AddBox(place, {90 - layer, 50 - layer})->depth = depth++;
        label = stage.AddLabel(fmt::format("英雄 {}", card), place);
        label->depth = depth++;
    }
    return label;
}

void FrameOf600Widgets(benchmark::State& state) {
    const SingletonScope scope;
    const Stage stage(1136, 640);
    const Ref<Label> label = AddCards(stage);
    const bool changing = state.range() != 0;
    StepFrames();
    for (auto _ : state) {
        if (changing) label->text = std::to_string(Time::FrameCount() % 1000);
        StepFrames();
    }
    const int rebuilds = stage.panel->RebuildCount() - 1;

    Display::Instance().Open({.headless = true});
    StepFrames();
    state.counters["drawCalls"] = Display::Instance().DrawCalls();
    state.counters["rebuilds"] = rebuilds;
    if (Display::Instance().DrawCalls() > mostDrawCalls) state.SkipWithError("too many draw calls");
    if (!changing && rebuilds > 0) state.SkipWithError("an unchanged panel was rebuilt");
}
BENCHMARK(FrameOf600Widgets)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern
