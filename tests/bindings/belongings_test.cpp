/*
 * Checks the Database queries on what the player owns: gear sums, spare jewels, pets, heroes and
 * their chips, wish pools, titles and prices. Tests write rows and session records from C++, call
 * the queries or setters through Lua and compare the printed results. Several calls keep state in
 * the session between them, such as the chips being picked and the heroes to decompose, so
 * statements must stay in their order. In the printed tables a nil leaves no trace, so "{2}" can
 * answer two questions.
 */
#include "config/rows/equipment.h"
#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "config/rows/jewel.h"
#include "config/rows/pet.h"
#include "config/rows/rune.h"
#include "config/rows/shop.h"
#include "model/hero_info.h"
#include "model/manor.h"
#include "model/pet.h"
#include "net/messages/box.pb.h"
#include "net/messages/hero.pb.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

// Adds pets together with the rows they need. The prepared world already holds a pet, jewels, a
// rune and heroes, which is why ids that a test did not add turn up in its results.
class Belongings : public QueryTest {
protected:
    void PutPet(int id, int quality, std::optional<PetInfo> owned = {}) {
        // The pet's chip id is its own id plus 1000, and ten chips are needed. Tests set chip
        // counts by that rule, such as 61005 for pet 60005.
        PutRow(ConfigPet{.id = id, .isOpen = 1, .quality = quality, .chipId = id + 1000});
        PutRow(ConfigPetChip{.id = id + 1000, .need = 10});
        // Without an owned record the pet is known but not held. With one, the id is filled in
        // here, so callers can leave it out.
        if (owned) session->petPackInfo->pets.Set(id, Hold(*owned))->id = id;
    }
    static Entries CarriedBy(int team, int hero) {
        return {FromText<protobuf::IntIntEntry>(fmt::format("key: {} value: {}", team, hero))};
    }
};

// Position 0 reaches gem level 5, while a position with nothing in it, or one that does not exist,
// counts as 0. GemId picks the last row whose level is reached: 4 gives 0, 5 gives row 1 and 99
// gives row 2.
TEST_F(Belongings, GearSumsAndResonance) {
    PutRows<ConfigGemResonate>({{.id = 1, .level = 5, .position = 2, .addPercent = 100},
                                {.id = 2, .level = 9, .position = 3, .addPercent = 200}});
    // An id with no equipment behind it must add nothing to the sums of the position.
    Position(0).add_equips(77);
    ExpectValues(
        {{"{Database.GemLevel(0), Database.StarUpLevl(0), Database.GemLevel(1), Database.GemLevel(9)}", "{5, 2, 0, 0}"},
         {"{Database.Star(1), Database.EquipLevel(1), Database.Star(77)}", "{2, 3, 0}"},
         {"{Database.GemId(4), Database.GemId(5), Database.GemId(99)}", "{0, 1, 2}"},
         {"{Database.Gem(9), Database.GemAtt(9), Database.GemAtt(0)}", "{3, 200, 0}"},
         {"{Database.GemMessage(5)[2], Database.GemMessage(4)[1]}", "{100, 0}"},
         {"Database.Gems()", "{5, 9}"}});
    // The rune's level of 9 must stay out of the sum, which is made of stars alone.
    PutRune(21, world::glyph, {.star = 4, .level = 9});
    ExpectValues({{"Database.RuneStarSum(0)", "4"}});
}

// Quality outweighs level: 14, at level 9 but of lower quality, goes before 13. The worn jewel is
// not listed, yet it takes up room, so four jewels fill a pack of four.
TEST_F(Belongings, SpareJewelsGoLeastValuableFirst) {
    PutRow(ConfigJewel{.id = 30002, .quality = 2});
    PutJewel("uid: 13 bid: 30001 attrs: [0, 0, 0]");
    PutJewel("uid: 14 bid: 30002 attrs: [9, 0, 0]");
    bag->jewelmax = 4;
    ExpectValues(
        {{"each(Database.GetallCanDecomposeJewel(), 'uid')", "{14, 13, 12}"}, {"Database.IsJewPackFull()", "true"}});
}

