/*
 * Builds the lists of owned, missing, selectable and rebornable pets from the session's pet pack
 * and the pet table, and finds where a pet is placed in a team. Each call reads the session afresh
 * and keeps nothing. A pet's `use` entries name its carriers, with the team index as key and the
 * hero id as value.
 */
#include "data/pet_lists.h"

#include <algorithm>

#include "base/sort.h"
#include "config/rows/pet.h"
#include "data/orders.h"
#include "data/pet_checks.h"
#include "data/session.h"
#include "model/team.h"
#include "net/message_fields.h"
#include "net/messages/hero.pb.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {
namespace {

auto OwnedPets() {
    return Session()->petPackInfo->pets;
}

HeldList<protobuf::PBPositionInfo> PositionsOf(int team) {
    const auto teams = Session()->teamListInfo;
    // An index outside the teams gives an empty list, so callers find no position instead of
    // failing.
    return teams.HasIndex(team) ? teams[team]->list : HeldList<protobuf::PBPositionInfo>{};
}

// The greater tuple is the better pet: one ready to combine beats one that is not, whatever their
// quality. A kind without a row counts as quality 0.
auto Promise(int petid) {
    const auto kind = ConfigPet::Find(petid);
    return std::tuple(CheckPetCanCombining(petid), kind ? kind->quality : 0, petid);
}

}  // namespace

petPack GetPetsInfo() {
    petPack pack{.havepets = SortPetPack()};
    for (const auto& kind : ConfigPet::All()) {
        if (kind->isOpen == 1 && !OwnedPets().Contains(kind->id)) pack.nohave.Add(kind->id);
    }
    Sort(pack.nohave, SortNoHabePet);
    return pack;
}

bool CheckPetCanCombining(int id) {
    const auto kind = ConfigPet::Find(id);
    // An owned pet cannot be combined again, even with enough chips for it.
    if (!kind || OwnedPets().Contains(id)) return false;
    const auto chips = Session()->petPackInfo->chips.ValueOr(kind->chipId);
    const auto recipe = ConfigPetChip::Find(kind->chipId);
    return chips && recipe && chips->num() >= recipe->need;
}

int SortNoHabePet(int x, int y) {
    // Equal ids need their own answer, since the line below would say 1 for them.
    if (x == y) return 0;
    return Promise(x) > Promise(y) ? -1 : 1;
}

HeldList<PetInfo> GetSelectpet(int heroindex, int type) {
    const auto positions = PositionsOf(Session()->CurrentTeamIndex);
    // Without such a position `hero` is 0, and the filter then drops just the pets that have a
    // carrier value of 0.
    const int hero = positions.HasIndex(heroindex) ? positions[heroindex]->hid() : 0;
    auto offered = InDisplayOrder(OwnedPets().Values().Where([&](const auto& pet) {
        const auto kind = ConfigPet::Find(pet->id);
        // Pets that this hero already carries are left out, whichever team the entry belongs to.
        return kind && kind->type == type &&
               std::ranges::none_of(pet->use, [&](const auto& carrier) { return carrier->value() == hero; });
    }));
    // False sorts before true, so free pets move to the front. The display order within both
    // groups lasts only if this sort leaves equal elements in their order.
    SortBy(offered, [](const auto& pet) { return !pet->use.empty(); });
    return offered;
}

HeldList<PetInfo> GetCanRebornPets() {
    // Level 1 without stars or awakenings counts as not raised.
    return OwnedPets().Values().Where(
        [](const auto& pet) { return pet->use.empty() && (pet->Level() > 1 || pet->Star() > 0 || pet->Awake() > 0); });
}

std::optional<IntIntTerm> GetPetposinfo(int petid) {
    const auto pet = OwnedPets().ValueOr(petid);
    if (!pet || pet->use.empty()) return std::nullopt;
    const auto carrier = pet->use[0];
    const auto positions = PositionsOf(carrier->key());
    for (int index = 0; index < positions.Count(); ++index) {
        const int place = ToList(positions[index]->pets()).IndexOf(petid);
        // Both the hero and the pet must match. The second pet of the third position gives {2, 1}.
        if (positions[index]->hid() == carrier->value() && place >= 0) return IntIntTerm{index, place};
    }
    // The recorded carrier may not be found in the team's positions with this pet; then there is
    // no answer.
    return std::nullopt;
}

}  // namespace lantern::Database
