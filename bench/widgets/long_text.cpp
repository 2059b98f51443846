// A label costs a small constant for each of its characters: one of 100,000 characters holds at most 50 MB, and one
// of 1,000,000 (more than 1 MB) is shown and scrolled at the same cost a character. The baseline is a label of 1,000
// characters. The timed loop is a frame of scrolling the label through the clipping panel of a chat window, wrapped at
// its width or shrunk to fit it.

#include <benchmark/benchmark.h>

#include "base/utf8.h"
#include "platform/engine/render/display.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "support/base/memory.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

constexpr double mostMiBFor100k = 50;
constexpr int width = 400;
constexpr int height = 300;
constexpr float scrollStep = 90;

/// A line of chat, as often as it takes.
std::string TextOf(int64_t characters) {
    const std::u32string phrase = U"英雄们在黎明出征, the heroes march at dawn! ";
    std::u32string text;
    text.reserve(characters);
    while (std::ssize(text) < characters) text += phrase.substr(0, characters - text.size());
    return EncodeUtf8(text);
}

struct Footprint {
    double heapKiB = HeapKiB();
    double residentKiB = ResidentKiB();
};

/// Wraps the text at the view's width, or with `shrinks` fits it to the view's size.
void Show(benchmark::State& state, bool shrinks) {
    const SingletonScope scope;
    const Stage stage(width, height);
    stage.panel->clipping = Clipping::Soft;
    stage.panel->clipRegion = {0, 0, width, height};
    const auto view = stage.panel->Object().Add<ScrollView>();
    view->movement = ScrollMovement::Vertical;
    Display::Instance().Open({.width = width, .height = height, .headless = true});
    stage.AddLabel("warm", {});  // the font, the shaders and the glyph sheet
    StepFrames();

    std::string text = TextOf(state.range());
    const auto bytes = static_cast<double>(text.size());
    ForgetPeakResident();
    const Footprint before;
    const Ref<Label> label = stage.AddLabel(std::move(text), {-width / 2 + 10, height / 2 - 10});
    label->pivot = Pivot::TopLeft;
    label->overflowWidth = width - 20;
    if (shrinks) {
        label->overflow = Overflow::ShrinkContent;
        label->SetSize(width - 20, height - 20);
    }
    StepFrames();
    const Footprint after;
    const double heapMiB = (after.heapKiB - before.heapKiB) / 1024;
    const double peakMiB = (PeakResidentKiB() - before.residentKiB) / 1024;

    float scrolled = 0;
    for (auto _ : state) {
        const float step = scrolled + scrollStep > static_cast<float>(label->Height()) ? -scrolled : scrollStep;
        view->MoveBy({0, step});
        scrolled += step;
        StepFrames();
    }
    const auto characters = static_cast<double>(state.range());
    state.counters["characters"] = characters;
    state.counters["bytes"] = bytes;
    state.counters["heapMiB"] = heapMiB;
    state.counters["peakMiB"] = peakMiB;
    state.counters["bytesEach"] = (after.heapKiB - before.heapKiB) * 1024 / characters;
    state.counters["rebuilds"] = stage.panel->RebuildCount();
    if (state.range() == 100'000 && std::max(heapMiB, peakMiB) > mostMiBFor100k) {
        state.SkipWithError(
            fmt::format("100,000 characters hold {:.0f} MiB, at their peak {:.0f} MiB", heapMiB, peakMiB).c_str());
    }
}

void Lengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("characters")->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(Show, wrapped, false)->Apply(Lengths);
// Every glyph of a text shrunk to fit is on the screen.
BENCHMARK_CAPTURE(Show, shrunk, true)->Apply(Lengths);

}  // namespace
}  // namespace lantern
