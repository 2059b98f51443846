/*
 * Decides from the session's bag, the player's level and money and the config tables whether gear
 * can be improved at this moment. `TeamRedPoint` walks the shown team and asks `CanImprove` about
 * the hero of each unlocked position, which runs the checks on the worn uids until one passes. A
 * check typically asks whether its feature is open, then whether the item may still rise, and last
 * whether the cost is covered. The code here spends nothing; its one side effect is on red points,
 * so an early stop also decides which of them light.
 */
#include "data/upgrade_checks.h"

#include <algorithm>

#include "base/search.h"
#include "config/rows/global.h"
#include "config/rows/player.h"
#include "data/bag.h"
#include "data/equipment.h"
#include "data/gear_choices.h"
#include "data/groups.h"
#include "data/heroes.h"
#include "data/items.h"
#include "data/pet_checks.h"
#include "data/red_points.h"
#include "data/session.h"
#include "features/common/features.h"
#include "features/common/open_checks.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {
namespace {

using CommonFunManager::OpenUIbyID;
using protobuf::PBPositionInfo;

constexpr int gemHoleCount = 5;
// The global parameters 9001 to 9005 hold the levels that open the first to the fifth hole.
constexpr int firstGemHoleLevelId = 9001;
constexpr int petSlotCount = 2;

Held<protobuf::PBEquipInfo> Equip(int uid) {
    return Session()->bagInfo->allEquipInfo.At(uid);
}

Held<Runeinfo> Rune(int uid) {
    return Session()->bagInfo->allRuneinfoodic.At(uid);
}

Held<Jewelinfo> Jewel(int uid) {
    return Session()->bagInfo->allJewelinfodic.At(uid);
}

bool CanPay(int currency, int amount) {
    return Session()->player->Money(currency) >= amount;
}

// Strict, so gear that has reached the player's own level cannot gain another until the player
// does.
bool IsBelowPlayer(int level) {
    return level < Session()->player->level;
}

/// Passes `condition` on. Only scripts put these red points out again.
bool LightIf(bool condition, int redKey) {
    // A false condition leaves the red point as it is, so an item that fails cannot put out what
    // an earlier one lit.
    if (condition) SetRedbool(redKey, true);
    return condition;
}

/// The rune itself counts when it is one.
HeldList<Runeinfo> UnraisedCopies(const Runeinfo& rune) {
    return Session()->bagInfo->allRuneinfoodic.Values().Where(
        [&](const auto& copy) { return copy->bid == rune.bid && copy->IsUnraised() && copy->attrs[3] == 0; });
}

/// The step that a rune of this level takes from `grade`, looked for from the first `searched` steps; or null.
template <class Step>
typename Step::Ptr NextRuneStep(const List<typename Step::Ptr>& steps, int searched, int Step::*gradeOf, int grade,
                                int level) {
    // A grade equal to the last step's ends here. A match in the loop is therefore never the last
    // step, and `i + 1` stays in range.
    if (grade >= *steps.Last().*gradeOf) return nullptr;
    for (int i = 0; i < searched; ++i) {
        // Grade 0 has no step of its own, so there each step is itself a candidate. With grades 1,
        // 2, 3 that need levels 10, 20, 30, a rune of grade 1 matches the first step and is
        // offered the second: at level 25 it gets it, at level 15 nothing else matches and the
        // result is null.
        if (grade != 0 && grade != *steps[i].*gradeOf) continue;
        const auto& next = steps[grade == 0 ? i : i + 1];
        if (next->level <= level) return next;
    }
    return nullptr;
}

// The caller counts `copies`, because the rules differ: awakening leaves out worn copies, while
// stars count them.
bool CanPayRuneStep(const auto& step, int copies) {
    return CanPay(Currency::coins, step.costCoin) && copies >= step.costCards &&
           std::ranges::all_of(step.cost, [](const auto& cost) { return GetItemCount(cost.key) >= cost.value; });
}

bool CanPayJewelStep(const Jewelinfo& jewel, const ConfigJewelStarUp& step) {
    if (jewel.Level() < step.limitLv) return false;
    // Adds up entries that name the same item before comparing. Two entries of 3 and 4 need 7 in
    // the bag; tested one by one, 4 would pass both.
    OrderedMap<int, int> items;
    for (const auto& cost : step.cos) items.FindOrAdd(cost.key) += cost.value;
    return std::ranges::all_of(items, [](const auto& cost) { return GetItemCount(cost.first) >= cost.second; }) &&
           BaseJewelsFor(jewel.uid).Count() >= step.cosSelf && CanPay(Currency::coins, step.costCoin);
}

/// Whether one of the checks passes for a filled slot. It stops there, which decides the red points that they light.
bool AnyWornPasses(const auto& uids, auto... checks) {
    // A negative uid marks an empty slot. The checks run in argument order on one uid before the
    // next uid is tried.
    return std::ranges::any_of(uids, [&](int uid) { return uid >= 0 && (checks(uid) || ...); });
}

bool AnyEmptySlotPasses(const auto& uids, int slotCount, bool (*canFill)(int)) {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (At(uids, slot) < 0 && canFill(slot)) return true;
    }
    return false;
}