// Pets not owned start with those that have enough chips: 60005 has 10 of 10, while 60007 has 9
// and stays last behind the better ones. At equal quality the higher id, 60008, comes first.
// Choices for a position leave out the pet that position carries and put one carried elsewhere at
// the end.
TEST_F(Belongings, PetLists) {
    for (int id = 1; id <= 3; ++id) PutRow(ConfigPetQuality{.id = id});
    PutPet(60002, 3, PetInfo{.attrs = {1, 0, 0, 0}});
    PutPet(60003, 5, PetInfo{.attrs = {9, 0, 0, 0}, .use = CarriedBy(1, world::knight)});
    PutPet(60004, 4, PetInfo{.attrs = {1, 0, 0, 1}});
    for (const auto& [id, quality] : {std::pair{60005, 3}, {60006, 5}, {60007, 4}, {60008, 5}}) PutPet(id, quality);
    session->petPackInfo->chips.Set(61005, FromText<protobuf::PBChipInfo>("cid: 61005 num: 10"));
    session->petPackInfo->chips.Set(61007, FromText<protobuf::PBChipInfo>("cid: 61007 num: 9"));
    // Moves the first position's pet to its second slot, so that its place reads as key 0, value
    // 1, and the two numbers cannot be confused.
    Position(0).mutable_pets()->SwapElements(0, 1);

    // The list counts from 0 and Lua tables from 1, so each index is moved up by one to be printed
    // as a plain list.
    state.Run("nohave = {} for i, id in pairs(Database.GetPetsInfo().nohave) do nohave[i + 1] = id end");
    ExpectValues({{"nohave", "{60005, 60008, 60006, 60007}"},
                  {"each(Database.GetSelectpet(0, 0), 'id')", "{60004, 60002, 60003}"},
                  {"each(Database.GetSelectpet(1, 0), 'id')", "{60004, 60002, 60001}"},
                  {"Database.GetSelectpet(0, 7)", "{}"},
                  {"each(Database.GetCanRebornPets(), 'id')", "{60004}"},
                  {"Database.GetPetposinfo(60001)", "{key = 0, value = 1}"},
                  {"Database.GetPetposinfo(60003)", "nil"},
                  {"Database.GetPetChip(61005).num", "10"},
                  {"Database.GetPetinfo(60005)", "nil"}});
}

// Missing config must not make an owned pet disappear from the collection. The pet without any row
// is still left out of the choices for a position, while the one lacking only its quality row is
// offered.
TEST_F(Belongings, PetListsKeepPetsWhoseRowsAreMissing) {
    PutPet(60002, 3, PetInfo{.attrs = {1, 0, 0, 0}});                                          // no quality caps
    session->petPackInfo->pets.Set(60009, Hold(PetInfo{.id = 60009, .attrs = {1, 0, 0, 0}}));  // no kind at all
    state.Run("owned = {} for i, pet in pairs(Database.GetPetsInfo().havepets) do owned[i + 1] = pet.id end");
    ExpectValues({{"owned", "{60001, 60002, 60009}"}, {"each(Database.GetSelectpet(1, 0), 'id')", "{60002, 60001}"}});
}

// Talents go by the highest star reached: 3 gives the row for 2, 9 the row for 4, and 1 is below
// the first and gives nil. Star rows must match exactly instead. Rune skill levels count the rows
// up to the awakening, and the second, which begins with 0, adds nothing, so they are 1 and then
// 2.
TEST_F(Belongings, GrowthGroups) {
    PutRows<ConfigPetTalent>({{.id = 1, .group = 1, .star = 2}, {.id = 2, .group = 1, .star = 4}});
    PutRows<ConfigRuneAwake>({{.id = 1, .group = 1, .awake = 1, .skillId = {1}},
                              {.id = 2, .group = 1, .awake = 2, .skillId = {0, 1}},
                              {.id = 3, .group = 1, .awake = 3, .skillId = {1}}});
    ExpectValues(
        {{"{Database.GetPetTalentInfo(1, 3).id, Database.GetPetTalentInfo(1, 9).id}", "{1, 2}"},
         {"Database.GetPetTalentInfo(1, 1) or Database.GetPetTalentInfo(9, 9)", "nil"},
         {"Database.GetPetStarInfo(1, 1).hpAdd", "5"},
         {"Database.GetPetStarInfo(1, 0) or Database.GetPetStarInfo(1, 2)", "nil"},
         {"{#Database.GetRuneAwakeInfo(1, 1), Database.GetRuneAwakeInfo(1, 0)}", "{3}"},
         {"{Database.GetRuneSkilllevel(1, 2), Database.GetRuneSkilllevel(1, 3), Database.GetPetSkilllevel(9, 9)}",
          "{1, 2, 0}"}});
}

