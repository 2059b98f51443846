/*
 * Turns a Character and the config tables into the messages that show a player: profile, teams,
 * heroes and bag. Little of this is stored; most is worked out on each call from the role, the
 * fixed level and the table rows, so the same character is described the same way each time.
 * LeadHero feeds the team, the hero list and the formation, which therefore agree on the player's
 * own hero.
 */
#include "server/character.h"

#include "battle/attributes.h"
#include "config/id_range.h"
#include "config/rows/equipment.h"
#include "config/rows/hero.h"
#include "config/rows/item.h"
#include "model/player_info.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/team.pb.h"

namespace lantern::server {
namespace {

constexpr int spellCount = 3;
constexpr int playerAttrCount = 16;
constexpr int currencyCount = 32;
constexpr int fullStamina = 120;
constexpr int bagCapacity = 200;
constexpr int empty = -1;

// The type_identity_t keeps the list out of deduction, so Number comes from the field alone and a
// braced list of ints converts to it.
template <class Number>
void Fill(google::protobuf::RepeatedField<Number>* field, std::initializer_list<std::type_identity_t<Number>> values) {
    field->Assign(values.begin(), values.end());
}

void DescribePosition(int heroId, protobuf::PBPositionInfo& place) {
    const auto base = ConfigHeroAttr::Get(ConfigHero::Get(heroId)->attrId);
    // The first value is that of level 1, so level 10 adds nine steps: 100 with 12 a level gives
    // 208.
    const auto grown = [](int first, int perLevel) { return first + perLevel * (level - 1); };
    const auto set = [&](FightValue id, int value) { place.set_attrs(static_cast<int>(id), value); };
    place.set_hid(heroId);
    Fill(place.mutable_exattrs(), {0, grown(base->health, base->hpInc)});
    // set_attrs writes only to an index that exists, so the list gets its full length of zeros
    // first.
    place.mutable_attrs()->Resize(static_cast<int>(FightValue::VALUE_MAX), 0);
    set(FightValue::ATTACK, grown(base->attck, base->atkInc));
    set(FightValue::PHYSIC_DEFENCE, grown(base->pDefInit, base->pDefInc));
    set(FightValue::MAGIC_DEFENCE, grown(base->mDefInit, base->mDefInc));
    set(FightValue::CRITICAL, base->criInit);
    set(FightValue::MISS, base->miss);
    set(FightValue::DODGE, base->dodge);
    set(FightValue::BLOCK, base->block);
    Fill(place.mutable_skill(), {1});
    Fill(place.mutable_equips(), {empty, empty, empty, empty});
}

}  // namespace

int Character::LeadHero() const {
    return IDMIN_HERO + role;
}

// The order is the battle position, and the lead hero stands fourth.
std::vector<int> Character::Team() const {
    return {20102, 20101, 20107, LeadHero(), 20104, 20105};
}

void Character::Describe(protobuf::PBPlayerInfo& player) const {
    player.set_pid(pid);
    player.set_name(name);
    player.set_role(role);
    player.set_level(level);
    player.set_curexp(350);
    player.set_maxexp(1000);
    player.set_guide(guide);
    player.set_follow(-1);  // any other would also become the avatar
    player.set_ride(60001);
    // The list is sized before single entries are set; the currencies not set below stay at zero.
    player.mutable_money()->Resize(currencyCount, 0);
    player.set_money(1, jade);
    player.set_money(2, coins);
    player.mutable_attrs()->Resize(playerAttrCount, 0);
    for (const int attr : {PlayerAttrEnum::VIT, PlayerAttrEnum::VIT_MAX}) player.set_attrs(attr, fullStamina);
    Fill(player.mutable_exattrs(), {12800});  // the fighting power
}

void Character::DescribeTeams(protobuf::PBTeamListResponse& teams) const {
    protobuf::PBTeamInfo& team = *teams.add_teams();
    // The lead hero is the first of the list, wherever it stands in battle.
    DescribePosition(LeadHero(), *team.add_list());
    for (const int hero : Team()) {
        // The formation holds, for each position, an index into the list. The size is read before
        // the hero is added, so it is the index that the hero is about to get. With the lead at 0,
        // the team gives 1, 2, 3, 0, 4, 5.
        team.add_formation(hero == LeadHero() ? 0 : team.list_size());
        if (hero != LeadHero()) DescribePosition(hero, *team.add_list());
    }
    for (int id = 1; id <= spellCount; ++id) {
        team.add_spells(id);
        protobuf::PBSpellInfo& spell = *teams.add_spells();
        spell.set_id(id);
        Fill(spell.mutable_attrs(), {1, 0});
    }
}

std::vector<protobuf::PBHeroInfo> Character::Heroes() const {
    constexpr int lastPlayableHero = 20199;
    std::vector<protobuf::PBHeroInfo> heroes;
    for (const auto& row : ConfigHero::All()) {
        // The player's own lead hero passes by its id; the lead of the other role falls under
        // IDMAX_LEAD and is left out.
        if (row->id != LeadHero() && (row->id <= IDMAX_LEAD || row->id > lastPlayableHero)) continue;
        heroes.emplace_back().set_hid(row->id);
        Fill(heroes.back().mutable_attrs(), {level, 0, 0, 0, 0});
    }
    return heroes;
}

int Character::CountOf(int item) const {
    // The starting stock is computed from the id and never stored, so only what fights add is
    // kept. It is 1 to 40: item 12 gives 84 % 40 = 4, and so 5.
    return 1 + item * 7 % 40 + found.ValueOr(item);
}

void Character::DescribeBag(protobuf::PBBagResponse& bag) const {
    bag.mutable_capacity()->Resize(4, bagCapacity);
    for (const auto& row : ConfigItem::All()) {
        if (!InRange(row->id, IDMIN_ITEM, IDMAX_ITEM)) continue;
        protobuf::PBItemInfo& item = *bag.add_items();
        item.set_bid(row->id);
        item.set_num(CountOf(row->id));
    }
    for (const auto& row : ConfigEquipment::All()) {
        protobuf::PBEquipInfo& piece = *bag.add_equips();
        // The piece is already added when the size is read, so the uids run from 1 in table order.
        piece.set_uid(bag.equips_size());
        piece.set_bid(row->id);
        Fill(piece.mutable_attrs(), {1, 0, 0, 0, 0});
    }
}

}  // namespace lantern::server
