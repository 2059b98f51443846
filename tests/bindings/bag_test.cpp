/*
 * Checks the bag lists that scripts get from Database: items, jewels, runes, equipment and pets,
 * with their filters and sort orders. Each test adds rows and records to those of the prepared
 * world, then compares lists of ids as Lua prints them. The records are chosen to differ in one
 * sort key at a time, so adding or changing one can shift several of the expected lists. Lookups
 * of things not held are checked as well, since some give nil or an empty record and others raise
 * a script error.
 */
#include "config/rows/equipment.h"
#include "config/rows/item.h"
#include "config/rows/jewel.h"
#include "config/rows/pet.h"
#include "config/rows/rune.h"
#include "model/mail.h"
#include "model/pet.h"
#include "net/messages/hero.pb.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

using BagQueries = QueryTest;

// A set order comes before everything, so 10003 leads in spite of its low quality. Quality decides
// next, and the lower id settles ties, which puts 10000 before 10001.
TEST_F(BagQueries, ListItemsByOrderQualityAndId) {
    PutRows<ConfigItem>({{.id = 10002, .quality = 5, .type = 1},
                         {.id = 10003, .quality = 1, .type = 1, .order = 1},
                         {.id = 10000, .type = 2}});
    for (int id : {10002, 10003, 10000}) PutItem(id, 1);
    ExpectValues({{"each(Database.GetAllItemInfoTable(), 'bid')", "{10003, 10002, 10000, 10001}"}});

    PutItem(10009, 1);  // has no row
    // The item without a row is left out of the pack: two props and two materials make four of the
    // five items held. Comparing a prop with itself gives 1, not 0. An item not held comes back as
    // a record with num 0 from one lookup and as nil from the other.
    state.Run("pack = Database.GetPackAllItemInfoTable()");
    ExpectValues({{"{pack.props.Count, pack.props[0].bid, pack.mats.Count, pack.mats[0].bid}", "{2, 10003, 2, 10000}"},
                  {"Database.SortProp(pack.props[0], pack.props[1])", "-1"},
                  {"Database.SortProp(pack.props[0], pack.props[0])", "1"},
                  {"Database.GetItemInfoByID(10001).num", "5"},
                  {"Database.GetItemInfoByID(10050)", "{bid = 10050, num = 0}"},
                  {"Database.GetItemInfoTable(10050)", "nil"}});
}

