/*
 * Checks, through script expressions, when equipment, gems, runes and jewels can be improved or
 * put on. A test fills config tables and the bag, calls Database checks, changes a condition and
 * asks again, so later cases build on the state that earlier lines left. Some checks also write
 * flags that GetRedbool reads, which makes the order of calls matter. The last test joins the gear
 * checks in the red marks of the team positions.
 */
#include "config/rows/equipment.h"
#include "config/rows/jewel.h"
#include "config/rows/pet.h"
#include "config/rows/player.h"
#include "config/rows/rune.h"
#include "model/pet.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

class GearChecks : public QueryTest {
protected:
    GearChecks() {
        // The values are the player levels that open the slots. Level 30 just reaches the second,
        // and 31 is one short.
        PutGlobals({{3008, 1}, {3009, 30}, {3010, 31}, {3011, 50}});  // two jewel slots are open
        PutRow(ConfigEquipLevelUp{.id = 4, .price = {400}});
        PutRow(ConfigJewelLevelUp{.level = 2, .exp = {0, 0, 30}});
    }
};

TEST_F(GearChecks, EquipmentNeedsItsFeatureAndItsPrice) {
    // A breakthrough is priced by the row that nextId points to: the 900 coins and 5 herbs come
    // from 40002, not from the sword's own row.
    PutRows<ConfigEquipment>({{.id = world::sword, .starUp = 3, .nextId = 40002, .needLevel = 3},
                              {.id = 40002, .costCoin = 900, .cost = {{0, 9}, {world::herb, 5}}}});
    PutRow(ConfigEquipStarUp{.id = 3, .money = 100, .cost = {{1, 8}}});
    ExpectValues({{"{Database.CheckEquipaddlevel(1), Database.CheckEquipBreak(1), Database.GetRedbool(38)}",
                   "{false, false, false}"}});

    for (int feature : {Feature::equipLevels, Feature::equipBreakthrough, Feature::equipStars}) Open(feature);
    ExpectPrice("Database.CheckEquipaddlevel(1)", Currency::coins, 400);
    ExpectPrice("Database.CheckEquipBreak(1)", Currency::coins, 900);
    ExpectPrice("Database.Starup(1)", Currency::equipStars, 8);

    // Four herbs are one short of the five that the breakthrough takes, and star 3 is the top one.
    // Flag 38 still reads true below while the three checks are false, so it does not mirror the
    // latest answer.
    PutItem(world::herb, 4);
    bag->allEquipInfo.At(1)->set_attrs(0, 30);
    bag->allEquipInfo.At(1)->set_attrs(3, 3);
    ExpectValues(
        {{"{Database.CheckEquipaddlevel(1), Database.CheckEquipBreak(1), Database.Starup(1)}", "{false, false, false}"},
         {"Database.CheckEquipaddlevel(2)", "false"},  // not worn
         {"Database.GetRedbool(38)", "true"}});
    ExpectScriptErrors({{"Database.CheckEquipaddlevel(9)", "not in the dictionary"}});
}

TEST_F(GearChecks, AStarIsPricedBeforeItsFeatureIsAskedAbout) {
    PutRow(ConfigEquipment{.id = world::sword, .starUp = 3});
    // The feature is still closed here, yet the script gets errors instead of false, because the
    // price is read first. That takes both a row and a first cost entry.
    ExpectScriptErrors({{"Database.Starup(1)", "ConfigEquipStarUp has no row 3"}});
    PutRow(ConfigEquipStarUp{.id = 3, .money = 100});
    ExpectScriptErrors({{"Database.Starup(1)", "index 0 is outside a list of 0"}});
    bag->allEquipInfo.At(1)->set_attrs(3, 3);  // at the top star nothing is priced
    ExpectValues({{"Database.Starup(1)", "false"}});
}

TEST_F(GearChecks, GemsNeedAnEmptyOpenHole) {
    PutGlobals({{9001, 1}, {9002, 2}, {9003, 4}, {9004, 6}, {9005, 8}});
    // The holes are counted by the levels reached: level 4 passes 1, 2 and 4, which gives 3, and 9
    // passes all five.
    ExpectValues(
        {{"{Database.Getequipgemhold(0), Database.Getequipgemhold(4), Database.Getequipgemhold(9)}", "{0, 3, 5}"},
         {"Database.CheckEquipPutGem(1)", "false"}});
    bag->allEquipInfo.At(1)->set_attrs(0, 4);
    const char* check = "{Database.CheckteamEquipsPutGem(), Database.GetRedbool(9)}";
    ExpectValues({{check, "{false, false}"}});
    Open(Feature::gems);
    ExpectValues({{check, "{true, true}"}});

    PutRow(ConfigGem{.id = world::ruby, .inEquip = 1});
    // While the feature is closed the check returns false and leaves flag 9 at its old true. Once
    // it is open again, the check sees the new gem row and clears the flag.
    Close(Feature::gems);
    ExpectValues({{check, "{false, true}"}});
    Open(Feature::gems);
    ExpectValues({{check, "{false, false}"}});
}

