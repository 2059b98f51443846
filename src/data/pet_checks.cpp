/*
 * Decides whether a pet can gain a star, an awakening or a level, by comparing its record in the
 * session with the config row of the next step and with what the player holds. The checks change
 * nothing and spend nothing. The first two also feed the pet order in `orders.cpp`, which
 * `SortPetPack` uses in turn, so they run for each pet whenever the pets are sorted.
 */
#include "data/pet_checks.h"

#include <algorithm>

#include "config/rows/global.h"
#include "data/bag.h"
#include "data/data_manager.h"
#include "data/orders.h"
#include "data/session.h"
#include "features/common/features.h"
#include "features/common/open_checks.h"
#include "net/messages/hero.pb.h"

namespace lantern::Database {
namespace {

constexpr int lowestPetQuality = 3;
constexpr int petExpPerPointId = 52003;

/// Nothing for a pet whose kind or quality has no row: such a pet takes no step.
ConfigPetQuality::Ptr CapsOf(const ConfigPet::Ptr& kind) {
    // The rows count from 1 at the lowest quality: quality 3 finds row 1 and quality 5 row 3.
    return kind ? ConfigPetQuality::Find(kind->quality - lowestPetQuality + 1) : nullptr;
}

}  // namespace

HeldList<PetInfo> SortPetPack() {
    return InDisplayOrder(Session()->petPackInfo->pets.Values());
}

bool CheckPetCanStarUp(int petid) {
    const auto pack = Session()->petPackInfo;
    const auto pet = pack->pets.At(petid);
    const auto kind = ConfigPet::Find(petid);
    const auto caps = CapsOf(kind);
    // `caps` is null whenever `kind` is, so past this line `kind` can be dereferenced.
    if (!caps || pet->Star() >= caps->starMax) return false;

    const auto next = DataManager::GetPetStar(kind->starId, pet->Star() + 1);
    const auto chips = pack->chips.ValueOr(kind->chipId);
    // Without an entry for the chips the answer is false, whatever the cost.
    return next && chips && chips->num() >= next->costChip &&
           Session()->player->Money(Currency::coins) >= next->costCoin;
}

bool CheckPetCanAwake(int petid) {
    const auto pet = Session()->petPackInfo->pets.At(petid);
    const auto kind = ConfigPet::Find(petid);
    const auto caps = CapsOf(kind);
    if (!caps || pet->Awake() >= caps->awakeMax) return false;

    const auto player = Session()->player;
    const auto next = DataManager::GetPetAwake(kind->awakeId, pet->Awake() + 1);
    if (!next || player->Money(Currency::coins) < next->costCoin || pet->Level() < next->level) return false;
    // The first cost is paid from the player's money and the second from the bag. An id of 0 means
    // that there is no such cost.
    const auto [currency, amount] = next->cost[0];
    const auto [item, count] = next->cost[1];
    return (currency == 0 || player->Money(currency) >= amount) && (item == 0 || BagHolds(item, count));
}

bool CheckPetCanLevelup(int petid) {
    const auto player = Session()->player;
    const auto pet = Session()->petPackInfo->pets.ValueOr(petid);
    // A pet cannot rise above the player's level.
    if (!pet || pet->Level() >= player->level) return false;

    const auto kind = ConfigPet::Find(petid);
    const auto next = ConfigPetLevelUp::Find(pet->Level() + 1);
    // `exp` has one entry per quality, with index 0 for quality 3.
    if (!kind || !next || !next->exp.HasIndex(kind->quality - lowestPetQuality)) return false;
    const int missingExp = next->exp[kind->quality - lowestPetQuality] - pet->Exp();
    const int expPerPoint = FindGlobalParam(petExpPerPointId).value_or(0);
    // With 1000 needed, 400 gained and 10 experience per point, the player must hold 60 points. A
    // missing or zero parameter makes the need 0 and avoids a division by zero.
    return player->Money(Currency::petExp) >= (expPerPoint == 0 ? 0 : Divide(missingExp, expPerPoint));
}

bool CheckIsPet(int type) {
    return CommonFunManager::OpenUIbyID(Feature::pets) &&
           std::ranges::any_of(Session()->petPackInfo->pets.Values(), [&](const auto& pet) {
               return pet->use.empty() && ConfigPet::Get(pet->id)->type == type;
           });
}

}  // namespace lantern::Database
