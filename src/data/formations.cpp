/*
 * Translates between a spell, its level and the id of the `ConfigSpell` row for that level. The
 * session's records are keyed by `spellId`, while most windows' ids are row ids, so functions that
 * take a row id look up its `spellId` first. Levels come from the player's record, with level 1
 * standing in for a spell that is not owned.
 */
#include "data/formations.h"

#include "base/search.h"
#include "data/groups.h"
#include "data/session.h"
#include "data/tables.h"
#include "data/teams.h"

namespace lantern::Database {
namespace {

int ShownLevel(int spellId) {
    const auto spell = Session()->SpellListInfo.ValueOr(spellId);
    return spell ? spell->Level() : 1;
}

}  // namespace

int Getzhenfascore() {
    const auto owned = Session()->SpellListInfo;
    int score = 0;
    for (const auto& row : ConfigSpell::All()) {
        // Only the row at the spell's present level counts: a spell at level 3 adds the score of
        // row 3, not those of rows 1 and 2.
        const auto spell = owned.ValueOr(row->spellId);
        // A record that lacks the level is at none.
        if (spell && EntryOf(spell->attrs, SpellInfo::levelEntry) == row->level) score += row->score;
    }
    return score;
}

Held<SpellInfo> GetSpellinfo(int id) {
    return Session()->SpellListInfo.ValueOr(ConfigSpell::Get(id)->spellId);
}

bool IsSpellUp(int id) {
    const auto spell = GetSpellinfo(id);
    return spell && spell->Spellredpoint();
}

int GetFazhenId(int type, int grade) {
    // Without the table the answer is 0, before any row is looked up.
    if (!GetTableNew("ConfigSpell")) return 0;
    // Each row is compared with the level of its own spell, so the group may mix several spells.
    // The first match wins.
    const auto found = FirstWhere(RowsOfGroup(DataManager::Getspell, type), [&](const auto& row) {
        return row->grade == grade && row->level == ShownLevel(row->spellId);
    });
    return found ? found->id : 0;
}

int FindspellsFaZhenid(int sid) {
    return FindspellsFaZhenid(sid, ShownLevel(sid));
}

int FindspellsFaZhenid(int sid, int level) {
    const auto found =
        FirstWhere(ConfigSpell::All(), [&](const auto& row) { return row->spellId == sid && row->level == level; });
    return found ? found->id : 0;
}

int GetzhanfaUPid(int id) {
    return Required(DataManager::Getspell(id, DataManager::defaultSpellLevel), "the spell's top level").id;
}

int GetNextSpellPlayerlevel(int spellid) {
    const auto spell = Session()->SpellListInfo.ValueOr(spellid);
    return spell ? spell->SpellNextLevel() : -1;
}

void SetSpells(const List<int>& spells) {
    // The copy keeps later changes to the caller's list out of the team. The team written is
    // `player->team`, which need not be the one on show.
    GetTeamInfo(Session()->player->team)->spells = spells.Clone();
}

}  // namespace lantern::Database
