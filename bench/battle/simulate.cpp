// A three-wave battle of six against six must take under 1 ms, and an entry must cost the same however long the battle.

#include <benchmark/benchmark.h>

#include "base/singleton.h"
#include "battle/play_out.h"
#include "support/battle/battle_maker.h"

namespace lantern {
namespace {

// Measures what it costs to play out whole battles and sets that beside the cost of building their
// record alone. Each benchmark prepares its setup before the timed loop, plays it or copies its
// record inside the loop, and counts the record's entries outside it, so neither the preparation
// nor the counting is timed. The entry count then turns the time of an iteration into a time per
// entry, which can be compared between battles of different lengths.
int64_t EntryCount(const PlayedBattle& played) {
    int64_t entries = 0;
    for (const auto& wave : played.turns) {
        for (const auto& step : wave->rounds) entries += step->attacks.Count();
    }
    return entries;
}

void Report(benchmark::State& state, int64_t entries) {
    state.counters["entries"] = static_cast<double>(entries);
    // The rate multiplies the entries by the iterations and divides by the time, and the inversion
    // makes that seconds per entry: 200 entries, 1,000 iterations and 0.1 s give 0.5 µs.
    state.counters["per_entry"] = {static_cast<double>(entries),
                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

// The seed is fixed, so each play of a setup starts from the same random sequence, and a count
// taken after the loop can stand for the timed plays.
PlayedBattle Play(const BattleSetup& setup) {
    Battle battle(setup, SyncRandom(42));
    return PlayOut(battle);
}

// Draws setups until one is won. There is no limit on the tries, so it returns only once the maker
// yields a winning setup.
BattleSetup WonBattle(BattleMaker& maker) {
    for (;;) {
        BattleSetup setup = maker.MakeBattle(fullRate);
        if (Play(setup).result == FightResult::WIN) return setup;
    }
}

void ThreeWaves(benchmark::State& state) {
    SingletonScope tables;
    BattleMaker maker(1);
    const BattleSetup setup = WonBattle(maker);
    for (auto _ : state) benchmark::DoNotOptimize(Play(setup));
    Report(state, EntryCount(Play(setup)));
}
BENCHMARK(ThreeWaves)->Unit(benchmark::kMicrosecond);

/// The baseline: only building the same record.
void CopyOfItsRecord(benchmark::State& state) {
    SingletonScope tables;
    BattleMaker maker(1);
    const PlayedBattle played = Play(WonBattle(maker));
    for (auto _ : state) {
        // Made anew in each iteration, so the growth of the vector and the freeing of the copied
        // entries are part of the time.
        std::vector<RecordRound> steps;
        for (const auto& wave : played.turns) {
            for (const auto& step : wave->rounds) {
                RecordRound& copy = steps.emplace_back();
                for (const auto& entry : step->attacks) {
                    copy.attacks.Add(std::make_shared<RecordAttack>(RecordAttack{
                        entry->position, entry->type, entry->defender.Clone(), entry->delta, entry->last}));
                }
            }
        }
        benchmark::DoNotOptimize(steps);
    }
    Report(state, EntryCount(played));
}
BENCHMARK(CopyOfItsRecord)->Unit(benchmark::kMicrosecond);

/// One wave of this many rounds, between combatants too tough to die.
void LongBattle(benchmark::State& state) {
    SingletonScope tables;
    BattleSetup setup = BattleMaker(1).MakeBattle(fullRate);
    setup.roundLimit = static_cast<int>(state.range());
    // Pointers to the two sides, so that the changes reach the setup itself and not copies of its
    // teams.
    for (TeamSetup* side : {&setup.attackers, &setup.defenders}) {
        for (auto& role : side->team) {
            role->SetValue(FightValue::HEALTH, 2'000'000'000);
            role->SetValue(FightValue::DAMAGE_REDUCE, 2 * fullRate);
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(Play(setup));
    Report(state, EntryCount(Play(setup)));
}
BENCHMARK(LongBattle)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern
