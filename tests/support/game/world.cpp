/*
 * Fills a new session with one player's state: currencies, heroes, gear, a team, a spell, a pet
 * and dungeon records. `Enter` sets the clock and enters the game first, then writes each part
 * into the session. The config tables must be in place before that, because the heroes are created
 * from their rows. Links between the parts are written by hand on both sides: a worn piece names
 * its hero, and the team names the piece's uid.
 */
#include "support/game/world.h"

#include "config/rows/hero.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "model/pet.h"
#include "model/spell.h"
#include "model/team.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/team.pb.h"
#include "platform/device/clock.h"

namespace lantern::world {
namespace {

void AddPlayer(PlayerInfo& player) {
    // This replaces the whole object, so fields not named here return to their defaults. It must
    // come before the writes below, which need the filled lists.
    player = {.pid = playerId,
              .name = "Ada",
              .vip = 1,
              .level = 30,
              .money = List<int>::Filled(40),
              .attrs = List<int>::Filled(16),
              .exAttrs = {12'345},
              .role = 1,
              .CurTaskID = 10};
    for (const auto& [currency, amount] : {std::pair{Currency::coins, 5000},
                                           {Currency::flyUp, 10},
                                           {Currency::heroExp, 100},
                                           {Currency::spellPoints, 20}}) {
        // The list starts at the first currency id, so an id maps to its distance from IDMIN_MONEY
        // and must lie less than 40 above it.
        player.money[currency - IDMIN_MONEY] = amount;
    }
    player.attrs[PlayerAttrEnum::VIT] = 60;
    player.attrs[PlayerAttrEnum::VIM] = 12;
}

void AddHeroes(BagInfo& bag) {
    // Each hero in the table gets an info, owned or not; `own` then marks the three that the
    // player has. Archer and hidden keep their infos without that mark.
    for (const auto& row : ConfigHero::All()) bag.CreateHeroInfo(row);
    const auto own = [&](int hid, int level, int star, int awake) {
        bag.GetHeroInfo(hid)->haveThisHero = true;
        // The lead becomes {30, 0, 2, 1, 0}: level, star and awake sit at indexes 0, 2 and 3.
        bag.GetHeroInfo(hid)->attrs = {level, 0, star, awake, 0};
    };
    own(lead, /*level=*/30, /*star=*/2, /*awake=*/1);
    own(knight, 10, 1, 0);
    own(mage, 5, 0, 0);
    // Exactly the `need` of 10 in archer's chip row, so one chip fewer would not be enough.
    bag.SetHeroChipInfo(archer, 10);
}

// Items and gems are keyed by their config id, but equipment, jewels and runes by uid, since two
// pieces can share one config id. The worn piece of each pair names the lead, 20001, in `use`; the
// spare has no `use`.
void AddGear(BagInfo& bag) {
    bag.allPropInfo.Set(herb, FromText<protobuf::PBItemInfo>("bid: 10001 num: 5"));
    bag.allGemInfo.Set(ruby, FromText<protobuf::PBItemInfo>("bid: 50001 num: 3"));
    bag.allEquipInfo.Set(
        1, FromText<protobuf::PBEquipInfo>(
               "uid: 1 bid: 40001 attrs: [3, 0, 0, 2] gems: [50001, 50002, 0] use {key: 0 value: 20001}"));
    bag.allEquipInfo.Set(2, FromText<protobuf::PBEquipInfo>("uid: 2 bid: 40001 attrs: [1, 0, 0, 0] gems: [0, 0, 0]"));
    for (const char* text : {"uid: 11 bid: 30001 attrs: [2, 0, 1, 0] use {key: 0 value: 20001}",
                             "uid: 12 bid: 30001 attrs: [1, 0, 0, 0]"}) {
        const auto jewel = Jewelinfo::From(*FromText<protobuf::PBJewelInfo>(text));
        bag.allJewelinfodic.Set(jewel->uid, jewel);
    }
    bag.allRuneinfoodic.Set(21, Hold(Runeinfo{.uid = 21, .bid = glyph, .attrs = {1, 0, 0, 0, 1, 0}, .use = lead}));
    bag.allRuneinfoodic.Set(22, Hold(Runeinfo{.uid = 22, .bid = glyph, .attrs = {1, 0, 0, 0, 1, 0}}));
    bag.propmax = bag.jewelmax = bag.equipmax = bag.runemax = 50;
}

// The uids 1, 11 and 21 and the pet 60001 are those that the bag and the pet pack hold as worn by
// the lead. A change on one side needs the same change on the other. A slot of -1 is free.
void AddTeam(TeamInfo& team) {
    team.SetTeamInfo(*FromText<protobuf::PBTeamInfo>(R"(
        list {hid: 20001 equips: [1, -1, -1, -1] jewels: [11, -1] runes: [21, -1] pets: [60001, -1]}
        list {hid: 20101 equips: [-1, -1, -1, -1] jewels: [-1, -1] runes: [-1, -1] pets: [-1, -1]}
        spells: [1, -1] formation: [0, 1, 2, 3, 4, 5])"));
    // Pads the list until each of the six formation places has an entry: two heroes are followed
    // by four entries with hid -1. Each pass parses a new message, so the entries do not share one
    // object.
    while (team.list.Count() < team.formation.Count()) {
        team.list.Add(FromText<protobuf::PBPositionInfo>(
            "hid: -1 equips: [-1, -1, -1, -1] jewels: [-1, -1] runes: [-1, -1] pets: [-1, -1]"));
    }
}

}  // namespace

void Enter() {
    // `now` is 04:00 in UTC, and these eight hours make it noon on the device.
    Clock::Instance().SetTimeZone(std::chrono::hours(8));
    Clock::Instance().SetNow(now);
    Database::OnEnterGame();

    const auto session = Session();
    AddPlayer(*session->player);
    AddHeroes(*session->bagInfo);
    AddGear(*session->bagInfo);
    AddTeam(*session->teamListInfo[0]);
    session->SpellListInfo.Set(spell, Hold(SpellInfo{.id = spell, .attrs = {2}}));
    // The pet names the lead in `use`, to agree with the pet slot in the team.
    session->petPackInfo->pets.Set(
        fox, Hold(PetInfo{
                 .id = fox, .attrs = {4, 0, 1, 0}, .use = {FromText<protobuf::IntIntEntry>("key: 0 value: 20001")}}));
    // Chapter 1 lists the dungeons 101, 102 and 103. The last has no record here, and neither has
    // any dungeon of chapter 2.
    session->SetDungeonInfo(*FromText<protobuf::PBDungeonsResponse>(
        "type: 1 list {bid: 101 star: 3 num: 1 cid: 1} list {bid: 102 star: 2 num: 1 cid: 1}"));
}

}  // namespace lantern::world
