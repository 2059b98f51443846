/*
 * Checks what a hero has unlocked and can do next: its skills, the fate row in force, and whether
 * a level, star, awakening, combination or fly-up is possible. The skill tests build heroes by
 * hand from table rows, while the HeroGrowth tests use the session and the heroes in the database.
 * They set attributes, chips or money and ask again, often one unit on either side of a limit.
 * Later steps in a test build on values left by earlier ones, so their order matters.
 */
#include "config/rows/hero_growth.h"
#include "config/rows/hero.h"
#include "config/rows/skill.h"
#include "core/change_game.h"
#include "data/heroes.h"
#include "model/bag_info.h"
#include "model/team.h"
#include "net/messages/box.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/team.pb.h"
#include "support/game/world.h"

namespace lantern {
namespace {

using namespace protobuf;
using testing::ElementsAre;

List<int> Ids(const HeldList<const ConfigHeroSkill>& skills) {
    List<int> ids;
    // A group with nothing to show holds a null, which becomes 0 so that plain numbers can be
    // compared.
    for (const auto& skill : skills) ids.Add(skill ? skill->id : 0);
    return ids;
}

TEST(HeroSkills, UnlockByGradeAndNameTheNearestLockedOne) {
    world::PutTables();
    // The grades needed are 5, 3 and 4 in table order, so at grade 1 the nearest locked row is id
    // 5, not the first. The name comes from the last row.
    PutRows<ConfigHeroSkill>(
        {{.id = 4, .group = 1, .condType = 1, .condParam = 5},
         {.id = 5, .group = 1, .condType = 1, .condParam = 3},
         {.id = 6, .group = 1, .skillName = "last", .condType = 1, .condParam = 4, .ChangeskillName = "other"}});
    HeroInfo hero(world::mage, ConfigHero::Get(world::mage));
    EXPECT_THAT(hero.heroskill, testing::IsEmpty());
    EXPECT_THAT(Ids(hero.heroSkillNext), ElementsAre(2, 3));
    EXPECT_EQ(hero.heroSkillName, "last");

    // The fourth attribute, 1 here, is the grade that the conditions are compared with.
    hero.SetHeroInfo(*FromText<PBHeroInfo>("attrs: [1, 0, 2, 1, 0]"));
    // With this switch on, the name is taken from ChangeskillName, so "last" becomes "other".
    SetChangeGame(true);
    EXPECT_THAT(Ids(hero.GetHeroSkill()), ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(hero.GetHeroSkillNext()), ElementsAre(5, 0));
    EXPECT_EQ(hero.heroSkillAdd->Get(1, 3), 15);
    EXPECT_EQ(hero.skillSpellAdd->Get(world::spell), 1);
    EXPECT_EQ(hero.heroSkillName, "other");
    EXPECT_EQ(hero.getCommonSkill()->id, 102);
    EXPECT_EQ(hero.getRageSkill()->id, 201);

    hero.attrs[3] = 5;
    EXPECT_THAT(Ids(hero.GetHeroSkillNext()), ElementsAre(4, 0)) << "with none locked, the one just unlocked";

    // Two attributes do not reach as far as the grade, and the call throws rather than assume one.
    hero.SetHeroInfo(*FromText<PBHeroInfo>("attrs: [1, 0]"));
    EXPECT_THROW(hero.GetHeroSkill(), Error);
}

TEST(HeroSkills, MissingGroupsAreLogged) {
    // Capturing has to begin before the hero is built, because the constructor does the logging.
    LogCapture log;
    const HeroInfo hero(20500, Hold(ConfigHero{.id = 20500, .attckId = 7, .spellId = 8, .specialId = 9}));
    EXPECT_THAT(log.errors, ElementsAre("HERO SKILL ERROR:20500,9", "SKILL GROUP ERROR:20500,7 level:1",
                                        "RAGE SKILL GROUP ERROR:20500,8"));
}

class HeroGrowth : public WorldTest {
protected:
    /// The row in force and whether the fate is active.
    static std::pair<int, bool> Fate(HeroInfo& hero, int group) {
        // This files its result in heroFateInfoDic, so it has to run before the entry is read.
        hero.SetupHeroFateByHeroID(group);
        const auto fate = hero.heroFateInfoDic.At(group);
        return {fate->configFate->id, fate->isActive};
    }
    // The list starts at IDMIN_MONEY, so a currency id below that would give a negative index.
    void SetMoney(int currency, int amount) { session->player->money[currency - IDMIN_MONEY] = amount; }

