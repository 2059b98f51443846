/*
 * Checks how a hero's own figures and those of gear, pets, spells, titles and other sources become
 * the list of shown figures. AddEverySource puts further table rows and session records into the
 * test world; a test then changes a record and calls GetHeroAttrs. That call returns the shown
 * figures and leaves its working sums in the hero's baseattrs, percentattrs and constantattrs, so
 * these must be read after it and before the next call. Several rows hold a large value such as
 * 9000, which would stand out in a total if it were wrongly counted.
 */
#include <functional>

#include "config/rows/equipment.h"
#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "config/rows/pet.h"
#include "config/rows/player.h"
#include "config/rows/spell.h"
#include "data/heroes.h"
#include "model/bag_info.h"
#include "model/pet.h"
#include "model/spell.h"
#include "model/team.h"
#include "net/messages/box.pb.h"
#include "net/messages/common.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/task.pb.h"
#include "net/messages/team.pb.h"
#include "support/game/world.h"

namespace lantern {
namespace {

using namespace protobuf;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

class HeroAttributes : public WorldTest {
protected:
    /// Gives the lead hero something from each source that the world lacks.
    void AddEverySource() {
        PutRows<ConfigHeroFlyUp>({{.id = 1001, .group = 1, .skill = 3},
                                  {.id = 1007, .group = 1, .hp = 300, .atk = 30, .pdef = 10, .mdef = 20, .skill = 4}});
        // Skill 4's pair for 206 is the 8 that both defences gain in the sums of the first test.
        // Key 0 names no figure in those sums.
        PutRows<ConfigHeroFlyUpSkill>(
            {{.id = 3, .addValue = {{101, 500}, {0, 99}}}, {.id = 4, .addValue = {{206, 8}}}});
        PutRow(ConfigPKAttr{.id = 302, .dmgInc = 300, .dmgDown = 200});
        session->heroId = world::lead;

        PutRows<ConfigGemResonate>({{.id = 1, .level = 1, .position = 1, .addPercent = 100},
                                    {.id = 2, .level = 2, .position = 1, .addPercent = 1000},
                                    {.id = 3, .level = 4, .position = 2, .addPercent = 500},
                                    {.id = 4, .level = 9, .position = 2, .addPercent = 900}});
        // Resonance feeds the percentages: the 200 of row 2 and the 1000 of fashion 2 make the
        // expected 1200 of 104, and its 400 is the whole of 105. The 9000 of a lower level, of a
        // second row at the same level and of a higher level must stay out of 101.
        PutRows<ConfigEquipResonate>({{.id = 1, .level = 1, .hp = 9000},
                                      {.id = 2, .level = 2, .atk = 300, .hp = 100, .pdef = 200, .mdef = 400},
                                      {.id = 3, .level = 2, .hp = 9000},
                                      {.id = 4, .level = 3, .hp = 9000}});

        // Both records use key 4, but the expected defence takes in 9, so the earlier 900 must not
        // count.
        session->heroSkillList = {FromText<PBHeroSkill>("info {key: 4 value: 900}"),
                                  FromText<PBHeroSkill>("info {key: 4 value: 9}")};
        // Ids 4 and 5 give the expected 13 of magic defence; the 900 under id 8 is left out.
        session->herospecialSkillList = {FromText<PBSpecialSkill>("id: 4 info {key: 5 value: 1}"),
                                         FromText<PBSpecialSkill>("id: 5 info {key: 5 value: 6}"),
                                         FromText<PBSpecialSkill>("id: 8 info {key: 5 value: 900}")};

        // Fashion 1 is held without an end time and gives its forever value of 200. Fashion 2 ends
        // exactly now and still gives its limit value of 1000. Reading the wrong list would bring
        // in 9000.
        PutRows<ConfigFashion>({{.id = 1, .forever = {{103, 200}}, .limit = {{103, 9000}}},
                                {.id = 2, .forever = {{104, 9000}}, .limit = {{104, 1000}}}});
        session->player->fashions = {FromText<IntLongEntry>("key: 1"),
                                     FromText<IntLongEntry>(fmt::format("key: 2 value: {}", world::now))};

        // Title 2 runs out exactly now and still counts, while title 3 ran out just before. The
        // shown figures are a hundredth of these values, so 100 and 200 appear as 1 and 2.
        PutRows<ConfigTitle>({{.id = 1, .attrType = 1, .attr = {{211, 100}}},
                              {.id = 2, .attrType = 2, .attr = {{212, 200}}},
                              {.id = 3, .attrType = 2, .attr = {{212, 9000}}}});
        session->TittleForever = {1};
        session->TittleLimit = {FromText<PBTitleLimit>(fmt::format("tid: 2 time: {}", world::now)),
                                FromText<PBTitleLimit>(fmt::format("tid: 3 time: {}", world::now - 1))};

        for (int id = 1; id <= 4; ++id) {
            PutRow(ConfigSpellScore{.id = id, .score = 10 * id, .attr = {10 * id, id, 2 * id, 3 * id}});
            // Integer division puts stages 1 and 2 in group 1, and stages 3 and 4 in group 2.
            PutRow(ConfigConsStage{.id = id, .group = (id + 1) / 2, .attr = {id, id, id, id}});
        }
        PutRows<ConfigConstellation>({{.id = 1, .addAttrs = {{210, 300}}}, {.id = 2, .addAttrs = {{210, 700}}}});
        // Group 1 is complete and stage 3 is lit, which adds 1 + 2 + 3 = 6 to a base figure. The
        // 300 of level 1 shows as 3, and the 700 of level 2 does not count yet.
        session->constellation = FromText<Constellation>("level: 2 stage: 1");
    }

