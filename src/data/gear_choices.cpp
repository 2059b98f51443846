/*
 * Finds the jewels, runes and equipment that a hero could put on, and tells whether there is
 * anything to offer. Jewels and runes share one set of templates, and `JewelSlots` and `RuneSlots`
 * supply what differs: the store, the slots of a position and the constants for the opening
 * levels. `Replacements` builds the lists to choose from, while `TypeToPutOn` stops at the first
 * fitting piece. Equipment is handled apart, since its slot is fixed by its kind. Everything is
 * read afresh from the session, and nothing here changes it.
 */
#include "data/gear_choices.h"

#include <algorithm>
#include <optional>

#include "base/search.h"
#include "base/sort.h"
#include "config/rows/global.h"
#include "config/rows/jewel.h"
#include "config/rows/rune.h"
#include "data/equipment.h"
#include "data/orders.h"
#include "data/session.h"
#include "data/teams.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {
namespace {

using protobuf::PBEquipInfo;
using protobuf::PBPositionInfo;

constexpr int plainQuality = 1;
constexpr int noType = -1;

// Jewels and runes are worn alike: one of each type, in slots that open at the player levels of consecutive constants.
struct JewelSlots {
    using Piece = Jewelinfo;
    using Kind = ConfigJewel;
    static constexpr int count = 4;
    // Slot n opens at the level in constant 3008 + n, so the four slots read 3008 to 3011.
    static constexpr int firstLevelId = 3008;
    static auto Store() { return Session()->bagInfo->allJewelinfodic; }
    static const auto& Of(const PBPositionInfo& position) { return position.jewels(); }
};

struct RuneSlots {
    using Piece = Runeinfo;
    using Kind = ConfigRuneInfo;
    static constexpr int count = 8;
    // The eight slots read the constants 56000 to 56007.
    static constexpr int firstLevelId = 56000;
    static auto Store() { return Session()->bagInfo->allRuneinfoodic; }
    static const auto& Of(const PBPositionInfo& position) { return position.runes(); }
};

template <class Slots>
int TypeOf(const Held<typename Slots::Piece>& piece) {
    return Slots::Kind::Get(piece->bid)->type;
}

// A negative uid marks a free slot and is skipped. Any other uid must have a record in the store,
// as `At` throws without one.
template <class Slots>
List<int> WornTypes(const PBPositionInfo& position) {
    List<int> types;
    for (int uid : Slots::Of(position)) {
        if (uid >= 0) types.Add(TypeOf<Slots>(Slots::Store().At(uid)));
    }
    return types;
}

// The type being replaced stays on offer, while the types in the hero's other slots are left out,
// because a hero wears one of each. With types 1, 2 and 3 worn and `type` 2, only 1 and 3 are
// taken, so pieces of type 2 or 4 are listed.
template <class Slots>
HeldList<typename Slots::Piece> Replacements(const PBPositionInfo& position, int type) {
    const auto taken = WornTypes<Slots>(position).Where([&](int worn) { return worn != type; });
    auto pieces = InDisplayOrder(
        Slots::Store().Values().Where([&](const auto& piece) { return !taken.Contains(TypeOf<Slots>(piece)); }));
    // False sorts before true, so unworn pieces come first. The display order within each half
    // lasts only as long as `SortBy` is stable.
    SortBy(pieces, [](const auto& piece) { return piece->IsWorn(); });
    return pieces;
}

template <class Slots>
int OpenSlotCount() {
    int open = 0;
    for (int slot = 0; slot < Slots::count; ++slot) {
        // The comparison adds 1 for each slot that is open. At player level 30, opening levels of
        // 10, 20, 30 and 40 give 3.
        open += GlobalParam(Slots::firstLevelId + slot) <= Session()->player->level;
    }
    return open;
}

/// The type of the first unworn piece, in the bag's order, that the hero could put into a free slot (one of `wanted`
/// when given); none without a free slot. Nothing past that piece is read, nor the slots' levels once every slot is
/// taken, so no row missing there makes it fail.
template <class Slots>
std::optional<int> TypeToPutOn(int hid, std::optional<int> wanted = {}) {
    Held<PBPositionInfo> wearer;  // the last position of the hero
    for (const auto& position : ShownTeam()->list) {
        if (position->hid() == hid) wearer = position;
    }
    // A hero who is not in the shown team counts as wearing nothing, so every type is still free
    // for it.
    const List<int> worn = wearer ? WornTypes<Slots>(*wearer) : List<int>();
    if (worn.Count() >= Slots::count || worn.Count() >= OpenSlotCount<Slots>()) return {};
    for (const auto& piece : Slots::Store().Values()) {
        if (piece->IsWorn()) continue;
        const int type = TypeOf<Slots>(piece);
        if (!worn.Contains(type) && (!wanted || type == *wanted)) return type;
    }
    return {};
}

HeldList<PBEquipInfo> Equipment() {
    return Session()->bagInfo->allEquipInfo.Values();
}

HeldList<PBEquipInfo> UnwornEquipment(int slot) {
    return Equipment().Where([&](const auto& piece) { return !IsWorn(*piece) && SlotOf(*piece) == slot; });
}

/// Where the gem window lists the piece; nowhere when its wearer has left the shown team.
std::optional<int> GemWindowPart(const PBEquipInfo& piece) {
    // The part number is the place of the wearer in the team. In a team of five, parts 0 to 4 are
    // the heroes, 5 is for pieces worn only in other teams and 6 for unworn ones.
    const auto heroes = Mapped(ShownTeam()->list, [](const auto& position) { return position->hid(); });
    const int otherTeams = heroes.Count();
    if (!IsWorn(piece)) return otherTeams + 1;

    // An entry of `use` has the team's index as its key and the hero's id as its value.
    const auto wearer = std::ranges::find(piece.use(), Session()->CurrentTeamIndex, &protobuf::IntIntEntry::key);
    if (wearer == piece.use().end()) return otherTeams;
    const int position = heroes.IndexOf(wearer->value());
    return position >= 0 ? std::optional(position) : std::nullopt;
}

}  // namespace

