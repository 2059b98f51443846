/*
 * Tells whether the goal of a guide group is already met, judging by the session's current data
 * and not by any record of the guide itself. `CheckGuidState` picks a test by the group's number,
 * and the helpers above it look at the shown team, the items, the spells, the summon boxes and the
 * farm. `GuidManager` asks before it starts a group and may skip one whose goal is met.
 */
#include "features/guide/goals.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/items.h"
#include "data/session.h"
#include "data/teams.h"
#include "features/common/server_time.h"
#include "model/bag_info.h"
#include "model/dungeon.h"
#include "model/hero_info.h"
#include "model/manor.h"
#include "model/player_info.h"
#include "model/spell.h"
#include "net/messages/box.pb.h"
#include "net/messages/team.pb.h"

namespace lantern::CommonFunManager {
namespace {

using std::ranges::any_of;

constexpr int firstSummonTicket = 11701;
constexpr int thirdSummonTicket = 11703;
constexpr int giftedHero = 20224;
constexpr int emptySlot = -1;

Held<protobuf::PBPositionInfo> Position(int index) {
    return Database::ShownTeam()->list[index];
}

bool HoldsHero(int position) {
    return Position(position)->hid() > 0;
}

// An id of 0 counts as filled; an empty slot holds a negative value such as `emptySlot`.
bool IsFilled(int slot) {
    return slot >= 0;
}

bool IsInTeam(int hero) {
    return any_of(Database::ShownTeam()->list, [&](const auto& position) { return position->hid() == hero; });
}

bool LeadIsAwakened() {
    // The place is tested first, so that the hero table is not asked for the id of an empty place.
    return HoldsHero(0) && Session()->bagInfo->heroInfoDic.At(Position(0)->hid())->Awake() > 0;
}

// Walks the configured spells of the kind and keeps those the player has whose row is of grade 1.
// An unknown kind gives an empty list.
HeldList<SpellInfo> OwnedSpells(int kind) {
    HeldList<SpellInfo> owned;
    for (const auto& row : DataManager::Getspell(kind).value_or(List<ConfigSpell::Ptr>())) {
        const auto spell = Session()->SpellListInfo.ValueOr(row->spellId);
        if (spell && row->grade == 1) owned.Add(spell);
    }
    return owned;
}

bool OwnsSpell(int kind, int leastLevel) {
    return any_of(OwnedSpells(kind), [&](const auto& spell) { return spell->Level() >= leastLevel; });
}

// True when no slot is free or a spell of the kind is already placed. With spell 7 owned, slots
// {7, -1} give true. Slots {9, -1} give false if 9 is not among the owned spells of the kind, as 7
// could still go into the free slot.
bool HasNoSpellToPlace(int kind) {
    const List<int> placed = Database::GetTeamInfo(Session()->player->team)->spells;
    return !placed.Contains(emptySlot) ||
           any_of(OwnedSpells(kind), [&](const auto& spell) { return placed.Contains(spell->id); });
}

bool ThirdSummonIsSpent() {
    const auto boxes = Session()->boxes;
    // While the boxes have not been loaded the answer is false, so the group is not taken as done.
    // Otherwise the ticket must be used up and the third box's next free turn must lie ahead.
    return Database::GetItemCount(thirdSummonTicket) == 0 && boxes && (*boxes)[2]->freetime() > GetSynNowTime();
}

/// Without one, a farm on which nothing has been done.
Held<ManorInfo> OwnFarm() {
    const auto farms = Session()->manorinfo;
    return farms.empty() ? Hold(ManorInfo{}) : farms[0];
}

bool FirstFieldIsPlanted() {
    // A field that is absent from the farm counts as unplanted.
    const auto field = OwnFarm()->fields.ValueOr(0);
    return field && field->crop > 0;
}

}  // namespace

bool CheckGuidState(int guid) {
    switch (guid) {
        case 5: return any_of(Position(0)->jewels(), IsFilled);
        case 10: return HoldsHero(2);
        case 13: return IsFilled(At(Position(0)->equips(), 0));
        case 18: return Database::GetItemCount(firstSummonTicket) == 0;
        case 20: return HoldsHero(3);
        case 21:
        // Here the goal is met while the fourth place is empty, the reverse of group 20; group 50
        // does the same for the fifth.
        case 22: return !HoldsHero(3);
        case 26: return LeadIsAwakened();
        case 28: return Session()->dungeonInfo->starRewardList.Contains("1-0");
        case 42: return OwnsSpell(3, 1);
        case 43: return OwnsSpell(3, 2) || HasNoSpellToPlace(3);
        case 47: return ThirdSummonIsSpent();
        case 49: return HoldsHero(4) || IsInTeam(giftedHero);
        case 50: return !HoldsHero(4);
        case 53: return FirstFieldIsPlanted();
        case 54: return OwnFarm()->skills.ValueOr(1) > 0;
        case 58: return OwnFarm()->iswish > 0;
        case 59: return OwnsSpell(4, 1);
        case 68: return OwnsSpell(5, 1);
        // A group without a test never counts as done, so it is not skipped.
        default: return false;
    }
}

}  // namespace lantern::CommonFunManager
