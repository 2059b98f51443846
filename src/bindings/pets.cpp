/*
 * Hands three pet score functions to scripts as plain function pointers in the table Database.
 */
#include "data/pets.h"

#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Pets) {
    lua::Facade(state, "Database")
        .Op("GetPetScore", &Database::GetPetScore)
        .Op("GetAllPetPackScore", &Database::GetAllPetPackScore)
        .Op("GetPetScoreNextlevel", &Database::GetPetScoreNextlevel);
}

}  // namespace lantern
