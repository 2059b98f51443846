#include "data/formations.h"

#include "config/rows/spell.h"
#include "data/session.h"
#include "model/spell.h"

namespace lantern::Database {

int Getzhenfascore() {
    const auto owned = Session()->SpellListInfo;
    int score = 0;
    for (const auto& row : ConfigSpell::All()) {
        const auto spell = owned.ValueOr(row->spellId);
        if (spell && spell->Level() == row->level) score += row->score;
    }
    return score;
}

}  // namespace lantern::Database
