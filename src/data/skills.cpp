/*
 * Works out what heroes and jewels gain from their grades. Rows of the configuration tables are
 * picked by group and level, and `GetexclusiveSkillAttr` adds up those that the given grades
 * unlock. Only the jewel's skill level depends on the session, where it is counted from bits.
 */
#include "data/skills.h"

#include <algorithm>
#include <bit>

#include "base/search.h"
#include "config/rows/player.h"
#include "data/groups.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "net/encoding.h"
#include "net/messages/common.pb.h"

namespace lantern::Database {
namespace {

// The lead heroes that level like the player.
constexpr int firstMainHero = 20001;
constexpr int lastMainHero = 20016;
constexpr unsigned jewelSkillBits = 0b111111;

/// The sum keeps the first key that it is given.
void AddTo(IntIntTerm& sum, IntIntTerm term) {
    // A term with key 0 is ignored along with its value: the terms (5, 2), (0, 9) and (5, 3) add
    // up to (5, 5).
    if (term.key == 0) return;
    if (sum.key == 0) sum.key = term.key;
    sum.value += term.value;
}

Held<protobuf::IntIntEntry> EntryOf(IntIntTerm term) {
    const auto entry = NewMessage<protobuf::IntIntEntry>();
    entry->set_key(term.key);
    entry->set_value(term.value);
    return entry;
}

}  // namespace

ConfigSkill::Ptr GetSkill(int group, int level) {
    return DataManager::GetSkill(group, level - 1);
}

std::optional<Entries> GetexclusiveSkillAttr(int group, int awake, int star) {
    const auto rows = DataManager::GetHeroSkill(group);
    if (rows.empty()) return std::nullopt;
    IntIntTerm spell, first, second;
    for (const auto& row : rows) {
        // `owned` is fixed to true, so the answer depends on the given grades and not on whether
        // the player has the hero.
        if (!IsUnlocked(*row, /*owned=*/true, awake, star)) continue;
        AddTo(spell, {row->spellId, row->spellLevel});
        AddTo(first, row->attr[0]);
        AddTo(second, row->attr[1]);
    }
    // Callers get four entries in this fixed order even if no row is unlocked. The range comes
    // from the first row, unlocked or not.
    return Entries{EntryOf(spell), EntryOf(first), EntryOf(second), EntryOf({.value = rows[0]->addRange})};
}

int GetHeroUPLevelNeedExp(int heroLV, int heroid) {
    // A hero of level 5 reads row 6. From `topLevel` on, the row of `topLevel` is used, so the
    // lookup does not run past it.
    const auto next = ConfigLevelUp::Get(std::min(heroLV, topLevel - 1) + 1);
    if (heroid >= firstMainHero && heroid <= lastMainHero) return next->mainExp;
    // Other heroes pay by quality; the subtraction puts `lowestLevellingQuality` at index 0.
    return next->exp[ConfigHero::Get(heroid)->quality - lowestLevellingQuality];
}

int GetJewelskilllevel(int jewelid) {
    const auto successes = static_cast<unsigned>(Session()->bagInfo->allJewelinfodic.At(jewelid)->isSuccess);
    // Each success among the lowest six bits adds a level to the first: bits 0b101 give level 3,
    // and six successes give 7.
    return 1 + std::popcount(successes & jewelSkillBits);
}

ConfigJewelStarUp::Ptr GetJewelUpstarinfo(int stargroup, int starnum) {
    return FirstWhere(RowsOfGroup(DataManager::getjewelStarUp, stargroup),
                      [&](const auto& row) { return row->star == starnum; });
}

}  // namespace lantern::Database
