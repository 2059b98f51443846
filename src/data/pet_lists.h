#pragma once

// The lists of the pet windows.

#include <optional>

#include "config/terms.h"
#include "model/pet.h"

namespace lantern::Database {

/// The player's pets, and the open ones still to get.
petPack GetPetsInfo();
/// Whether the pet is not owned, and the chips for it are.
bool CheckPetCanCombining(int id);
/// Pets that can be combined come first, then by falling quality and id.
int SortNoHabePet(int x, int y);

/// The pets of this type for the hero at that position of the shown team: the free ones, then those of other heroes.
HeldList<PetInfo> GetSelectpet(int heroindex, int type);
/// The free pets that have been raised.
HeldList<PetInfo> GetCanRebornPets();
/// The position of the pet's first carrier, and its place among that hero's pets.
std::optional<IntIntTerm> GetPetposinfo(int petid);

}  // namespace lantern::Database
