/*
 * Gives scripts their lookups of pets, pet chips and runes in the table Database. Functions that
 * return structured data are wrapped in lua::AsTable, while the lambdas fetch from the session and
 * convert with lua::ToTable. The skill level functions are bound without conversion.
 */
#include "data/pet_lists.h"

#include "data/growth_groups.h"
#include "data/session.h"
#include "net/messages/hero.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(PetLists) {
    using namespace Database;
    // The lambdas reach petPackInfo through Session() at the time of the call, so it must be set
    // before a script asks. The awake groups and talent groups come from DataManager, yet scripts
    // find them under Database too.
    lua::Facade(state, "Database")
        .Op("GetPetsInfo", lua::AsTable(&GetPetsInfo))
        .Op("CheckPetCanCombining", &CheckPetCanCombining)
        .Op("SortNoHabePet", &SortNoHabePet)
        .Op("GetSelectpet", lua::AsTable(&GetSelectpet))
        .Op("GetCanRebornPets", lua::AsTable(&GetCanRebornPets))
        .Op("GetPetposinfo", lua::AsTable(&GetPetposinfo))
        .Op("GetPetinfo", [](int petid) { return lua::ToTable(Session()->petPackInfo->pets.ValueOr(petid)); })
        .Op("GetPetChip", [](int cid) { return lua::ToTable(Session()->petPackInfo->chips.ValueOr(cid)); })
        .Op("GetAallPetchipinfo", [] { return lua::ToTable(Session()->petPackInfo->chips.Values()); })

        .Op("GetPetStarInfo", lua::AsTable(&GetPetStarInfo))
        .Op("GetPetAwakeInfo", lua::AsTable(&GetPetAwakeInfo))
        .Op("GetPetawakegroup", lua::AsTable(&DataManager::GetPetAwakegroup))
        .Op("GetPetTalentGroup", lua::AsTable(&DataManager::GetPetTalent))
        .Op("GetPetTalentInfo", lua::AsTable(&GetPetTalentInfo))
        .Op("GetPetSkilllevel", &GetPetSkilllevel)
        .Op("GetRuneStarInfoSingle", lua::AsTable(&GetRuneStarInfoSingle))
        .Op("GetRuneAwakeInfo", lua::AsTable(&GetRuneAwakeInfo))
        .Op("GetRuneawakegroup", lua::AsTable(&DataManager::GetRuneAwakegroup))
        .Op("GetRuneStarInfo", lua::AsTable(&GetRuneStarInfo))
        .Op("GetRuneSkilllevel", &GetRuneSkilllevel);
}

}  // namespace lantern