TEST_F(GearChecks, RunesNeedLevelsAndUnraisedCopies) {
    Open(Feature::runes);
    PutRow(ConfigRuneInfo{.id = world::glyph, .quality = 3, .awakeGroupID = 1, .starGroupID = 1});
    // The list is read by quality, counted from one: quality 3 takes the third entry, 50.
    PutRow(ConfigRuneLevel{.level = 5, .levelExp = {0, 0, 50}});
    PutRows<ConfigRuneAwake>({{.id = 1, .group = 1, .awake = 1, .level = 5, .costCards = 1, .costCoin = 10},
                              {.id = 2, .group = 1, .awake = 2, .level = 6, .cost = {{world::herb, 5}}}});
    PutRows<ConfigRuneStar>(
        {{.id = 1, .group = 1, .level = 1}, {.id = 2, .group = 1, .level = 2, .costCards = 1, .costCoin = 20}});
    PutRune(21, world::glyph, {.star = 1, .level = 5, .wearer = world::lead});
    ExpectPrice("Database.CheckRuneIsLevel(21)", Currency::runeExp, 50);

    const char* checks = "{Database.CheckRuneIsAwake(21), Database.CheckIsRuneStart(21)}";
    ExpectValues({{checks, "{false, false}"}});
    // A copy that another hero wears can be spent on a star but not on an awakening. Once it is
    // taken off, below, it serves both.
    PutRune(23, world::glyph, {.wearer = world::knight});
    ExpectValues({{checks, "{false, true}"}});
    PutRune(23, world::glyph, {});
    ExpectPrice("Database.CheckRuneIsAwake(21)", Currency::coins, 10);
    ExpectPrice("Database.CheckIsRuneStart(21)", Currency::coins, 20);

    PutRune(21, world::glyph, {.star = 2, .level = 5, .awake = 1});
    ExpectValues({{checks, "{false, false}"}, {"Database.CheckRuneIsLevel(21)", "false"}});
    // The second awakening needs level 6 and costs herbs rather than a copy. No row follows
    // awakening 2, so the last case is false again.
    PutRune(21, world::glyph, {.star = 2, .level = 6, .awake = 1});
    ExpectValues({{checks, "{true, false}"}});
    PutRune(21, world::glyph, {.star = 2, .level = 6, .awake = 2});
    ExpectValues({{checks, "{false, false}"}});
}

TEST_F(GearChecks, JewelsNeedTheSumOfTheirCosts) {
    Open(Feature::jewelLevels);
    Open(Feature::jewelAwakening);
    PutRow(ConfigJewelQuality{.id = 3, .awakeMax = 3});
    // The same item stands twice in the costs, and the entries are added up: 3 and 3 need 6 herbs.
    // cosSelf asks for another jewel of the same kind, which is why removing jewel 12 below blocks
    // the awakening.
    PutRow(ConfigJewelStarUp{.id = 2,
                             .group = 1,
                             .star = 1,
                             .limitLv = 2,
                             .costCoin = 70,
                             .cosSelf = 1,
                             .cos = {{world::herb, 3}, {world::herb, 3}}});
    ExpectValues({{"{Database.CheckJeweladdAwake(11), Database.CheckJeweladdstar(11), Database.GetRedbool(30)}",
                   "{false, false, false}"}});
    PutItem(world::herb, 6);
    ExpectPrice("Database.CheckJeweladdAwake(11)", Currency::coins, 70);
    ExpectValues({{"Database.GetRedbool(30)", "true"}});
    ExpectPrice("Database.CheckJeweladdstar(11)", Currency::jewelExp, 30);

    bag->allJewelinfodic.Remove(12);
    ExpectValues({{"Database.CheckJeweladdAwake(11)", "false"}});
    bag->allJewelinfodic.At(11)->attrs[2] = 2;  // a step without a row is free
    ExpectValues({{"Database.CheckJeweladdAwake(11)", "true"}});
    // Step 3 equals awakeMax, and that limit holds even though a missing row would make the step
    // free.
    bag->allJewelinfodic.At(11)->attrs[2] = 3;
    ExpectValues({{"Database.CheckJeweladdAwake(11)", "false"}});
}

