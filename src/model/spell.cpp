/*
 * Decides when a spell can be raised. Spellredpoint checks the limit at the player's present level
 * and the price, while SpellNextLevel searches the limits of higher player levels and ignores the
 * price.
 */
#include "model/spell.h"

#include "data/data_manager.h"
#include "data/session.h"
#include "model/from_message.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

// A level of 0 or less gives null without a lookup, and both callers then stop at their row check.
ConfigSpell::Ptr RowAtLevel(int spell, int level) {
    return level > 0 ? DataManager::Getspell(spell, level) : nullptr;
}

/// 0, which no row has, for a spell whose message gave no level.
int KnownLevel(const SpellInfo& spell) {
    return spell.attrs.HasIndex(0) ? spell.Level() : 0;
}

/// Whether the limit lets this grade of spell rise above `level`.
bool AllowsRaising(const ConfigSpellLvLimit& limit, int grade, int level) {
    // Grades count from 1: grade 2 reads limit.grade[1], and a limit of 30 there lets level 29
    // rise but not level 30.
    return limit.grade.HasIndex(grade - 1) && level < limit.grade[grade - 1];
}

}  // namespace

Held<SpellInfo> SpellInfo::From(const protobuf::PBSpellInfo& spell) {
    return NamesakesOf<SpellInfo>(spell);
}

bool SpellInfo::Spellredpoint() const {
    const auto player = Session()->player;
    const int level = KnownLevel(*this);
    const auto row = RowAtLevel(id, level);
    const auto limit = ConfigSpellLvLimit::Find(player->level);
    if (!row || !limit || !AllowsRaising(*limit, row->grade, level)) return false;

    // The cost stands in the row of the level to be reached. At the top level there is no such
    // row, hence no red point.
    const auto next = RowAtLevel(id, level + 1);
    return next && player->Money(Currency::spellPoints) >= next->costPoint &&
           player->Money(Currency::coins) >= next->costCoin;
}

int SpellInfo::SpellNextLevel() const {
    const int level = KnownLevel(*this);
    const auto row = RowAtLevel(id, level);
    if (!row) return -1;
    const int playerLevel = Session()->player->level;
    for (const auto& limit : ConfigSpellLvLimit::All()) {
        // Returns the first match in table order.
        if (limit->pLevel > playerLevel && AllowsRaising(*limit, row->grade, level)) return limit->pLevel;
    }
    return -1;
}

}  // namespace lantern
