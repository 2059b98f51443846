// Idle objects must cost a frame nothing: with 10,000 of them it may take 1.5 times as long as with none.

#include <benchmark/benchmark.h>

#include "platform/engine/scene/register_component.h"
#include "platform/engine/scene/world.h"

namespace lantern {
namespace {

struct Idle : Component {};
BOOST_DESCRIBE_STRUCT(Idle, (Component), ())
REGISTER_COMPONENT(Idle);

struct Drifter : Component {
    void OnFrame() override { Object().SetLocalPosition(Object().LocalPosition() + axisUp * Time::Delta()); }
};
BOOST_DESCRIBE_STRUCT(Drifter, (Component), ())
REGISTER_COMPONENT(Drifter);

void FrameOf100Behaviours(benchmark::State& state) {
    const SingletonScope scope;
    const auto root = SceneObject::Create("root");
    for (int i = 0; i < 100; ++i) SceneObject::Create("drifter", root)->Add<Drifter>();
    for (int i = 0; i < state.range(); ++i) SceneObject::Create("idle", root)->Add<Idle>();
    World::Instance().Step();
    for (auto _ : state) World::Instance().Step();
}
BENCHMARK(FrameOf100Behaviours)->ArgName("idle")->Arg(0)->Arg(10000);

}  // namespace
}  // namespace lantern