    // These refer to the heroes in the database itself, so a change to the knight is seen when the
    // mage's fate is worked out.
    HeroInfo& lead = *Database::GetHeroInfo(world::lead);
    HeroInfo& knight = *Database::GetHeroInfo(world::knight);
    HeroInfo& mage = *Database::GetHeroInfo(world::mage);
    HeroInfo& archer = *Database::GetHeroInfo(world::archer);
};

TEST_F(HeroGrowth, APartnerFateFollowsThePartnersStars) {
    // Row 2 comes into force at 3 stars and stays so beyond them; the fate is active even at 0.
    for (const auto& [star, row] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 2}, {7, 2}}) {
        knight.attrs[2] = star;
        EXPECT_EQ(Fate(mage, 1), std::pair(row, true)) << star;
    }
    // The knight still has 7 stars from the loop, so falling back to row 1 is due to ownership
    // alone.
    knight.haveThisHero = false;
    EXPECT_EQ(Fate(mage, 1), std::pair(1, false));
}

TEST_F(HeroGrowth, GearFatesNeedTheGearWornInTheCurrentTeam) {
    PutRows<ConfigFate>({{.id = 21, .group = 2, .condType = 2, .fateId = world::amulet, .condParam = 1},
                         {.id = 22, .group = 2, .condType = 2, .fateId = world::amulet, .condParam = 2},
                         {.id = 31, .group = 3, .condType = 3, .fateId = 40009},
                         {.id = 32, .group = 3, .condType = 3, .fateId = world::sword},
                         {.id = 41, .group = 4, .condType = 4, .fateId = 1},
                         {.id = 42, .group = 4, .condType = 4, .fateId = 2}});
    for (int id = 1016; id <= 1024; ++id) PutGlobals({{id, id == 1024 ? world::amulet : 0}});
    // The lead hero meets the second row of each group, for example 22 in group 2. The other two
    // fall back to the first row, which stays inactive.
    for (int group : {2, 3, 4}) {
        EXPECT_EQ(Fate(lead, group), std::pair(10 * group + 2, true));
        EXPECT_EQ(Fate(knight, group), std::pair(10 * group + 1, false));
        EXPECT_EQ(Fate(mage, group), std::pair(10 * group + 1, false));
    }
    const auto special = lead.heroFateInfoDic.At(4);
    // Row 42 is put without a condParam. The entry is expected to name the amulet, which global
    // 1024 supplies, and to carry the row's fateId of 2 as its condParam.
    EXPECT_EQ(std::pair(special->fateid, special->configFate->condParam), std::pair(world::amulet, 2));

    session->bagInfo->allEquipInfo.Clear();
    EXPECT_EQ(Fate(lead, 3), std::pair(32, true)) << "a piece missing from the bag leaves the fate as it was";

    // A record that the server sent short reaches no level that it lacks.
    session->bagInfo->allJewelinfodic.At(11)->attrs = {};
    // For type 2, wearing the jewel makes the fate active and the level decides the row. Type 4 is
    // not active without the level.
    EXPECT_EQ(Fate(lead, 2), std::pair(21, true)) << "the amulet is worn";
    EXPECT_EQ(Fate(lead, 4), std::pair(41, false));
    knight.attrs = {10};
    EXPECT_EQ(Fate(mage, 1), std::pair(1, true));
}