// The order shows in the red points: when the hero itself can be raised, this returns before
// `CheckEquipaddlevel` and `CheckJeweladdstar` run, so the position lights neither of theirs.
bool CanImprove(const PBPositionInfo& position) {
    const auto hero = GetHeroInfo(position.hid());
    if (hero->IsCanLevel() || hero->IsCanAwake() || hero->IsCanStar() || hero->HeroFlyUp()) return true;
    return AnyWornPasses(position.equips(), CheckEquipaddlevel, CheckEquipBreak, Starup) ||
           AnyEmptySlotPasses(position.equips(), equipSlotCount, CheckteamEquips) ||
           AnyWornPasses(position.jewels(), CheckJeweladdstar) ||
           AnyWornPasses(position.runes(), CheckRuneIsLevel, CheckRuneIsAwake, CheckIsRuneStart) ||
           CheckteamJewels(position.hid()) || AnyEmptySlotPasses(position.pets(), petSlotCount, CheckIsPet);
}

bool MeetsUnlockTerms(int position) {
    if (position == 0) return true;
    const auto player = Session()->player;
    // Positions count from 0 and rows from 1, so position 1 reads row 2. A term of 0 or less is
    // waived: with `cid` 0 and `rid` 20, only player level 20 is asked for.
    const auto terms = ConfigHeroPosDeblock::Get(position + 1);
    return (terms->cid <= 0 || terms->cid <= player->CurDungeonID) && (terms->rid <= 0 || terms->rid <= player->level);
}

}  // namespace

bool CheckEquipaddlevel(int equipid) {
    if (!OpenUIbyID(Feature::equipLevels)) return false;
    const auto piece = Equip(equipid);
    if (!IsWorn(*piece) || !IsBelowPlayer(LevelOf(*piece))) return false;
    // The price stands in the row of the level to be reached, so a piece of level 4 reads row 5.
    // The test above keeps that level from exceeding the player's.
    const int price = ConfigEquipLevelUp::Get(LevelOf(*piece) + 1)->price[SlotOf(*piece)];
    return LightIf(CanPay(Currency::coins, price), RedEnum::EquipUplevel);
}

bool CheckEquipBreak(int equipid) {
    if (!OpenUIbyID(Feature::equipBreakthrough)) return false;
    const auto piece = Equip(equipid);
    const auto kind = KindOf(*piece);
    // A `nextId` of 0 means that there is no further form, and must be ruled out before the lookup
    // below.
    if (!IsWorn(*piece) || kind->nextId == 0 || LevelOf(*piece) < kind->needLevel) return false;
    const auto next = ConfigEquipment::Get(kind->nextId);
    // A cost with key 0 is an unused entry and asks for nothing.
    return CanPay(Currency::coins, next->costCoin) && std::ranges::all_of(next->cost, [](const auto& cost) {
               return cost.key == 0 || BagHolds(cost.key, cost.value);
           });
}

bool Starup(int equipid) {
    const auto piece = Equip(equipid);
    const int star = StarOf(*piece);
    const int topStar = KindOf(*piece)->starUp;
    // The next star's price comes first, so a piece whose next star has no row fails even while the feature is closed.
    int coins = 0;
    // At the top star both prices stay 0, which anyone can pay; it is the star comparison in the
    // result that refuses the piece.
    int material = 0;
    if (star + 1 <= topStar) {
        const auto next = ConfigEquipStarUp::Get(star + 1);
        coins = next->money;
        material = next->cost[0].value;
    }
    return OpenUIbyID(Feature::equipStars) && topStar != 0 && star < topStar && CanPay(Currency::coins, coins) &&
           CanPay(Currency::equipStars, material);
}

int Getequipgemhold(int level) {
    // Counts down to the highest hole whose level is met, without testing those below it, so the
    // parameters have to ascend. If they were 10, 20, 30, 40 and 50, level 35 would fail 50 and
    // 40, meet 30 and give 3.
    int holes = gemHoleCount;
    while (holes > 0 && level < GlobalParam(firstGemHoleLevelId + holes - 1)) --holes;
    return holes;
}

