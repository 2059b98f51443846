/*
 * Turns each kind of record into an array of sort keys and builds the orders of the windows from
 * them. The same key function serves a pairwise comparison for scripts and a sorted copy for C++
 * callers, so a change to the keys moves both together. Material orders have keys of their own,
 * which put the least valuable first. Friends are the exception: they are ranked by a tuple and
 * sorted in place.
 */
#include "data/orders.h"

#include <array>
#include <tuple>

#include "base/sort.h"
#include "config/rows/equipment.h"
#include "config/rows/hero.h"
#include "config/rows/item.h"
#include "config/rows/jewel.h"
#include "config/rows/pet.h"
#include "config/rows/rune.h"
#include "data/equipment.h"
#include "data/pet_checks.h"
#include "data/session.h"
#include "data/teams.h"
#include "model/activity.h"
#include "model/friend.h"
#include "model/guild.h"
#include "model/hero_info.h"
#include "model/pet.h"

namespace lantern::Database {
namespace {

using protobuf::PBEquipInfo;
using protobuf::PBItemInfo;

// An order is a record's keys, first key first. Lower keys come first, so a negated one descends.

auto ItemKeys(const Held<PBItemInfo>& item) {
    const auto kind = ConfigItem::Get(item->bid());
    // Order 5 becomes -5 and so comes before order 3, which becomes -3. The id is not negated, so
    // among equals the lower one leads.
    return std::array{-kind->order, -kind->quality, item->bid()};
}

auto JewelKeys(const Held<Jewelinfo>& jewel) {
    const auto kind = ConfigJewel::Get(jewel->bid);
    return std::array{-kind->quality, -jewel->Level(), kind->type, jewel->bid};
}

// Quality and level ascend here, the reverse of `JewelKeys`, while type and id keep the same
// direction, so this is not simply the display order backwards.
auto JewelMaterialKeys(const Held<Jewelinfo>& jewel) {
    const auto kind = ConfigJewel::Get(jewel->bid);
    return std::array{kind->quality, jewel->Level(), kind->type, jewel->bid};
}

auto RuneKeys(const Held<Runeinfo>& rune) {
    return std::array{-ConfigRuneInfo::Get(rune->bid)->quality, -rune->Awake(), -rune->Star(), -rune->Level(),
                      rune->bid};
}

// The same keys as `RuneKeys` without the signs, except that the id ascends in both.
auto RuneMaterialKeys(const Held<Runeinfo>& rune) {
    return std::array{ConfigRuneInfo::Get(rune->bid)->quality, rune->Awake(), rune->Star(), rune->Level(), rune->bid};
}

auto EquipKeys(const Held<PBEquipInfo>& piece) {
    // Pieces in use come first, and those with more `use` entries before those with fewer.
    return std::array{-piece->use_size(), -KindOf(*piece)->quality, -LevelOf(*piece), piece->bid()};
}

/// A pet without its row sorts as one of no quality.
auto PetKeys(const Held<PetInfo>& pet) {
    // The checks for stars and awakening read the player's pack and throw for a pet outside it, so
    // only owned pets can be put in this order.
    const int id = pet->id;
    const auto kind = ConfigPet::Find(id);
    // A negated bool is -1 for true and 0 for false, so pets that pass a check lead. The id comes
    // last and settles what the other keys leave equal.
    return std::array{-IsTeampet(id), -CheckPetCanStarUp(id), -CheckPetCanAwake(id), kind ? -kind->quality : 0,
                      -pet->Star(),   -pet->Awake(),          -pet->Level(),         id};
}

auto HeroMaterialKeys(const Held<HeroInfo>& hero) {
    // Low quality is offered first, and within a quality the higher id.
    return std::array{hero->configHero->quality, -hero->hid};
}

int ActivityKey(const Held<ActivityInfo>& activity) {
    return activity->priority;
}

// Arrays compare key by key, and the first difference decides: {-5, 2} against {-5, 9} gives -1.
// Plain numbers work as well, as for activities and equipment slots.
int Compared(const auto& xKeys, const auto& yKeys) {
    return xKeys < yKeys ? -1 : 1;
}

template <class T>
List<T> Sorted(const List<T>& records, auto keys) {
    // A list shares its elements with its copies, so without the clone the sort would reorder the
    // caller's own list.
    auto sorted = records.Clone();
    SortBy(sorted, keys);
    return sorted;
}

}  // namespace

int SortProp(const Held<PBItemInfo>& x, const Held<PBItemInfo>& y) {
    return Compared(ItemKeys(x), ItemKeys(y));
}

int SortJewes(const Held<Jewelinfo>& x, const Held<Jewelinfo>& y) {
    return Compared(JewelKeys(x), JewelKeys(y));
}

int SortRunes(const Held<Runeinfo>& x, const Held<Runeinfo>& y) {
    return Compared(RuneKeys(x), RuneKeys(y));
}

int SortEquips(const Held<PBEquipInfo>& x, const Held<PBEquipInfo>& y) {
    return Compared(EquipKeys(x), EquipKeys(y));
}

// Compares by slot alone, so two pieces of the same slot are a tie and answer 1.
int SortGemEquip(const Held<PBEquipInfo>& x, const Held<PBEquipInfo>& y) {
    return Compared(SlotOf(*x), SlotOf(*y));
}

int SortActivity(const Held<ActivityInfo>& x, const Held<ActivityInfo>& y) {
    return Compared(ActivityKey(x), ActivityKey(y));
}

int SortPet(const Held<PetInfo>& x, const Held<PetInfo>& y) {
    // The arrays need names, because the iterators from `mismatch` point into them.
    const auto xKeys = PetKeys(x);
    const auto yKeys = PetKeys(y);
    const auto [xKey, yKey] = std::ranges::mismatch(xKeys, yKeys);
    // With 5 stars against 3 and equal keys before that, the result is -5 - -3 = -2. Equal keys
    // throughout include equal ids, which gives 0.
    return xKey == xKeys.end() ? 0 : *xKey - *yKey;
}

HeldList<PBItemInfo> InDisplayOrder(const HeldList<PBItemInfo>& items) {
    return Sorted(items, ItemKeys);
}

HeldList<Jewelinfo> InDisplayOrder(const HeldList<Jewelinfo>& jewels) {
    return Sorted(jewels, JewelKeys);
}

HeldList<Runeinfo> InDisplayOrder(const HeldList<Runeinfo>& runes) {
    return Sorted(runes, RuneKeys);
}

HeldList<PBEquipInfo> InDisplayOrder(const HeldList<PBEquipInfo>& pieces) {
    return Sorted(pieces, EquipKeys);
}

HeldList<ActivityInfo> InDisplayOrder(const HeldList<ActivityInfo>& activities) {
    return Sorted(activities, ActivityKey);
}

HeldList<PetInfo> InDisplayOrder(const HeldList<PetInfo>& pets) {
    return Sorted(pets, PetKeys);
}

HeldList<Jewelinfo> InMaterialOrder(const HeldList<Jewelinfo>& jewels) {
    return Sorted(jewels, JewelMaterialKeys);
}

HeldList<Runeinfo> InMaterialOrder(const HeldList<Runeinfo>& runes) {
    return Sorted(runes, RuneMaterialKeys);
}

HeldList<HeroInfo> InMaterialOrder(const HeldList<HeroInfo>& heroes) {
    return Sorted(heroes, HeroMaterialKeys);
}

// The parameter is a handle on the caller's list, so the new order shows there.
void GetFriendInfoSort(HeldList<FriendInfo> friends) {
    const auto mine = Session()->myguildInfo;
    // Both the guild info and its content may be null; then no friend counts as a guild mate.
    const auto guild = mine ? mine->info : nullptr;
    Sort(friends, [&](const Held<FriendInfo>& a, const Held<FriendInfo>& b) {
        // A friend outside any guild has the empty name, which is no guild at all, so it is not the player's even
        // when the player's own guild has no name. Leaving that friend out of the guild key instead would make the
        // comparison no order at all.
        const auto ofMyGuild = [&](const FriendInfo& each) {
            return guild && !guild->name.empty() && each.guildName == guild->name;
        };
        const auto rank = [&](const FriendInfo& each) {
            // The first element outweighs the later ones: a friend online with power 10 goes
            // before an offline guild mate with power 99.
            return std::tuple(each.online, ofMyGuild(each), each.power, each.relation);
        };
        // Putting `b` on the left makes the order descend.
        return rank(*b) <=> rank(*a);
    });
}

}  // namespace lantern::Database
