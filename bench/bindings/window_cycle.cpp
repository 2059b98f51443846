// Opening and closing a window 1,000 times must leave objects, Lua memory and resident memory flat.

#include <benchmark/benchmark.h>

#include "platform/engine/render/display.h"
#include "support/base/memory.h"
#include "support/engine/frames.h"
#include "support/game/windows.h"

namespace lantern {
namespace {

// Opens and closes one scripted window over and over and reports how far the counts of objects and
// the memory have moved. The window is registered once, and cycles that are not timed come first,
// so that what is allocated only on early use is already in the first measurement. The same cycle
// then runs in the timed loop between two footprints, and their differences become the counters.
constexpr int warmUpCycles = 200;
constexpr int buttonCount = 30;

// The member initialisers take the measurements, so where a Footprint is declared decides when it
// measures.
struct Footprint {
    double objects = World::Instance().ObjectCount();
    double luaKiB = lua::State::Instance().Eval<double>("collectgarbage('count')");
    double residentKiB = ResidentKiB();
};

void AddBusyWindow(const TestWindows& windows) {
    std::string nodes = R"({"name": "title", "kind": "GUI_STATIC"}, {"name": "bar", "kind": "GUI_PLAN"})";
    // With 30 rows of a panel and a button each, plus the title and the bar, the window has 62
    // nodes below its root.
    for (int i = 0; i < buttonCount; ++i) {
        nodes += R"(, {"name": "row", "kind": "GUI_PANEL", "script": "Busy",
                       "children": [{"name": "button", "kind": "GUI_BUTTON", "CALL": "OnButton"}]})";
    }
    // The script gives the window a callback that captures the window itself, so closing it also
    // tests a reference that runs in a circle between Lua and the window.
    windows.AddWindow("Busy", R"({"background": true, "record": "RECORD_MAIN", "children": [)" + nodes + R"(],
        "script": {"class": "Busy", "binds": {"title": {"UILABEL": "title"}, "bar": {"GUIPLAN": "bar"}}}})",
                      R"lua(
        Busy = {}
        function Busy:OnOpen()
            self.title.text = "Busy"
            self.bar:ChangePlan(0.5)
            local window = GUIManager.Instance:FindWindow("Busy")
            window:SetluaCallback(function() self.window = window end)
        end
        function Busy:OnButton() end)lua");
}

void OpenAndCloseAWindow(benchmark::State& state) {
    const SingletonScope scope;
    const TestWindows windows;
    AddBusyWindow(windows);
    Display::Instance().Open({.headless = true});  // drawing is what forgets the panels that are gone
    const auto cycle = [&] {
        windows.Open("Busy");
        if (!GUIManager::Instance().CloseWindow("Busy")) state.SkipWithError("the window did not open");
        StepFrames();
    };
    for (int i = 0; i < warmUpCycles; ++i) cycle();

    const Footprint before;
    for (auto _ : state) cycle();
    const Footprint after;
    // Totals over all timed cycles, not averages: one object left behind by each of the 1,000
    // cycles would show as 1,000.
    state.counters["moreObjects"] = after.objects - before.objects;
    state.counters["moreLuaKiB"] = after.luaKiB - before.luaKiB;
    state.counters["moreResidentKiB"] = after.residentKiB - before.residentKiB;
}
BENCHMARK(OpenAndCloseAWindow)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern
