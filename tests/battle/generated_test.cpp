/*
 * Plays 2000 generated battles twice each and checks that both runs agree and that hp stays within
 * its bounds. Each of 100 table sets serves 20 battles, and a battle's setup and seed go unchanged
 * into both runs, so any difference comes from state outside them. The results and entry types
 * seen are gathered over all battles and checked at the end, which shows that the generator
 * reaches enough of the rules.
 */
#include <set>

#include "base/singleton.h"
#include "battle/play_out.h"
#include "support/battle/battle_maker.h"

namespace lantern {
namespace {

// The pointers are borrowed from the played battle, which must outlive the returned list.
std::vector<const RecordAttack*> EntriesOf(const PlayedBattle& played) {
    std::vector<const RecordAttack*> entries;
    for (const auto& wave : played.turns) {
        for (const auto& step : wave->rounds) {
            for (const auto& entry : step->attacks) entries.push_back(entry.get());
        }
    }
    return entries;
}

bool KeepsHpWithinBounds(const RecordTurn& wave) {
    std::map<int, int64_t> fullHP;
    for (const auto& side : {wave.attacker, wave.defender}) {
        // Collected anew for each wave, as a position can hold another role in the next one.
        for (const auto& role : side) fullHP.emplace(role->position, role->fullHP);
    }
    return std::ranges::all_of(wave.rounds, [&](const auto& step) {
        return std::ranges::all_of(step->attacks, [&](const auto& entry) {
            const bool aboutHp = entry->type == RecordType::HP_CHANGE || entry->type == RecordType::HP_CRICHANGE;
            // An entry for a position outside the wave makes at() throw, which fails the test too.
            return !aboutHp || (entry->last >= 0 && entry->last <= fullHP.at(entry->position));
        });
    });
}

TEST(GeneratedBattles, EndKeepHpWithinBoundsAndRepeatExactly) {
    std::set<FightResult> results;
    std::set<RecordType> entryTypes;
    for (unsigned tables = 0; tables < 100; ++tables) {
        SingletonScope freshTables;
        BattleMaker maker(tables);
        for (int seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(fmt::format("tables {}, battle {}", tables, seed));
            // Battles 0 and 10 of each table set get the full rate, the other 18 get 2500.
            const BattleSetup setup = maker.MakeBattle(seed % 10 == 0 ? fullRate : 2500);
            Battle first(setup, SyncRandom(seed));
            Battle second(setup, SyncRandom(seed));
            const PlayedBattle played = PlayOut(first);
            const PlayedBattle repeated = PlayOut(second);

            const auto entries = EntriesOf(played);
            // Compares the entries by value; the pointers themselves differ between the two runs.
            ASSERT_TRUE(std::ranges::equal(entries, EntriesOf(repeated), [](auto* a, auto* b) { return *a == *b; }));
            ASSERT_EQ(first.SkillUses(), second.SkillUses());
            ASSERT_EQ(first.DamDic().Values(), second.DamDic().Values());
            for (const auto& wave : played.turns) ASSERT_TRUE(KeepsHpWithinBounds(*wave));
            results.insert(played.result);
            for (const auto* entry : entries) entryTypes.insert(entry->type);
        }
    }
    // Demands both results and no third one, in the order of the enum.
    EXPECT_THAT(results, testing::ElementsAre(FightResult::WIN, FightResult::FAIL));
    EXPECT_EQ(entryTypes.size(), 9u) << "all but CHANGEROLE";
}

}  // namespace
}  // namespace lantern