    /// The lead hero's figures, in order.
    std::vector<std::pair<int, int64_t>> LeadFigures() {
        std::vector<std::pair<int, int64_t>> figures;
        // A vector keeps the order of the answer, so comparing two results compares their order as
        // well.
        for (const auto& [id, value] : lead->GetHeroAttrs(11, 2, 2, 1007)) figures.emplace_back(id, value);
        return figures;
    }

    // The base class is constructed before these members, and both come before a test body changes
    // the tables.
    Held<HeroInfo> lead = Database::GetHeroInfo(world::lead);
    Held<HeroInfo> knight = Database::GetHeroInfo(world::knight);
    Held<HeroInfo> mage = Database::GetHeroInfo(world::mage);
};

TEST_F(HeroAttributes, ATeamHeroTakesInEverySource) {
    AddEverySource();
    // Base, times the percentages, plus the constants:
    //   hp       (2887 own + 105 gem + 60 fate + 30 spells + 6 stages) x 1.16 + 40 star + 175 gear + 141 pet
    //   attack   (528 own + 110 gem + 3 spells + 6 stages) x 1.10 + 15 star + 36 sword + 11 jewel + 20 pet
    //   physical (110 own + 9 learned + 6 spells + 6 stages) x 1.12 + 24 sword + 8 jewel + 5 pet + 8 fly-up
    //   magic    (100 own + 13 special + 9 spells + 6 stages) x 1.04 + 12 sword + 3 pet + 8 fly-up
    const auto expected = ElementsAre(Pair(1, 3938), Pair(3, 793), Pair(4, 191), Pair(5, 156), Pair(7, 17), Pair(8, 4),
                                      Pair(9, 0), Pair(10, 3), Pair(11, 1), Pair(12, 2), Pair(25, 0), Pair(26, 0),
                                      Pair(29, 0), Pair(30, 0), Pair(31, 4), Pair(32, 4), Pair(14, 0), Pair(16, 0),
                                      Pair(18, 0), Pair(20, 0), Pair(22, 0), Pair(24, 0));
    // Fractions are dropped at the end: 3088 x 1.16 is 3582.08, and 356 of constants bring the hit
    // points to 3938. Attack comes to 793.7 and shows 793.
    EXPECT_THAT(lead->GetHeroAttrs(11, 2, 2, 1007), expected);
    EXPECT_THAT(lead->GetHeroAttrs(11, 2, 2, 1007), expected) << "nothing is carried over";
    EXPECT_THAT(lead->percentattrs,
                ElementsAre(Pair(101, 1600), Pair(103, 1000), Pair(104, 1200), Pair(105, 400), Pair(106, 0)));
}

TEST_F(HeroAttributes, FairFightsCountNothingOwnedAndTakeTheOtherConstants) {
    AddEverySource();
    // The fair figures and those of the mage, who is outside the team, start from the same 3320
    // hit points and 554 attack. A fair fight then adds 30 and nothing, the ordinary figures 40
    // and 15.
    EXPECT_THAT(lead->GetFairPvpHeroAttrs(11, 2, 2, 1007),
                IsSupersetOf({Pair(1, 3320 + 30), Pair(3, 554), Pair(4, 118), Pair(5, 108), Pair(8, 0), Pair(31, 3)}));
    EXPECT_THAT(mage->GetHeroAttrs(11, 2, 2, 1007), IsSupersetOf({Pair(1, 3320 + 40), Pair(3, 554 + 15), Pair(12, 0)}));
    // The knight stands in the team, so the type 2 title still gives it 2.
    EXPECT_THAT(knight->GetHeroAttrs(1, 0, 0, 0), IsSupersetOf({Pair(1, 1007), Pair(10, 0), Pair(11, 0), Pair(12, 2)}))
        << "spells, constellations and a lead's title are for the lead hero only";
}

TEST_F(HeroAttributes, FlyUpSkillsCountOncePerStepReached) {
    AddEverySource();
    // Rows put earlier under other ids stay, so 1007 keeps its skill 4. Row 1013 repeats that
    // skill, and counting it again would give 16.
    PutRows<ConfigHeroFlyUp>({{.id = 1006, .group = 1}, {.id = 1013, .group = 1, .skill = 4}});
    const auto defenceBySkills = [&](int flyup) {
        // The call is made for what it leaves in constantattrs.
        mage->GetHeroAttrs(1, 0, 0, flyup);
        return mage->constantattrs.At(206);
    };
    EXPECT_EQ(defenceBySkills(1006), 0);
    EXPECT_EQ(defenceBySkills(1007), 8);
    EXPECT_EQ(defenceBySkills(1013), 8) << "there are only two steps";
    PutGlobals({{54004, 0}});
    EXPECT_EQ(defenceBySkills(1007), 0);

    PutRows<ConfigHeroFlyUpSkill>({{.id = 1, .addValue = {{1, 1}, {3, 2}}}, {.id = 2, .addValue = {{1, 5}, {3, 6}}}});
    // Both answers start from the 300, 30, 10 and 20 of row 1007. With 0, skill 1 adds 1 and 2 to
    // the first two; with 1, skill 2 adds 5 and 6.
    EXPECT_THAT(HeroInfo::GetHeroFlyAttrs(1007, 0), ElementsAre(301, 32, 10, 20));
    EXPECT_THAT(HeroInfo::GetHeroFlyAttrs(1007, 1), ElementsAre(305, 36, 10, 20));
}

TEST_F(HeroAttributes, AConstellationCountsOnceItsLastStageIsLit) {
    AddEverySource();
    // The numbers are the shown figure 10 and what the stages add to a base sum. At level 2 stage
    // 2 both bonuses count, (300 + 700) / 100 = 10, and the stages give 1 + 2 + 3 + 4 = 10. A
    // level far past the table keeps both bonuses but gets nothing from stages.
    const std::tuple<const char*, int, int> cases[] = {
        {"level: 1 stage: 0", 0, 0}, {"level: 1 stage: 1", 0, 1},   {"level: 1 stage: 2", 3, 3},
        {"level: 2 stage: 0", 3, 3}, {"level: 2 stage: 2", 10, 10}, {"level: 2000000000 stage: 0", 10, 0}};
    for (const auto& [text, dodge, byStages] : cases) {
        session->constellation = FromText<Constellation>(text);
        EXPECT_EQ(lead->GetHeroAttrs(11, 2, 2, 1007).At(10), dodge) << text;
        // The 122 is 100 own, 13 special and 9 from spells; the call just above has filled this
        // sum.
        EXPECT_EQ(lead->baseattrs.At(5), 122 + byStages) << text;
    }
}

// Attack at level 2 is twice 2,000,000,000, and half as much again makes 6,000,000,000, too large
// for 32 bits. Hit points are 1000 x 1.25 + 40 = 1290. A resistance of -150 shows as -1, where
// rounding down would give -2.
TEST_F(HeroAttributes, DividesTowardZeroAfterMultiplyingIn64Bits) {
    PutRow(ConfigHeroAttr{
        .id = 1, .health = 1000, .attck = 2'000'000'000, .atkInc = 2'000'000'000, .criInit = 1500, .criRes = -150});
    PutRow(ConfigHeroAwake{
        .id = 1, .group = 1, .awake = 1, .addAttrId = 1, .addAttrNum = 40, .hpRate = 2500, .atkRate = 5000});
    EXPECT_THAT(mage->GetHeroAttrs(2, 1, 0, 0),
                IsSupersetOf(std::map<int, int64_t>{{1, 1290}, {3, 6'000'000'000}, {7, 15}, {8, -1}}));
}

TEST_F(HeroAttributes, EachPetIsSinglePrecisionAndBringsTheCollectionBonus) {
    // A float holds 24 significant bits, so 16,777,217 becomes 16,777,216. The same pet fills both
    // places and counts twice, and so does its bonus of 2.
    PutRow(ConfigPetAttr{.id = 1, .attck = 16'777'217});
    session->teamListInfo[0]->list[1] = FromText<PBPositionInfo>("hid: 20101 pets: [60001, 60001]");
    knight->GetHeroAttrs(1, 0, 0, 0);
    EXPECT_EQ(knight->constantattrs.At(3), 2 * (16'777'216 + 2));
}

TEST_F(HeroAttributes, WhatIsMissingAddsNothing) {
    session->teamListInfo[0]->list[1] = FromText<PBPositionInfo>("hid: 20101 equips: [2, 9] jewels: [9] pets: [9]");
    session->bagInfo->allEquipInfo.At(2)->set_bid(9);
    session->bagInfo->allEquipInfo.At(2)->set_gems(0, 9);
    session->TittleForever = {9};
    const auto shown = knight->GetHeroAttrs(1, 0, 0, 9);
    EXPECT_EQ(shown.Count(), 22);
    EXPECT_EQ(shown.At(1), 1007);
}

TEST_F(HeroAttributes, AShortListAddsWhatItHoldsAndTheAnswerStaysWhole) {
    AddEverySource();
    const auto shown = [this] { return LeadFigures(); };
    auto& sword = *session->bagInfo->allEquipInfo.At(1)->mutable_attrs();  // level 3, and 2 stars last
    // With zero stars the full list means the same as one cut down to its level, so both must give
    // one answer.
    sword.Set(3, 0);
    PutRow(ConfigSpellScore{.id = 1, .score = 10, .attr = {10, 1, 0, 0}});
    auto expected = shown();

    sword.Truncate(1);
    PutRow(ConfigSpellScore{.id = 1, .score = 10, .attr = {10, 1}});
    EXPECT_EQ(shown(), expected);

    // Without its level the sword adds nothing of its own: 120 hit points, 36 attack, 24 and 12 defence, 4 % of id 8.
    sword.Clear();
    for (const auto& [id, own] : {std::pair{1, 120}, {3, 36}, {4, 24}, {5, 12}, {8, 4}}) {
        // Gear constants are added after the percentages, so they come straight off the shown
        // figure.
        std::ranges::find(expected, id, &std::pair<int, int64_t>::first)->second -= own;
    }
    EXPECT_EQ(shown(), expected);
}

TEST_F(HeroAttributes, AShortJewelPetOrSpellRecordAddsWhatItHolds) {
    AddEverySource();
    Jewelinfo& amulet = *session->bagInfo->allJewelinfodic.At(11);
    PetInfo& fox = *session->petPackInfo->pets.At(world::fox);
    SpellInfo& spell = *session->SpellListInfo.At(world::spell);
    PBPositionInfo& position = *session->teamListInfo[0]->list[0];
    const auto shownAfter = [&](const std::function<void()>& change) {
        // Restoring whole records first keeps the cases apart, and makes it irrelevant which of
        // its two calls EXPECT_EQ evaluates first.
        amulet.attrs = {2, 0, 1, 0};
        fox.attrs = {4, 0, 1, 0};
        spell.attrs = {2};
        position.set_jewels(0, 11);
        position.set_pets(0, world::fox);
        const auto whole = LeadFigures();
        change();
        const auto shown = LeadFigures();
        // Two changes that did nothing would also compare equal, so each has to show an effect.
        EXPECT_NE(shown, whole);
        return shown;
    };
    // Each short record, and a whole one that holds as much.
    const std::tuple<const char*, std::function<void()>, std::function<void()>> cases[] = {
        {"a jewel without its star matches no star row", [&] { amulet.attrs = {2}; },
         [&] { position.set_jewels(0, -1); }},
        {"nor does one without even its level", [&] { amulet.attrs = {}; }, [&] { position.set_jewels(0, -1); }},
        {"a pet without its grades has none", [&] { fox.attrs = {4}; },
         [&] {
             fox.attrs = {4, 0, 0, 0};
         }},
        {"a pet without even its level is left out", [&] { fox.attrs = {}; }, [&] { position.set_pets(0, -1); }},
        {"a spell without its level is at no level of the score", [&] { spell.attrs = {}; },
         [&] { spell.attrs = {0}; }},
    };
    for (const auto& [what, shorten, asMuch] : cases) EXPECT_EQ(shownAfter(shorten), shownAfter(asMuch)) << what;
}

}  // namespace

}  // namespace lantern
