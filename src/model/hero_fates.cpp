/*
 * Decides which of a hero's fates are active and at which level, and stores the outcome in the
 * hero's record by group. `Resolve` picks the rule from the condition type of the lowest level:
 * owning a partner hero, or wearing a certain jewel, piece of equipment or special jewel. An
 * inactive fate is stored too, with its lowest level, so that it can still be shown.
 */
#include <algorithm>
#include <optional>

#include "config/rows/global.h"
#include "data/data_manager.h"
#include "data/heroes.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "net/messages/item.pb.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

/// `ConfigFate::condType`
enum Bond { withHero = 1, withJewel, withEquipment, withSpecialJewel };

// The global constants that name the special jewels.
constexpr int firstSpecialJewelId = 1016;
constexpr int lastSpecialJewelId = 1024;

/// The levels of one fate, lowest first.
using Levels = List<ConfigFate::Ptr>;

/// The level in force, or null while the fate is inactive. Nothing at all when a row or a bag entry is missing.
using Resolution = std::optional<ConfigFate::Ptr>;

/// None for a value that the record lacks.
ConfigFate::Ptr FirstWith(const Levels& levels, int ConfigFate::*column, std::optional<int> value) {
    const auto found = value ? std::ranges::find(levels, *value, column) : levels.end();
    return found == levels.end() ? nullptr : *found;
}

std::optional<int> LevelOf(const Jewelinfo& jewel) {
    return EntryOf(jewel.attrs, Jewelinfo::levelEntry);
}

/// The bag's records of what a position wears; nothing when the bag lacks one.
template <class Uids, class Piece>
std::optional<HeldList<Piece>> Worn(const Uids& uids, const HeldMap<int, Piece>& bag) {
    HeldList<Piece> worn;
    for (int uid : uids) {
        // Negative uids must be skipped before the lookup, or one of them would make the whole
        // position count as incomplete.
        if (uid < 0) continue;
        if (!bag.Contains(uid)) return std::nullopt;
        worn.Add(bag.At(uid));
    }
    return worn;
}

Resolution ByPartner(const Levels& levels) {
    const auto partner = Database::GetHeroInfo(levels[0]->fateId);
    if (!partner || !partner->haveThisHero) return nullptr;
    const auto star = EntryOf(partner->attrs, HeroInfo::starEntry);
    // Stars beyond the last level still count as that level: if it asks for 5, a partner with 7
    // gets it. A star that matches no level falls back to the lowest, since owning the partner is
    // enough.
    if (star && *star >= levels.Last()->condParam) return levels.Last();
    const auto level = FirstWith(levels, &ConfigFate::condParam, star);
    return level ? level : levels[0];
}

Resolution ByJewel(const Levels& levels, const protobuf::PBPositionInfo& position) {
    const auto jewels = Worn(position.jewels(), Session()->bagInfo->allJewelinfodic);
    if (!jewels) return std::nullopt;
    ConfigFate::Ptr inForce;
    for (const auto& jewel : *jewels) {
        if (jewel->bid != levels[0]->fateId) continue;
        // Wearing the jewel is enough for the lowest level; a match on the jewel's own level then
        // replaces it. When several copies match, the last one worn decides.
        if (!inForce) inForce = levels[0];
        if (const auto level = FirstWith(levels, &ConfigFate::condParam, LevelOf(*jewel))) inForce = level;
    }
    return inForce;
}

Resolution ByEquipment(const Levels& levels, const protobuf::PBPositionInfo& position) {
    const auto equips = Worn(position.equips(), Session()->bagInfo->allEquipInfo);
    if (!equips) return std::nullopt;
    ConfigFate::Ptr inForce;
    for (const auto& equip : *equips) {
        // The levels differ by the piece they name in `fateId`, so the piece itself selects the
        // level. The last match wins.
        if (const auto level = FirstWith(levels, &ConfigFate::fateId, equip->bid())) inForce = level;
    }
    return inForce;
}

/// These rows hold the jewel's level in `fateId`; the windows get a copy that reads like an ordinary jewel fate.
ConfigFate::Ptr AsJewelFate(ConfigFate level, const Jewelinfo& jewel) {
    // The level must be moved before `fateId` is overwritten: a row with `fateId` 4 and a jewel
    // 7001 becomes `fateId` 7001 with `condParam` 4. The row is taken by value, so the table keeps
    // its own.
    level.condParam = level.fateId;
    level.fateId = jewel.bid;
    return Hold(std::move(level));
}

Resolution BySpecialJewel(const Levels& levels, const protobuf::PBPositionInfo& position) {
    const auto jewels = Worn(position.jewels(), Session()->bagInfo->allJewelinfodic);
    if (!jewels) return std::nullopt;
    ConfigFate::Ptr inForce;
    for (const auto& jewel : *jewels) {
        // Nine consecutive constants hold the special jewels' ids; a worn jewel counts when its
        // `bid` equals one of them.
        for (int id = firstSpecialJewelId; id <= lastSpecialJewelId; ++id) {
            const auto special = FindGlobalParam(id);
            if (!special) return std::nullopt;
            if (*special != jewel->bid) continue;
            if (const auto level = FirstWith(levels, &ConfigFate::fateId, LevelOf(*jewel))) {
                inForce = AsJewelFate(*level, *jewel);
            }
        }
    }
    return inForce;
}

Resolution Resolve(const Levels& levels, int hid) {
    // Comes before the search for a position, because a partner fate also works for a hero outside
    // the team. The other kinds are inactive there.
    if (levels[0]->condType == withHero) return ByPartner(levels);
    const auto position = Database::IsTeamhero(hid);
    if (!position) return nullptr;
    switch (levels[0]->condType) {
        case withJewel: return ByJewel(levels, *position);
        case withEquipment: return ByEquipment(levels, *position);
        case withSpecialJewel: return BySpecialJewel(levels, *position);
        default: return nullptr;
    }
}

}  // namespace

void HeroInfo::UpdateHeroFateInfo() {
    for (const auto& fate : configHero->fate) {
        if (fate.key > 0) SetupHeroFateByHeroID(fate.key);
    }
}

void HeroInfo::SetupHeroFateByHeroID(int group) {
    const auto levels = DataManager::getHeroFate(group);
    if (!levels) return;
    // This tests the optional, not the pointer inside it. Without a resolution the stored entry
    // stays as it was, while a null level is a real answer and marks the fate inactive.
    if (const Resolution inForce = Resolve(*levels, hid)) {
        const bool active = *inForce != nullptr;
        AddHeroFate(active ? *inForce : (*levels)[0], active);
    }
}

void HeroInfo::AddHeroFate(const Held<const ConfigFate>& cf, bool isactive) {
    heroFateInfoDic.Set(cf->group, Hold(HeroFateInfo{.configFate = cf, .fateid = cf->fateId, .isActive = isactive}));
}

}  // namespace lantern
