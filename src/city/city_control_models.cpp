// The player's own figures: avatar, follower, pet and mount.

#include "city/city.h"
#include "city/city_control.h"
#include "config/rows/display.h"
#include "config/rows/hero.h"
#include "config/rows/pet.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "data/avatar.h"
#include "data/session.h"
#include "model/player_info.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/random.h"

namespace lantern {
namespace {

constexpr int noMount = -1;
constexpr int testRoles = 5;
/// A role resource that no table holds, so that the avatar stands in.
constexpr int standIn = -1;

void SetRidingClips(CityPlayerState& avatar, const std::string& stand, const std::string& move) {
    avatar.playerAniStr[static_cast<int>(PlayerState::ridestand)] = stand;
    avatar.playerAniStr[static_cast<int>(PlayerState::ridemove)] = move;
}

// A pet that the table lacks falls back to the resource of the default hero, so the caller always
// has a number to look up.
int MountResource(int ride) {
    const auto pet = ConfigPet::Find(ride);
    return pet ? pet->resourceId : ConfigHero::Get(GameManager::Instance().defaultHeroID)->resourceID;
}

// For a lead without a known model the answer is -1, and `CreateMine` then uses the name "gunman".
int OwnModel() {
    if (const auto model = Database::FindHeroFashionID()) return *model;
    City::Instance().ReportUnknownLead(Database::LeadHeroID());
    return standIn;
}

}  // namespace

std::string CityControl::OwnerName() const {
    return Session()->player->name;
}

void CityControl::CreateMine() {
    const int resourceID = OwnModel();
    if (std::exchange(heroResourceID, resourceID) == resourceID) return;
    RemoveAvatar();
    const std::string name = ModelNameOr(resourceID, "gunman");
    // The name is captured by value, because the callback may run after this function has
    // returned.
    avatarOrder_.Place(*this, PrefabsFactory::ROLE, name, [this, name] { CreateMineHero(name); });
}

void CityControl::CreateMineHero(const std::string& modelName) {
    BuildAvatar(modelName);
    const Arrival arrival = ArrivalPose();
    // The agent is off while its offset, position and heading are set, so it comes back on already
    // at the arrival pose.
    PlayerAgent->SetEnabled(false);
    PlayerAgent->baseOffset = arrival.baseOffset;
    PlayerAgent->avoidancePriority = 0;
    PlayerAgent->Object().SetPosition(arrival.position);
    PlayerAgent->Object().SetEuler({0, arrival.yaw, 0});
    PlayerAgent->SetEnabled(true);
    // Has to follow the placing: `LookPoint` by default reads the avatar's position.
    Pivot().SetPosition(LookPoint());
    WriteOwnPlate();
}

void CityControl::WriteOwnPlate() {
    // Does nothing before there is an avatar. `CreateMineHero` calls this at its end, so a name or
    // title that changed in the meantime is picked up then.
    if (Player) Player->SetPlayerTitle(OwnerName(), Session()->player->attrs[PlayerAttrEnum::TITLE]);
}

void CityControl::AddFollow(int follow) {
    // Cancelled first, so that a follower still on order cannot turn up after a newer choice or
    // after removal.
    followerOrder_.Cancel();
    NPC->RemoveModel();
    // 0 too, which a player without a follower has: it would bring the default hero, and then fail for want of a row.
    if (follow <= 0) return;
    // The plate needs the hero's row, so a hero that the tables lack ends the call here, before a model without a
    // plate is put down.
    const std::string name = GameManager::Instance().ModelName(ConfigHero::Get(follow)->resourceID);
    followerOrder_.Place(*this, PrefabsFactory::ROLE, name, [this, follow] {
        // The avatar's position is read when the model is placed, not when it was ordered, so the
        // follower appears where the avatar is by then.
        BuildFollower(GameManager::Instance().GetModelPrefab(follow), follow, AvatarPosition(), FollowerLead());
    });
}

void CityControl::AddOwnPet() {
    Global::DebugLog("创建宠物");
    AddPetFollow(Session()->player->ride);
}

// Needs an avatar, since `Player` is used unchecked on both paths. The old mount and any order for
// one go first; without a row for the new resource the riding clips are set but no model is
// ordered.
void CityControl::CrateRide(int ride) {
    mountOrder_.Cancel();
    Ride->RemoveModel();
    if (ride == noMount) {
        SetRidingClips(*Player, "", "");
        return Player->ChangeState(PlayerState::stand);
    }
    const auto ridden = ConfigPet::Get(Session()->player->ride);
    SetRidingClips(*Player, ridden->stand1, ridden->move);
    Player->SetPlayerRideAni(playerObj);
    if (const auto resource = ConfigRoleResourceTable::Find(MountResource(ride))) {
        mountOrder_.Place(*this, PrefabsFactory::PET, resource->resourceName,
                          [this, resource] { CreateRideModel(resource->resourceName); });
    }
}

void CityControl::CreateRideModel(const std::string& modelName) {
    // The avatar may be gone by the time the mount arrives, and the model has to stand under it.
    if (!Player) return;
    RideObj = StandUnder(PrefabsFactory::Instance().GetPetPrefab(modelName), *playerObj);
    Ride->roleType = CityRole::pet;
    Ride->SetAni(RideObj);
    Ride->Object().SetLocalPosition({});
    Ride->Object().SetLocalRotation(noRotation);
    Player->ChangeState(PlayerState::stand);
}

void CityControl::CreateRole() {
    // `role` holds the template, while the copy placed at the origin is not stored; `roleCount`
    // tells how many were made.
    role = Resources::TemplateRoot(fmt::format("TestRole/Role{}", Random::Int(0, testRoles)));
    role->Copy()->SetPosition({});
    ++roleCount;
    if (numText) numText->text = fmt::format("NUM:{}", roleCount);
}

}  // namespace lantern
