/*
 * Puts the sorting of pets and the checks on their upgrades into the script table Database, each
 * as a bare function pointer with no adapter in between.
 */
#include "data/pet_checks.h"
#include "data/orders.h"
#include "net/messages/common.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(PetChecks) {
    lua::Facade(state, "Database")
        .Op("SortPetPack", &Database::SortPetPack)
        .Op("SortPet", &Database::SortPet)
        .Op("CheckPetCanStarUp", &Database::CheckPetCanStarUp)
        .Op("CheckPetCanAwake", &Database::CheckPetCanAwake)
        .Op("CheckPetCanLevelup", &Database::CheckPetCanLevelup)
        .Op("CheckIsPet", &Database::CheckIsPet);
}

}  // namespace lantern
