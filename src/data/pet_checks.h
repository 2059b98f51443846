#pragma once

#include "model/pet.h"

namespace lantern::Database {

/// The player's pets in the order of `SortPet`.
HeldList<PetInfo> SortPetPack();

// Whether the player can take the step now. These two throw for a pet that is not owned, and answer false when
// a row the step needs is missing, so that the pet lists never fail.
bool CheckPetCanStarUp(int petid);
bool CheckPetCanAwake(int petid);
/// False for a pet that is not owned.
bool CheckPetCanLevelup(int petid);

/// Whether pets are open and one of this type is carried by nobody.
bool CheckIsPet(int type);

}  // namespace lantern::Database