// The fifth attribute holds the id of the hero's current row, and 0 means that flying up is not
// open to it. From row 1 the price is the 30 hero coins and 100 coins written in row 2.
TEST_F(Belongings, FlyingUp) {
    PutRows<ConfigHeroFlyUp>(
        {{.id = 1, .level = 1, .step = 1},
         {.id = 2, .level = 5, .step = 1, .herolevel = 10, .money = 100, .cost = {{}, {}, {7, 30}}},
         {.id = 3, .level = 6, .step = 4, .chip = 99},
         {.id = 4}});
    const auto knight = bag->GetHeroInfo(world::knight);
    ExpectValues({{"{Database.HeroFlyUp(20101), Database.HeroFlyUp(1)}", "{false, false}"}});
    knight->attrs[4] = 1;
    ExpectPrice("Database.HeroFlyUp(20101)", Currency::heroCoins, 30);
    ExpectPrice("Database.HeroFlyUp(20101)", Currency::coins, 100);
    for (const auto& [row, level, expected] : {std::tuple{2, 10, "true"}, {2, 9, "false"}, {3, 10, "false"}}) {
        // The first number is the hero's level. Row 2 asks for level 10, so 9 fails, and row 3
        // asks for 99 chips, which the hero does not have.
        knight->attrs = {level, 0, 0, 0, row};
        ExpectValues({{"Database.HeroFlyUp(20101)", expected}});
    }
}

// Picks add up, and -1 takes one back, so the two rounds confirm 4 - 1 = 3 and 3 - 1 = 2, five in
// all for 21101. Saving empties the current pick. The eight of 21103 are never saved, so they are
// missing from the totals by quality.
TEST_F(Belongings, ChipsArePickedAndThenConfirmed) {
    state.Run(R"lua(
        for _, count in ipairs{4, 3} do
            Database.SelectChipsToHeorStarUp(21101, count)
            Database.SelectChipsToHeorStarUp(21101, -1)
            Database.SelectChipsToHeorStarUp(21102, 1)
            Database.SaveChipsToHeorStarUp()
        end
        Database.SelectChipsToHeorStarUp(21103, 8))lua");
    ExpectValues({{"{Database.GetHeroChipNumByID(21101), Database.GetSelectingChipNumByID(21101)}", "{5, 0}"},
                  {"{Database.GetAllSelectChipNumByQuality(3), Database.GetAllSelectChipNumByQuality(4)}", "{5, 2}"}});
    // The first call removes one confirmed chip and leaves 21102 as it was; the second drops the
    // pick that was never saved.
    state.Run("Database.ClearSingleHeroChipIdToStarUp(21101) Database.ClearSelectChipIdToStarUp()");
    ExpectValues({{"{Database.GetHeroChipIdToStarUp()[21102], Database.GetHeroChipIdToStarUp()[21101]}", "{2}"},
                  {"Database.GetSelectingChipNumByID(21103)", "0"}});
}

// Asking for chips to decompose also has effects: it fills nowHeroDecompose and sets the flag back
// to false. The flag is therefore raised beforehand, and both are read after the query.
TEST_F(Belongings, DecompositionAndTheWishBox) {
    bag->SetHeroChipInfo(world::knight, 2);
    session->heroDecFlag[1] = true;
    ExpectValues({{"Database.GetHeroChipDecomposeByQuality(3)[21101]", "2"},
                  {"{Database.game.nowHeroDecompose[0].hid, Database.game.heroDecFlag[1]}", "{20103, false}"},
                  {"Database.GetHeroChipDecomposeByQuality(4)", "{}"}});

    bag->CreateHeroInfo(
        PutRow(ConfigHero{.id = 20105, .classes = 4, .quality = 3, .attckId = 1, .spellId = 2, .isOpen = 1}));
    // A higher third attribute puts the new hero ahead of 20101, although its id is larger.
    bag->GetHeroInfo(20105)->attrs[2] = 5;
    state.Run("box = Database.GetBagHeroInfoForWishBox(0, 3)");
    ExpectValues(
        {{"{box.all.Count, box.all[0], box.all[1], box.attack[0], box.defense.Count}", "{3, 20105, 20101, 20105, 0}"},
         {"Database.GetBagHeroInfoForWishBox(0, 5).all.Count", "0"}});

    // Must run before the pools are set below: without any pool the query is an error, whereas a
    // hero missing from an existing pool counts as 0.
    ExpectScriptErrors({{"Database.GetBoxWishAllHeroCount(1, 0)", "wish pools"}});
    session->wishs = {FromText<protobuf::PBWisnInfo>("allHeros {key: 20101 value: 3} selectHeros: [20102]")};
    ExpectValues({{"{Database.GetBoxWishAllHeroCount(20101, 0), Database.GetBoxWishAllHeroCount(1, 0)}", "{3, 0}"},
                  {"Database.GetBoxWishSelectHero()", "{20102}"}});
}