HeldList<Jewelinfo> GetSelectjewel(int heroindex, int type) {
    const auto position = ShownTeam()->list[heroindex];
    // Jewels that this hero already wears are dropped as well. The team in the entry is not
    // compared, so wearing one in another team counts too.
    return Replacements<JewelSlots>(*position, type).Where([&](const auto& jewel) {
        return std::ranges::none_of(jewel->use, [&](const auto& wearer) { return wearer->value() == position->hid(); });
    });
}

HeldList<Runeinfo> GetSelectrune(int heroindex, int type) {
    return Replacements<RuneSlots>(*ShownTeam()->list[heroindex], type);
}

// Unworn pieces come first in display order, followed by the worn ones in the order of
// `GetAllTeamInfoEquip`. A piece that `nowheroid` wears in any team is left out.
HeldList<PBEquipInfo> GetSelectEquip(int index, int nowheroid) {
    auto pieces = InDisplayOrder(UnwornEquipment(index));
    for (int uid : GetAllTeamInfoEquip(index)) {
        const auto piece = Session()->bagInfo->allEquipInfo.At(uid);
        if (std::ranges::count(piece->use(), nowheroid, &protobuf::IntIntEntry::value) == 0) pieces.Add(piece);
    }
    return pieces;
}

HeldList<PBEquipInfo> GetGemUIallEquips() {
    // Pieces without a part must go before the sort, because its key dereferences the optional.
    auto pieces = Equipment().Where([](const auto& piece) { return GemWindowPart(*piece).has_value(); });
    SortBy(pieces, [](const auto& piece) { return std::pair(*GemWindowPart(*piece), SlotOf(*piece)); });
    return pieces;
}

// Only pieces in their basic state qualify: level 1, no star and the plain quality.
HeldList<PBEquipInfo> GetGuildMissionEquip(int index) {
    return Equipment().Where([&](const auto& piece) {
        return !CheckTeamEquip(piece->uid()) && LevelOf(*piece) == 1 && StarOf(*piece) == 0 &&
               SlotOf(*piece) == index && KindOf(*piece)->quality == plainQuality;
    });
}

// The result holds the kinds of the jewels, not their uids, and is shorter than the slot list when
// slots are empty.
List<int> GetTeaminfoHero(int heroindex) {
    constexpr int emptySlot = -1;
    const auto position = ShownTeam()->list[heroindex];
    List<int> kinds;
    for (int uid : position->jewels()) {
        if (uid != emptySlot) kinds.Add(JewelSlots::Store().At(uid)->bid);
    }
    return kinds;
}

// `pid` is a hero's id, compared with the `hid` of the positions.
bool CheckteamJewels(int pid) {
    return TypeToPutOn<JewelSlots>(pid).has_value();
}

// The answer is either `jewelpostype` itself or -1, so it works as a yes or no for that one type.
int CheckteamJewelsPosition(int pid, int jewelpostype) {
    return TypeToPutOn<JewelSlots>(pid, jewelpostype).value_or(noType);
}

int CheckteamRunesPosition(int pid, int jewelpostype) {
    return TypeToPutOn<RuneSlots>(pid, jewelpostype).value_or(noType);
}

// Looks at the bag alone: no hero, level or piece already worn in the slot is considered.
bool CheckteamEquips(int index) {
    return !UnwornEquipment(index).empty();
}

}  // namespace lantern::Database
