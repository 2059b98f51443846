// A frame of scrolling through 10,000 entries may cost at most 1.2 times one of scrolling through 100.

#include <benchmark/benchmark.h>

#include "platform/widgets/pointer/scroll_view.h"
#include "support/engine/frames.h"
#include "support/game/long_list.h"

namespace lantern {
namespace {

constexpr float itemLength = 100;
constexpr int itemsInView = 4;

/// An item in each frame, from end to end and back.
void ScrollAList(benchmark::State& state) {
    const SingletonScope scope;
    const TestWindows windows;
    AddLongList(windows);
    windows.Open("LongList");
    lua::State::Instance().Global<lua::Table>("LongList").Get<lua::Function>("Fill").Call(state.range());
    const auto view = windows.Find("LongList/view")->Require<ScrollView>();
    const int64_t steps = state.range() - itemsInView;
    int64_t frame = 0;
    for (auto _ : state) {
        view->MoveBy({0, frame++ / steps % 2 == 0 ? itemLength : -itemLength});
        StepFrames();
    }
    state.counters["items"] = windows.Find("LongList/view/grid")->ChildCount();
}
BENCHMARK(ScrollAList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace lantern