TEST_F(BagQueries, LookRecordsUpAndFailForThoseNotHeld) {
    // The id is larger than 32 bits can hold. The full table still finds the mail under it, while
    // GettmailsTable reports it as not in the dictionary.
    session->player->mails.Set(5'000'000'000, Hold(MailInfo{.title = "hello"}));
    ExpectValues({{"{Database.IsHaveJew(11), Database.IsHaveRune(11), Database.IsHaveEquip(2)}", "{true, false, true}"},
                  {"Database.GetRuneInfoTable(21).use", "20001"},
                  {"Database.GetEquipInfoByID(1)", "nil"},
                  {"Database.GetGemInfoTabel(50001).num", "3"},
                  {"Database.GetAllmailsTable()[5000000000].title", R"("hello")"},
                  {"Database.GetSetshowJewel(false, true)", "false"},
                  {"{Database.GetSetshowJewel(true, true), Database.GetSetshowRune(false, true)}", "{true, false}"}});
    // These raise an error where similar lookups return nil, so a script has to know the record is
    // there before it asks.
    ExpectScriptErrors({{"Database.GetJewelInfoTable(1)", "not in the dictionary"},
                        {"Database.GettmailsTable(5000000000)", "not in the dictionary"},
                        {"Database.SortJewes(nil, nil)", "absent"}});
}

// Jewels are listed by falling quality, then by falling first attribute: 13, 16 and 15 share a row
// and hold 5, 2 and 1. Lists of material turn the quality round, so 13 comes before 12 and 17.
// Worn jewels, the one set aside and 14, whose third attribute is set, do not appear among those
// to resolve.
TEST_F(BagQueries, ListJewelsBestFirstAndMaterialsWorstFirst) {
    PutRows<ConfigJewel>({{.id = 30002, .quality = 2, .type = 1}, {.id = 30003, .quality = 4, .type = 2}});
    PutJewel("uid: 13 bid: 30002 attrs: [5, 0, 0, 0]");
    PutJewel("uid: 14 bid: 30003 attrs: [1, 0, 1, 0]");
    PutJewel("uid: 15 bid: 30002 attrs: [1, 0, 0, 1]");  // set aside
    // The same row as 13, so its absence from the material lists is due to the last attribute
    // alone.
    PutJewel("uid: 16 bid: 30002 attrs: [2, 0, 0, 0] use {key: 1 value: 20102}");
    // Worn by a hero under key 1, so it goes to the end of the choices and never serves as
    // material.
    PutJewel("uid: 17 bid: 30001 attrs: [1, 7, 0, 0]");
    state.Run("jewels = Database.game.bagInfo.allJewelinfodic");
    ExpectValues(
        {{"each(Database.GetAllJewelInfoTabel(), 'uid')", "{14, 11, 12, 17, 13, 16, 15}"},
         {"{Database.GetpackJewels().curteams.Count, Database.GetpackJewels().noputs.Count}", "{1, 6}"},
         {"each(Database.GetJewelBagAllInfo(), 'uid')", "{13, 14}"},
         {"each(Database.GetJewelBagAllResolveInfo(), 'uid')", "{13, 12, 17}"},
         {"each(Database.GetJewelUpstarChoosetab(12, 1), 'uid')", "{13}"},
         {"each(Database.GetJewelUpstarChoosetab(12, 2), 'uid')", "{13, 17}"},
         {"Database.GetJewelUpstarChoosetab(12, 3)", "{}"},
         {"each(Database.GetBagAllJewel(11, 0), 'uid')", "{12, 17}"},
         {"{Database.GetBagAllJewel(11, 1), Database.GetBagAllJewel(12, 2)}", "{{12}, {17}}"},
         {"{Database.IsJewelCanDecompose(jewels[12]), Database.IsJewelCanReborn(jewels[12])}", "{true, false}"},
         {"{Database.IsJewelCanDecompose(jewels[17]), Database.IsJewelCanReborn(jewels[17])}", "{false, true}"}});

    // The lead hero wears type 0, so that type is offered only to replace it.
    ExpectValues({{"each(Database.GetSelectjewel(0, 1), 'uid')", "{14, 13, 15, 16}"},
                  {"each(Database.GetSelectjewel(0, 0), 'uid')", "{14, 12, 17, 13, 15, 16}"},
                  {"each(Database.GetSelectjewel(1, 0), 'uid')", "{14, 12, 17, 13, 15, 11, 16}"},
                  {"Database.GetTeaminfoHero(0)", "{30001}"}});
    // A slot past the last one is an index error and not an empty list.
    ExpectScriptErrors({{"Database.GetSelectjewel(6, 0)", "index"}});
}

// Each new rune differs from the plain 25 in one respect, which shows the rank of the sort keys:
// awakening puts 23 first, level puts 24 before 25, and lower quality puts 26 last. The unworn
// runes split into raised ones (24, 22, 23) and those free to decompose (26, 25). In the choices
// for a slot, worn runes come last.
TEST_F(BagQueries, ListRunesByQualityAwakeningStarAndLevel) {
    PutRow(ConfigRuneInfo{.id = 110002, .quality = 2, .type = 1});
    PutRune(23, world::glyph, {.awake = 1});
    PutRune(24, world::glyph, {.level = 9});
    PutRune(25, world::glyph, {});
    PutRune(26, 110002, {});
    PutRune(27, world::glyph, {.wearer = world::mage});
    ExpectValues({{"each(Database.GetAllRuneInfoTabel(), 'uid')", "{23, 21, 22, 24, 25, 27, 26}"},
                  {"each(Database.GetAllTeamRunes(), 'uid')", "{21, 27}"},
                  {"Database.GetpackRunes().curteams.Count", "1"},
                  {"each(Database.GetRuneBagAllInfo(), 'uid')", "{24, 22, 23}"},
                  {"each(Database.GetRuneBagCanDecomposeInfo(), 'uid')", "{26, 25}"},
                  {"each(Database.GetSelectrune(0, 0), 'uid')", "{23, 22, 24, 25, 26, 21, 27}"},
                  {"each(Database.GetSelectrune(0, 1), 'uid')", "{26}"},
                  {"Database.GetRunenum(110001, 21)", "{110001, 110001}"},
                  {"Database.GetRuneOnlynum(110001, 21)", "{25, 27}"},
                  {"{Database.GetRuneOnlynum(110001, 25), Database.GetallBaseOnlyRune()}", "{{27}, {27}}"}});
}

// In the full list, worn pieces precede the unworn 6 and 2. The choice for slot 0 of hero 20001
// offers the unworn pieces first and then 4, worn by another hero, but not 1 or pieces of index 1.
// The mission list finds just 5, the one piece whose use has key 1.
TEST_F(BagQueries, ListEquipmentWornFirstAndByPositionForGems) {
    PutRows<ConfigEquipment>({{.id = 40002, .index = 1, .quality = 1}, {.id = 40003, .quality = 5}});
    PutEquip("uid: 3 bid: 40002 attrs: [1, 0, 0, 0] use {key: 0 value: 20101}");
    PutEquip("uid: 4 bid: 40001 attrs: [9, 0, 0, 0] use {key: 0 value: 20101}");
    PutEquip("uid: 5 bid: 40002 attrs: [1, 0, 0, 0] use {key: 1 value: 20102}");
    PutEquip("uid: 6 bid: 40003 attrs: [1, 0, 0, 0]");
    PutEquip("uid: 7 bid: 40002 attrs: [2, 0, 0, 0] use {key: 0 value: 20103}");  // its wearer is not in the team
    // Slot 0 gets 4 and slot 1 gets 3, so the gem list must follow the slots and give 4 before 3,
    // against the order of ids.
    Position(1).set_equips(0, 4);
    Position(1).set_equips(1, 3);
    ExpectValues({{"each(Database.GetAllEquipInfoTable(), 'uid')", "{7, 3, 5, 4, 1, 6, 2}"},
                  {"each(Database.GetGemUIallEquips(), 'uid')", "{1, 4, 3, 5, 2, 6}"},
                  {"each(Database.GetSelectEquip(0, 20001), 'uid')", "{6, 2, 4}"},
                  {"each(Database.GetGuildMissionEquip(1), 'uid')", "{5}"}});
}

// The carried pet stays first. Bear, of quality 5, precedes owl, of quality 3, until owl has the
// chips to gain a star and moves ahead. SortPet returns the difference in quality, here 5 - 3 = 2,
// and not merely a sign.
TEST_F(BagQueries, ListPetsThatAreCarriedOrCanBeRaisedFirst) {
    constexpr int owl = 60002;
    constexpr int bear = 60003;
    PutRows<ConfigPetQuality>({{.id = 1, .starMax = 1, .awakeMax = 1}, {.id = 3}});
    PutRows<ConfigPet>(
        {{.id = owl, .quality = 3, .starId = 2, .awakeId = 1, .chipId = 61002}, {.id = bear, .quality = 5}});
    PutRow(ConfigPetStar{.id = 2, .group = 2, .level = 1, .costChip = 4, .costCoin = 700});
    PutRow(
        ConfigPetAwake{.id = 1, .group = 1, .awake = 1, .level = 4, .cost = {{Currency::flyUp, 11}, {world::herb, 5}}});
    auto& pack = *session->petPackInfo;
    for (int id : {owl, bear}) pack.pets.Set(id, Hold(PetInfo{.id = id, .attrs = {1, 0, 0, 0}}));
    state.Run("pets = Database.SortPetPack()");
    ExpectValues({{"{pets[0].id, pets[1].id, pets[2].id}", "{60001, 60003, 60002}"},
                  {"{Database.SortPet(pets[0], pets[1]), Database.SortPet(pets[2], pets[1])}", "{-1, 2}"}});

    // Exactly the four chips the star row costs, so from here on coins alone decide whether owl
    // can be raised.
    pack.chips.Set(61002, FromText<protobuf::PBChipInfo>("cid: 61002 num: 4"));
    ExpectPrice("Database.CheckPetCanStarUp(60002)", Currency::coins, 700);
    ExpectPrice("Database.CheckPetCanAwake(60001)", Currency::flyUp, 11);
    ExpectValues({{"Database.SortPetPack()[1].id", "60002"},
                  {"Database.CheckPetCanStarUp(60001)", "false"},   // at the cap
                  {"Database.CheckPetCanAwake(60002)", "false"}});  // below the level
    // One herb short of the five needed, which must refuse the awakening whatever money is held.
    PutItem(world::herb, 4);
    ExpectValues({{"Database.CheckPetCanAwake(60001)", "false"}});
    ExpectScriptErrors({{"Database.CheckPetCanAwake(1)", "not in the dictionary"}});
}

}  // namespace
}  // namespace lantern