// The higher third attribute goes first, 5 before 3, and 20102 precedes 20103 when both have 3.
// For jewels to decompose, lower quality wins even at level 9. A record compared with itself gives
// 1, so callers cannot count on 0 for equals.
TEST_F(Belongings, ComparisonsThatScriptsCall) {
    bag->GetHeroInfo(world::knight)->attrs[2] = 5;
    bag->GetHeroInfo(world::mage)->attrs[2] = 3;
    bag->GetHeroInfo(world::archer)->attrs[2] = 3;
    PutRow(ConfigJewel{.id = 30002, .quality = 2});
    PutJewel("uid: 13 bid: 30002 attrs: [9, 0, 0]");
    state.Run("jewels = Database.game.bagInfo.allJewelinfodic");
    ExpectValues(
        {{"{Database.SortEntrust(20102, 20101), Database.SortEntrust(20101, 20102)}", "{1, -1}"},
         {"{Database.SortEntrust(20102, 20103), Database.SortEntrust(20103, 20102)}", "{-1, 1}"},
         {"Database.SortEntrust(20103, 20103)", "1"},
         {"{Database.SortDecomposeJewes(jewels[13], jewels[12]), Database.SortDecomposeJewes(jewels[12], jewels[12])}",
          "{-1, 1}"}});
}

// Removing takes out the first match only, so {70001, 70002, 70001} becomes {70002, 70001}, and
// removing something absent does nothing. The vitality bonus adds up the first parameter of each
// skill 14, 3 + 4 = 7, and ignores skill 15 with its 100.
TEST_F(Belongings, SmallListsOfTheSession) {
    session->ShowTitleRed = {70001, 70002, 70001};
    session->readlt = {"a", "b", "a"};
    session->herospecialSkillList = {FromText<protobuf::PBSpecialSkill>("id: 14 param: [3, 9]"),
                                     FromText<protobuf::PBSpecialSkill>("id: 15 param: [100]"),
                                     FromText<protobuf::PBSpecialSkill>("id: 14 param: [4]")};
    bag->GetHeroInfo(world::knight)->costChips = {FromText<protobuf::IntIntEntry>("key: 21101 value: 6")};
    state.Run(R"lua(
        Database.RemoveTitleNew(70001) Database.RemoveTitleNew(1)
        Database.RemoveListData("a") Database.RemoveListData("c")
        Database.SetManorSkin(3) Database.SetManorSkin(3))lua");
    ExpectValues({{"Database.ReturnNewTitleId()", "{70002, 70001}"},
                  {"Database.ReadPackTable()", R"({"b", "a"})"},
                  {"{Database.CheckManorskinByid(3), Database.CheckManorskinByid(4)}", "{true, false}"},
                  {"Database.GetskillAddVit()", "7"},
                  {"Database.GetCostChipByReborn(20101)[21101]", "6"}});
    // Setting the same skin twice stores it twice, as no check for duplicates is made.
    EXPECT_EQ(std::ranges::count(session->manorinfo[0]->themes, 3), 2);
}

// The first three purchases cost 10, 20 and 30, and the answer is the sum spent and the number
// bought. With 35 the first two are covered for 30, and the 5 left do not pay for the third. With
// 5 not even one is, and 60 covers all three exactly.
TEST_F(Belongings, AsManyPurchasesAsTheMoneyCovers) {
    for (int i = 1; i <= 3; ++i) PutRow(ConfigIncPrice{.id = i, .group = 1, .price = 10 * i, .buyNum = i});
    for (const auto& [money, expected] : {std::pair{5, "{0, 0}"}, {35, "{30, 2}"}, {60, "{60, 3}"}}) {
        SetMoney(Currency::coins, money);
        ExpectValues({{"Database.GetBuyGoodsMax(1, 1, 3, 2)", expected}});
    }
}

}  // namespace
}  // namespace lantern
