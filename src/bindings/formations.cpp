/*
 * Offers Lua the formation and spell queries of `Database`, together with a lookup of spell
 * configuration rows.
 */
#include "data/formations.h"
#include "config/rows/spell.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Formations) {
    // `FindspellsFaZhenid` is told apart by its one or two arguments. `GetConfigSpell` caps the id
    // at the row count: with 50 rows, 60 finds row 50 and 12 finds row 12.
    lua::Facade(state, "Database")
        .Op("Getzhenfascore", &Database::Getzhenfascore)
        .Op("GetSpellinfo", lua::AsTable(&Database::GetSpellinfo))
        .Op("IsSpellUp", &Database::IsSpellUp)
        .Op("GetFazhenId", &Database::GetFazhenId)
        .Op("FindspellsFaZhenid", lua::Taking<int>(&Database::FindspellsFaZhenid))
        .Op("FindspellsFaZhenid", lua::Taking<int, int>(&Database::FindspellsFaZhenid))
        .Op("GetzhanfaUPid", &Database::GetzhanfaUPid)
        .Op("GetNextSpellPlayerlevel", &Database::GetNextSpellPlayerlevel)
        .Op("SetSpells", &Database::SetSpells)
        .Op("GetConfigSpell", [](int id) { return ConfigSpell::Find(std::min(id, ConfigSpell::Count())); });
}

}  // namespace lantern
