/*
 * Checks the script queries about spells, hero skills, special skills, the decomposition of hero
 * chips and rebirth. The tests put config rows, adjust the session's heroes and compare the
 * answers of `Database` with hand-computed values. The chip queries build on each other:
 * `GetHeroDecompose` sets up the candidates, `GetNowDecompose` or `SetNowDecompose` selects among
 * them, and `GetHeroDecCount` totals what the selection yields.
 */
#include "config/rows/hero.h"
#include "config/rows/spell.h"
#include "data/tables.h"
#include "model/hero_info.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

using SkillQueries = QueryTest;

TEST_F(SkillQueries, FindTheRowOfASpellAtItsOwnedLevel) {
    // Both rows describe spell 2, at levels 1 and 2, so a query must use the level to choose
    // between row 4 and row 5.
    PutRows<ConfigSpell>({{.id = 4, .spellId = 2, .level = 1, .type = 1, .grade = 2},
                          {.id = 5, .spellId = 2, .level = 2, .type = 1, .grade = 2}});
    ExpectValues({{"Database.GetFazhenId(1, 1)", "0"}});  // the table is not registered
    for (const auto& table : LoadingTables()) Database::AddTable(*table);
    // With one argument `FindspellsFaZhenid` uses the owned level and finds row 4 for spell 2.
    // With level 2 it finds row 5, and level 3, which has no row, gives 0.
    ExpectValues({{"{Database.GetFazhenId(1, 1), Database.GetFazhenId(1, 2), Database.GetFazhenId(1, 3)}", "{2, 4, 0}"},
                  {"{Database.FindspellsFaZhenid(1), Database.FindspellsFaZhenid(2)}", "{2, 4}"},
                  {"{Database.FindspellsFaZhenid(2, 2), Database.FindspellsFaZhenid(2, 3)}", "{5, 0}"},
                  {"{Database.GetSpellinfo(3).id, Database.GetSpellinfo(4)}", "{1}"},
                  {"Database.GetConfigSpell(99).id", "5"},
                  {"Database.GetNextSpellPlayerlevel(2)", "-1"},
                  {"Database.Getzhenfascore()", "20"}});  // the owned level's score alone, not the levels below
    ExpectScriptErrors({{"Database.GetFazhenId(2, 1)", "no group 2"}, {"Database.GetzhanfaUPid(9)", "the spell 9"}});

    session->SpellListInfo = {};
    ExpectValues({{"Database.Getzhenfascore()", "0"}});
}

TEST_F(SkillQueries, CountLevelsFromOneAndSumUnlockedSpecialSkills) {
    // Bits 0, 2 and 6 are set, and the skill level expected below is their number, 3, not the
    // value of the mask.
    bag->allJewelinfodic.At(11)->isSuccess = 0b1000101;
    // `Database.GetSkill` counts levels from 1 and `DataManager.GetSkill` from 0, so the same
    // arguments give 101 and 102. A level past the end is nil.
    ExpectValues(
        {{"{Database.GetSkill(1, 1).id, DataManager.GetSkill(1, 1).id, Database.GetSkill(1, 3)}", "{101, 102}"},
         {"Database.GetexclusiveSkillAttr(9, 0, 0)", "nil"},
         {"{Database.GetHeroUPLevelNeedExp(100, 20016), Database.GetHeroUPLevelNeedExp(9, 20102)}", "{10000, 700}"},
         {"Database.GetJewelskilllevel(11)", "3"},
         {"{Database.GetJewelUpstarinfo(1, 1).id, Database.GetJewelUpstarinfo(1, 2)}", "{2}"}});
    // Level 0 lies below the first one and raises an error, unlike a level past the end.
    ExpectScriptErrors(
        {{"Database.GetSkill(1, 0)", "GetSkill"}, {"Database.Checkhavehero(1)", "not in the dictionary"}});
}