bool CheckEquipPutGem(int equipuid) {
    const auto piece = Equip(equipuid);
    const auto fits = [&](const auto& gem) { return ConfigGem::Get(gem->bid())->inEquip == SlotOf(*piece); };
    const int holes = Getequipgemhold(LevelOf(*piece));
    for (int hole = 0; hole < holes; ++hole) {
        // The first empty hole settles the answer, as `fits` depends on the piece's slot and not
        // on the hole.
        if (At(piece->gems(), hole) <= 0) return std::ranges::any_of(Session()->bagInfo->allGemInfo.Values(), fits);
    }
    return false;
}

bool CheckteamEquipsPutGem() {
    if (!OpenUIbyID(Feature::gems)) return false;
    const bool canPut = std::ranges::any_of(
        GetTeamInfo(0)->list, [](const auto& position) { return AnyWornPasses(position->equips(), CheckEquipPutGem); });
    SetRedbool(RedEnum::GemUIInlayTab, canPut);
    return canPut;
}

bool CheckRuneIsLevel(int runeId) {
    if (!OpenUIbyID(Feature::runes)) return false;
    const auto rune = Rune(runeId);
    if (!rune->IsWorn() || !IsBelowPlayer(rune->Level())) return false;
    const int quality = ConfigRuneInfo::Get(rune->bid)->quality;
    // Unlike equipment, a rune pays by the row of its present level. Qualities count from 1, so
    // quality 3 reads `levelExp[2]`.
    return CanPay(Currency::runeExp, ConfigRuneLevel::Get(rune->Level())->levelExp[quality - 1]);
}

bool CheckRuneIsAwake(int runeId) {
    if (!OpenUIbyID(Feature::runes)) return false;
    const auto rune = Rune(runeId);
    const auto steps = RowsOfGroup(DataManager::GetRuneAwakegroup, ConfigRuneInfo::Get(rune->bid)->awakeGroupID);
    const auto next = NextRuneStep(steps, steps.Count() - 1, &ConfigRuneAwake::awake, rune->Awake(), rune->Level());
    // Worn runes, this one included when it is worn, are not material for awakening.
    const auto unworn = UnraisedCopies(*rune).Where([](const auto& copy) { return !copy->IsWorn(); });
    return next && CanPayRuneStep(*next, unworn.Count());
}

bool CheckIsRuneStart(int runeId) {
    if (!OpenUIbyID(Feature::runes)) return false;
    const auto rune = Rune(runeId);
    const auto steps = RowsOfGroup(DataManager::GetRuneStar, ConfigRuneInfo::Get(rune->bid)->starGroupID);
    // A star's `level` is both the star that it stands for and the level that it needs.
    const auto next = NextRuneStep(steps, steps.Count(), &ConfigRuneStar::level, rune->Star(), rune->Level());
    return next && CanPayRuneStep(*next, UnraisedCopies(*rune).Count());
}

bool CheckJeweladdstar(int jewelid) {
    if (!OpenUIbyID(Feature::jewelLevels)) return false;
    const auto jewel = Jewel(jewelid);
    if (!jewel->IsWorn() || !IsBelowPlayer(jewel->Level())) return false;
    const int exp = ConfigJewelLevelUp::Get(jewel->Level())->exp[ConfigJewel::Get(jewel->bid)->quality - 1];
    return LightIf(CanPay(Currency::jewelExp, exp), RedEnum::JeweleliteAddstar);
}

bool CheckJeweladdAwake(int jewelid) {
    if (!OpenUIbyID(Feature::jewelAwakening)) return false;
    const auto jewel = Jewel(jewelid);
    const auto kind = ConfigJewel::Get(jewel->bid);
    if (!jewel->IsWorn() || jewel->Star() >= ConfigJewelQuality::Get(kind->quality)->awakeMax) return false;
    // The row is keyed by the star that the jewel has now, not by the one that it would reach.
    const auto step = FirstWhere(RowsOfGroup(DataManager::getjewelStarUp, kind->starGroup),
                                 [&](const auto& row) { return row->star == jewel->Star(); });
    return LightIf(!step || CanPayJewelStep(*jewel, *step), RedEnum::JeweleliteAddstar);
}

List<bool> TeamRedPoint() {
    List<bool> red;
    bool unlocked = true;
    for (const auto& position : ShownTeam()->list) {
        // One entry is added per pass, so `red.Count()` is the index of this position. Once a
        // position is locked, those after it stay locked too, whatever their own terms say.
        unlocked = unlocked && MeetsUnlockTerms(red.Count());
        // A position without a hero counts as fillable, and must not reach `CanImprove`, which
        // looks the hero up.
        red.Add(unlocked && (position->hid() <= 0 || CanImprove(*position)));
    }
    return red;
}

}  // namespace lantern::Database