TEST_F(HeroGrowth, LevellingNeedsTheExperienceAndRoomBelowThePlayer) {
    knight.attrs[1] = 10;  // of the 660 for level 11
    // One unit of this currency is worth 10 experience: 65 x 10 + 10 is exactly 660, while 64 x 10
    // + 10 is 650.
    SetMoney(Currency::heroExp, 65);
    EXPECT_TRUE(knight.IsCanLevel());
    SetMoney(Currency::heroExp, 64);
    EXPECT_FALSE(knight.IsCanLevel());
    // Ten times this amount is beyond a 32-bit integer, and the answer must still be true.
    SetMoney(Currency::heroExp, 2'000'000'000);
    EXPECT_TRUE(knight.IsCanLevel());
    EXPECT_FALSE(lead.IsCanLevel());
    EXPECT_FALSE(archer.IsCanLevel());
}

TEST_F(HeroGrowth, StarsNeedChipsAndStayUnderBothCaps) {
    knight.heroChipCount = 19;
    EXPECT_FALSE(knight.IsCanStar());
    knight.heroChipCount = 20;
    EXPECT_TRUE(knight.IsCanStar());
    EXPECT_TRUE(lead.IsCanStar()) << "a grade without a row is free";
    lead.attrs[2] = 3;
    EXPECT_FALSE(lead.IsCanStar());

    PutRows<ConfigConstellation>({{.id = 1, .starLimit = 1}, {.id = 2, .starLimit = 2}});
    // The knight may rise at level 1 before any stage is lit, and at level 3, for which no limit
    // is put here, but not in the two states between.
    for (const auto& [text, can] :
         {std::pair{"level: 1", true}, {"level: 1 stage: 1", false}, {"level: 2", false}, {"level: 3", true}}) {
        session->constellation = FromText<Constellation>(text);
        EXPECT_EQ(knight.IsCanStar(), can) << text;
    }

    // The last constellation of the loop allows the star, so this refusal comes from the player's
    // level. The call also leaves the level needed in the session.
    session->player->level = 4;
    EXPECT_FALSE(knight.IsCanStar());
    EXPECT_EQ(session->PlayerNeedLevel, 5);
}

TEST_F(HeroGrowth, AwakeningAndCombiningNeedAllTheirCosts) {
    EXPECT_TRUE(knight.IsCanAwake());
    EXPECT_FALSE(mage.IsCanAwake()) << "too low a level";
    EXPECT_FALSE(lead.IsCanAwake()) << "one herb short";
    SetMoney(Currency::coins, 999);
    EXPECT_FALSE(knight.IsCanAwake());

    EXPECT_TRUE(archer.IsCanCombine());
    // The archer starts with exactly the chips it needs, so one fewer is refused.
    --archer.heroChipCount;
    EXPECT_FALSE(archer.IsCanCombine());
    // Extra chips do not help a hero who is already owned.
    knight.heroChipCount = 99;
    EXPECT_FALSE(knight.IsCanCombine());
}

TEST_F(HeroGrowth, FlyingUpChecksEachCostAgainstItsOwnPurse) {
    PutRow(ConfigHeroFlyUp{.id = 1001, .level = 1, .step = 2, .herolevel = 26});
    // The last attribute is 0, so row 1001 is the next one to reach. Its step 2 asks for a grade
    // of 2, the fourth attribute.
    knight.attrs = {26, 0, 0, 1, 0};
    EXPECT_FALSE(knight.HeroFlyUp());
    knight.attrs[3] = 2;
    EXPECT_TRUE(knight.HeroFlyUp());

    knight.attrs[4] = lead.attrs[4] = 1001;
    knight.heroChipCount = 3;
    // An empty term fills a place, so that the term after it is checked as the second or third
    // cost.
    const IntIntTerm none;
    // Six herbs as the third cost stop the knight at step 2 but not at step 1, and do not stop the
    // lead hero at either. A row without any cost is refused.
    const std::tuple<ConfigHeroFlyUp, bool, bool> cases[] = {
        // the next level, then whether the knight and the lead hero can take it
        {{}, false, false},
        {{.money = 5000}, true, true},
        {{.herolevel = 27, .money = 1}, false, true},
        {{.money = 5001}, false, false},
        {{.chip = 4, .money = 1}, false, true},
        {{.cost = {{1013, 10}, {world::herb, 5}}}, true, true},
        {{.cost = {{1013, 11}}}, false, false},
        {{.cost = {none, {10009, 0}}}, false, false},
        {{.step = 2, .cost = {none, none, {world::herb, 6}}}, false, true},
        {{.step = 1, .cost = {none, none, {world::herb, 6}}}, true, true},
    };
    // The tuple is copied so that the row can be given its id. Putting it under 1002 replaces the
    // row of the case before.
    for (int index = 0; auto [next, knightCan, leadCan] : cases) {
        next.id = 1002;
        PutRow(next);
        EXPECT_EQ(std::pair(knight.HeroFlyUp(), lead.HeroFlyUp()), std::pair(knightCan, leadCan)) << index;
        ++index;
    }

    PutRow(ConfigHeroFlyUp{.id = 1001, .level = 6, .step = 2});
    EXPECT_FALSE(knight.HeroFlyUp()) << "the last level of the last step";
    // The knight could not pay 5001 above, so 9999 shows that the price of row 1002 is not asked
    // when 1001 ends its step.
    PutRows<ConfigHeroFlyUp>({{.id = 1001, .level = 5}, {.id = 1002, .money = 9999}});
    EXPECT_TRUE(knight.HeroFlyUp()) << "a step's last level is free";
}

}  // namespace

}  // namespace lantern