/// The mage has special skills that raise the coins of a decomposition.
class SpecialSkillQueries : public ScriptTest {
protected:
    // The rows go in before the session is entered, and the chips follow because they live in the
    // bag of that session.
    SpecialSkillQueries() {
        world::PutTables();
        // Row 4 has no condition. Row 5 asks for an awakening of 3, and row 6 has a condition that
        // is not met in these tests, so its 9000 and spell 8 must not show up in a sum.
        PutRows<ConfigHeroSkill>(
            {{.id = 4, .group = 2, .addRange = 10, .spParam1 = 1000, .attr = {{0, 9}, {4, 1}}},
             {.id = 5,
              .group = 2,
              .condType = 1,
              .condParam = 3,
              .spParam1 = 1500,
              .spellId = 7,
              .spellLevel = 2,
              .attr = {{3, 5}, {5, 2}}},
             {.id = 6, .group = 2, .condType = 3, .spParam1 = 9000, .spellId = 8, .spellLevel = 9}});
        // Works on a copy of the row and puts it back, so the mage keeps its other values and
        // gains just the link to group 2.
        auto mage = *ConfigHero::Get(world::mage);
        mage.specialId = 2;
        PutRow(mage);
        for (int hero : {world::knight, world::mage, world::archer}) {
            // A chip's id is its hero's id plus 1000, so hero 20101 has chip 21101.
            PutRow(ConfigHeroChip{.id = hero + 1000, .heroId = hero, .heroCoin = 3, .heroExp = 2});
        }
        world::Enter();
        lua::BindAll(state);
        Session()->bagInfo->SetHeroChipInfo(world::knight, 1);
        Session()->bagInfo->SetHeroChipInfo(world::mage, 1);
    }

    static HeroInfo& Hero(int id) { return *Session()->bagInfo->GetHeroInfo(id); }
};

TEST_F(SpecialSkillQueries, SumUnderTheFirstKeys) {
    // Turns the entries into plain pairs so that they can be compared as one value.
    state.Run(R"(function sums(awake)
        local t = {}
        for i, entry in ipairs(Database.GetexclusiveSkillAttr(2, awake, 0)) do t[i] = {entry.key, entry.value} end
        return t
    end)");
    // The entries are the spell with its level, two attribute sums and the range. At 3 the third
    // sum is 1 + 2 = 3 under key 4, the key met first, although row 5 stores its 2 under key 5.
    // The second entry skips the 9 of row 4, whose key is 0.
    ExpectValues({{"sums(2)", "{{0, 0}, {0, 0}, {4, 1}, {0, 10}}"}, {"sums(3)", "{{7, 2}, {3, 5}, {4, 3}, {0, 10}}"}});
}

TEST_F(SpecialSkillQueries, SelectChipsByFilterAndByHand) {
    ExpectValues({{"Database.GetheroDecompose()", "nil"}});
    // There is no selection to change until `GetHeroDecompose` has run.
    ExpectScriptErrors({{"Database.SetNowDecompose(20101)", "absent"}});
    Hero(world::knight).attrs[2] = 10;
    // `SetDecomposeBool` answers in the order of `GetHeroDecompose`: false belongs to 20103, whose
    // chip is not among the two selected.
    ExpectValues({{"Database.GetHeroDecompose()", "{20103, 20101, 20102}"},
                  {"Database.GetNowDecompose({4, 5})", "{21101, 21102}"},
                  {"Database.SetDecomposeBool()", "{false, true, true}"},
                  {"Database.GetNowDecompose({3, 3})", "{21102}"},
                  {"Database.GetNowDecompose({})", "{}"},
                  {"Database.GetNowDecompose({5})", "{21102}"}});
    // Choosing by hand toggles: 20102 was selected and drops out, 20103 was not and comes in.
    state.Run("Database.SetNowDecompose(20102) Database.SetNowDecompose(20103)");
    ExpectValues({{"Database.GetheroDecompose()", "{21103}"}});
}

TEST_F(SpecialSkillQueries, RaiseTheCoinsOfEachHerosChips) {
    state.Run("Database.GetHeroDecompose() Database.GetNowDecompose({3, 5})");
    // An awakening of 3 adds row 5, so the raise is 1000 + 1500 = 2500, a quarter. The 10, 1 and 1
    // chips at 3 coins become 37 + 3 + 3 = 43, while the experience stays 12 * 2 = 24.
    Hero(world::mage).attrs[3] = 3;
    ExpectValues({{"Database.GetHeroDecCount()", "{24, 43}"}});  // 37.5, 3.75 and 3.75, each cut
    // A mage that the player does not own raises nothing, which leaves 30 + 3 + 3 = 36.
    Hero(world::mage).haveThisHero = false;
    ExpectValues({{"Database.GetHeroDecCount()", "{24, 36}"}});
}

TEST_F(SkillQueries, OfferRaisedHeroesOutsideTheTeamForRebirth) {
    ExpectValues({{"each(Database.GetRebornHeroInfoTable(), 'hid')", "{20102}"}});
    // With the team empty the knight becomes available, and the mage drops out once its first
    // attribute is back at 1.
    session->teamListInfo[0]->list.Clear();
    bag->GetHeroInfo(world::mage)->attrs[0] = 1;
    ExpectValues({{"each(Database.GetRebornHeroInfoTable(), 'hid')", "{20101}"}});
}

}  // namespace
}  // namespace lantern
