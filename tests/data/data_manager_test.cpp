/*
 * Fills config tables with a few rows and checks the lookups built over them: which row is found,
 * in what order lists come, and whether a miss gives null, zero, a placeholder text or an error.
 * Lookups go through indexes that are built at the first request and then keep their rows, so the
 * rows normally have to be put in before the first call. Ids are often out of order on purpose, to
 * tell table order from sorted order.
 */
#include "data/data_manager.h"

#include <gmock/gmock.h>

#include "config/rows/attribute.h"
#include "config/rows/dungeon.h"
#include "config/rows/item.h"
#include "config/rows/player.h"
#include "core/change_game.h"
#include "support/base/errors.h"
#include "support/config/tables.h"

namespace lantern::DataManager {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Ptr>
std::vector<int> Ids(const std::optional<List<Ptr>>& rows) {
    std::vector<int> ids;
    // value() throws when there is no list, so a missing group fails the test and is not taken for
    // an empty one.
    for (const Ptr& row : rows.value()) ids.push_back(row->id);
    return ids;
}

TEST(DataManager, PositionsGoByThePlaceInTheSortedList) {
    PutRows<ConfigPetStar>(
        {{.id = 7, .group = 1, .level = 1}, {.id = 5, .group = 1, .level = 2}, {.id = 9, .group = 1, .level = 3}});

    EXPECT_THAT(Ids(GetPetStar(1)), ElementsAre(5, 7, 9));
    // The second argument is a place counted from one, not a level: place 1 is row 5, whose level
    // is 2. Past the end gives null and place 0 is an error, but a group that does not exist gives
    // null even for 0.
    EXPECT_EQ(GetPetStar(1, 1)->level, 2);
    EXPECT_EQ(GetPetStar(1, 4), nullptr);
    EXPECT_THROW(GetPetStar(1, 0), Error);

    EXPECT_FALSE(GetPetStar(2));
    EXPECT_EQ(GetPetStar(2, 0), nullptr);
}

TEST(DataManager, AnIndexWithoutAnOrderKeepsTableOrder) {
    PutRows<ConfigIncPrice>({{.id = 5}, {.id = 3}, {.id = 4}});
    PutRows<ConfigChatEmoji>({{.id = 9, .group = 3}, {.id = 2, .group = 1}, {.id = 1, .group = 3}});
    PutRows<ConfigNpc>({{.id = 8}, {.id = 7, .type = 1}, {.id = 6}});

    EXPECT_THAT(Ids(GetCost(0)), ElementsAre(5, 3, 4));
    // Groups come in the order of their first row, each once.
    EXPECT_THAT(GetEmojitabs(), ElementsAre(3, 1));
    EXPECT_THAT(Ids(std::optional(GetCityNpc())), ElementsAre(8, 6));
}

TEST(DataManager, AnIndexKeepsTheRowsItWasBuiltFrom) {
    PutRows<ConfigSpell>({{.id = 1, .spellId = 4, .type = 2}});
    // This call builds the index by type; without it the later lookup would find the new row 2.
    ASSERT_TRUE(Getspell(2));

    ConfigSpell::Table().Replace({});
    PutRows<ConfigSpell>({{.id = 2, .spellId = 4, .type = 2}});

    EXPECT_THAT(Ids(Getspell(2)), ElementsAre(1));
    EXPECT_EQ(Getspell(4, 1)->id, 2);  // another index, first built after the reload
}

TEST(DataManager, ASpellsDefaultLevelFollowsTheGradeOfItsSecondLevel) {
    PutGlobals({{25013, 1}, {25014, 3}});
    PutRows<ConfigSpell>({{.id = 13, .spellId = 1, .level = 3},
                          {.id = 11, .spellId = 1, .level = 1, .grade = 1},
                          {.id = 12, .spellId = 1, .level = 2, .grade = 2},
                          {.id = 21, .spellId = 2, .grade = 1},
                          {.id = 31, .spellId = 3},
                          {.id = 32, .spellId = 3, .grade = 5}});

    // The second level of spell 1 has grade 2, which leads to global 25014 and so to level 3, row
    // 13. Spell 2 has no second row, and for the grade 5 of spell 3 no global was put in; both are
    // errors.
    EXPECT_EQ(Getspell(1, defaultSpellLevel)->id, 13);
    EXPECT_THROW(Getspell(2, defaultSpellLevel), Error);
    EXPECT_THROW(Getspell(3, defaultSpellLevel), Error);
}

TEST(DataManager, ADuplicateRelIdFailsOnceAndLeavesAWholeIndex) {
    PutRows<ConfigSpell>({{.id = 1, .relId = 10}, {.id = 2, .relId = 10}, {.id = 3, .relId = 30}});

    // The error comes with the first call only. The index is still completed: the first row with
    // the id wins, and row 3, after the duplicate, is found.
    EXPECT_ERROR(GetSpellBySkillID(10), "duplicate relId 10");
    EXPECT_EQ(GetSpellBySkillID(10)->id, 1);
    EXPECT_EQ(GetSpellBySkillID(30)->id, 3);
    EXPECT_THROW(GetSpellBySkillID(20), Error);
}

TEST(DataManager, AFlyUpStepMayReplaceEitherAttack) {
    PutRows<ConfigSkill>({{.id = 2, .group = 7, .level = 2}, {.id = 1, .group = 7, .level = 1}, {.id = 50}});
    PutRows<ConfigHeroFlyUp>({{.id = 1, .skill = 1}, {.id = 2, .skill = 2}, {.id = 3, .skill = 99}});
    PutRows<ConfigHeroFlyUpSkill>({{.id = 1, .norAtk = 50}, {.id = 2, .skillAtk = 404}});

    // Step 1 replaces the normal attack with skill 50 and leaves the other to the group's own
    // skill. Step 2 names skill 404, which does not exist, and gives null instead of falling back.
    EXPECT_EQ(GetSkillFlyUp(1, 7, 0, 0)->id, 50);
    EXPECT_EQ(GetSkillFlyUp(1, 7, 1, 1)->id, 2);
    EXPECT_EQ(GetSkillFlyUp(2, 7, 0, 1), nullptr);
    for (const int withoutBonus : {0, 3, 4}) EXPECT_EQ(GetSkillFlyUp(withoutBonus, 7, 0, 0)->id, 1);
}

TEST(DataManager, FindsTheFirstPetWithASkillsGroup) {
    EXPECT_EQ(GetPetInfo(71), nullptr);  // and builds no index of the still empty table

    PutRows<ConfigSkill>({{.id = 71, .group = 7}, {.id = 1, .group = 0}});
    PutRows<ConfigPet>({{.id = 9, .skillId = {0, 7}}, {.id = 8, .skillId = {7, 0}}});

    EXPECT_EQ(GetPetInfo(71)->id, 9);
    // Skill 1 has group 0, which also fills the unused places in skillId; it must not match them.
    EXPECT_EQ(GetPetInfo(1), nullptr);
}

TEST(DataManager, WalksChaptersAndFlyUpStepsInTableOrder) {
    PutRows<ConfigChapter>({{.id = 2, .dun = {20, 21}}, {.id = 1, .dun = {21}}});
    PutRows<ConfigHeroFlyUp>({{.id = 2, .group = 1, .level = 2, .skill = 12},
                              {.id = 1, .group = 1, .level = 1, .skill = 11},
                              {.id = 3, .group = 2, .level = 2, .skill = 22}});

    // Both chapters hold 21, and the first in table order wins.
    EXPECT_EQ(GetChapter(21), 2);
    EXPECT_EQ(GetChapter(22), 0);
    // Level 0 takes the steps of all levels in the group.
    EXPECT_THAT(GetValue(1, 0), ElementsAre(12, 11));
    EXPECT_THAT(GetValue(1, 2), ElementsAre(12));
    EXPECT_THAT(GetValue(3, 0), IsEmpty());
}

TEST(DataManager, NamesAnIdFromTheTableOfItsRange) {
    PutRows<ConfigAttrBase>({{.id = 1199, .name = "coins"}, {.id = 1200, .name = "counter"}, {.id = -1}});
    PutRow(ConfigItem{.id = 10000, .name = "potion"});
    PutRow(ConfigHeroChip{.id = 21000, .name = "chip"});
    PutRow(ConfigEquipment{.id = 40001, .name = "sword", .name2 = "stick"});
    PutRow(ConfigPlayerHeadRes{.id = 1, .param = 71000, .name = "head"});
    PutRow(ConfigRuneInfo{.id = 110001, .name = "rune"});

    // The range decides before the rows do: 1200 and 110001 have rows but are still unknown. Row
    // -1 exists with an empty name, so it gives that and not the placeholder. 71000 is found by
    // param, not by id.
    const std::pair<int, std::string> cases[] = {
        {1199, "coins"},
        {1200, "Unknown ID:1200"},
        {-1, ""},
        {-3, "Unknown ID:-3"},
        {10000, "potion"},
        {21000, "chip"},
        {10999, "Unknown ID:10999"},
        {71000, "head"},
        {40001, "sword"},
        {110001, "Unknown ID:110001"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(GetItemName(id), name);

    SetChangeGame(true);
    EXPECT_EQ(GetItemName(40001), "stick");
}

}  // namespace
}  // namespace lantern::DataManager