TEST_F(GearChecks, FreeSlotsWantATypeThatTheHeroLacks) {
    for (int slot = 0; slot < 8; ++slot) PutGlobals({{56000 + slot, slot == 0 ? 1 : 40}});
    ExpectValues(
        {{"{Database.CheckteamJewels(20001), Database.CheckteamJewels(20101)}", "{false, true}"},
         {"{Database.CheckteamRunesPosition(20001, 0), Database.CheckteamRunesPosition(20101, 0)}", "{-1, 0}"}});
    PutRows<ConfigJewel>({{.id = 30002, .type = 2}, {.id = 30003, .type = 3}});
    PutJewel("uid: 13 bid: 30002 attrs: [1, 0, 0, 0]");
    PutJewel("uid: 14 bid: 30003 attrs: [1, 0, 0, 0]");
    // A position check answers with the slot it was asked about, or -1 when nothing can go there:
    // slot 0 of the lead is taken.
    ExpectValues(
        {{"{Database.CheckteamJewelsPosition(20001, 2), Database.CheckteamJewelsPosition(20001, 0)}", "{2, -1}"}});
    // Jewel 14 is still of a type that the lead lacks, but both open slots are now full.
    Position(0).set_jewels(1, 13);
    ExpectValues({{"Database.CheckteamJewels(20001)", "false"}});
}

TEST_F(GearChecks, FreeSlotsAreJudgedNoFurtherThanTheAnswer) {
    PutJewel("uid: 15 bid: 39999 attrs: [1, 0, 0, 0]");  // of a kind that the tables lack
    PutRune(25, 119999, {});
    PutGlobals({{56000, 1}});
    for (int slot = 1; slot < 8; ++slot) PutGlobals({{56000 + slot, 40}});
    ExpectValues({{"{Database.CheckteamJewels(20101), Database.CheckteamJewelsPosition(20101, 0)}", "{true, 0}"},
                  {"Database.CheckteamRunesPosition(20101, 0)", "0"}});

    // Every slot of the lead is taken, so the levels that open them are not read.
    PutRows<ConfigJewel>({{.id = 30002, .type = 2}, {.id = 30003, .type = 3}, {.id = 30004, .type = 4}});
    for (const char* jewel : {"uid: 13 bid: 30002", "uid: 14 bid: 30003", "uid: 16 bid: 30004"}) PutJewel(jewel);
    Position(0).set_jewels(1, 13);
    Position(0).add_jewels(14);
    Position(0).add_jewels(16);
    auto globals = ConfigGlobal::Table().Data();  // a handle to the table's own dictionary
    // With this row gone, reading the level of the fourth slot would raise an error instead of
    // giving an answer.
    globals.Remove(3011);
    ExpectValues({{"{Database.CheckteamJewels(20001), Database.CheckteamJewelsPosition(20001, 0)}", "{false, -1}"}});
}

TEST_F(GearChecks, TeamPositionsAreRedWhenUnlockedAndImprovable) {
    PutRows<ConfigHeroPosDeblock>({{.id = 2, .rid = 30}, {.id = 3}, {.id = 4, .cid = 9999}, {.id = 5}});
    SetMoney(Currency::heroExp, 0);
    const char* red = "Database.TeamRedPointTable()";
    ExpectValues({{red, "{false, true, true, false, false, false}"}});  // the knight could wear the spare sword
    bag->allEquipInfo.Remove(2);
    ExpectValues({{red, "{false, true, true, false, false, false}"}});  // or the spare amulet
    // The knight's mark rests on either spare piece, so it falls only after both the sword and
    // jewel 12 are gone.
    bag->allJewelinfodic.Remove(12);
    ExpectValues({{red, "{false, false, true, false, false, false}"}});

    Open(Feature::pets);
    session->petPackInfo->pets.At(world::fox)->use.Clear();
    Open(Feature::equipLevels);
    Open(Feature::jewelLevels);
    // This is enough for the jewel's next level, so flag 30 stays false below only because the
    // jewels were not asked about.
    SetMoney(Currency::jewelExp, 30);
    ExpectValues({{red, "{true, true, true, false, false, false}"},
                  {"{Database.GetRedbool(38), Database.GetRedbool(30)}", "{true, false}"},  // it stopped at the sword
                  {"Database.TeamRedPoint().Count", "6"}});
}

}  // namespace
}  // namespace lantern
