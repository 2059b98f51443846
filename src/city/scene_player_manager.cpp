/*
 * Builds the figure of another player from the session's data and moves a wandering one about.
 * `SetRole` and `SetShowRole` first pick the player's entry, then order the model; the matching
 * builder runs once its template is there and places, names and, for a shown figure, freezes it.
 * After that `OnFrame` alternates between `Walk` and `Rest`, which hand over to each other through
 * `playerisRun`, while a shown figure is left alone.
 */
#include "city/scene_player_manager.h"

#include "base/parse.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "data/session.h"
#include "features/common/screen_measures.h"
#include "platform/engine/scene/random.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr float shortestStay = 4;
constexpr float longestStay = 8;
constexpr float arrivalDistance = 1.5F;
/// Where the builders that need no wander points put a figure, from the party's object.
constexpr Vec3 aside{-3, 0, 3};

Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

}  // namespace

REGISTER_COMPONENT(SceneplayerManager);

void SceneplayerManager::OnStart() {
    RoleCamera = CameraNamed("RoleCamera");
    staytime = Random::Real(shortestStay, longestStay);
}

void SceneplayerManager::SetPositionsInfo(Ref<SceneObject> cityObj) {
    if (cityObj) positions = PointsOf(*cityObj, "sceneplayerPos");
}

void SceneplayerManager::TakeInfo(const HeldList<ScenePlayerInfo>& players) {
    // "playerRole12" gives index 12. Both prefixes have ten characters, so cutting off the length
    // of one serves the shown figures too.
    info = players[Parse<int>(Object().name.substr(wandererPrefix.size()))];
    TakeTitleColor();
    SetChaseDistance();
}

void SceneplayerManager::SetRole() {
    IsShowPlayer = false;
    TakeInfo(Session()->ScenePlayeractives);
    if (!positions.empty()) {
        scenePoint = Random::Int(0, positions.Count());
        startPos = positions[scenePoint]->Position();
    }
    Global::DebugLog(fmt::format("人物id:  {}    宠物id:  {}   NPCid:  {}", info->role, info->ride, info->follow));
    CreateHero();
}

void SceneplayerManager::SetShowRole() {
    IsShowPlayer = true;
    TakeInfo(Session()->ScenePlayershows);
    CreateShowHero();
    positions.Clear();
}

std::string SceneplayerManager::OwnerName() const {
    // "Ann$7" is shown as "Ann"; a name without '$' stays whole, because the failed search gives
    // the largest length.
    return IsShowPlayer ? info->name.substr(0, info->name.find('$')) : info->name;
}

void SceneplayerManager::CreateHero() {
    OrderAvatar(&SceneplayerManager::CreateHeroModel);
}

void SceneplayerManager::CreateShowHero() {
    OrderAvatar(&SceneplayerManager::CreateShowHeroModel);
}

void SceneplayerManager::OrderAvatar(void (SceneplayerManager::*build)(const std::string&)) {
    RemoveAvatar();
    // A positive `follow` takes precedence over `role` for the avatar's own model. With no name
    // for either, the old avatar is gone and nothing is ordered.
    const std::string name = ModelNameOr(info->follow > 0 ? info->follow : info->role, "");
    if (!name.empty()) avatarOrder_.Place(*this, PrefabsFactory::ROLE, name, [=, this] { (this->*build)(name); });
}

void SceneplayerManager::CreateHeroModel(const std::string& modelName) {
    BuildAvatar(modelName);
    // A path left from an earlier walk would lead the agent away from the new start.
    PlayerAgent->ClearPath();
    PlayerAgent->Object().SetPosition(OnGround(startPos));
    // Or the holders would set out from wherever the template has them.
    for (const auto& holder : {NPC, PetNPC}) holder->Object().SetPosition(AvatarPosition());
    Introduce();
    AddPetFollow(info->ride);
}

void SceneplayerManager::CreateShowHeroModel(const std::string& modelName) {
    BuildAvatar(modelName);
    playerObj->SetLocalEuler({0, 180, 0});
    startPos = positions.empty() ? Vec3(0) : positions[Random::Int(0, positions.Count())]->Position();
    PlayerAgent->Object().SetLocalPosition(OnGround(startPos));
    Introduce();
}

// Expects the avatar to be built and in place, since a shown figure loses its agent here. A
// wanderer gets its plate and nothing more.
void SceneplayerManager::Introduce() {
    Player->SetPlayerTitle(OwnerName(), info->title);
    if (!IsShowPlayer) return;
    Player->ChangeAni(PlayerState::stand);
    if (Player->roleAni) Player->roleAni->OnAnimate();  // it must have struck the pose before it freezes
    Player->ChangeState(PlayerState::motionless);
    PlayerAgent->SetEnabled(false);
}

void SceneplayerManager::CreateMine() {
    RemoveAvatar();
    // Unlike `OrderAvatar`, this ignores `follow` and falls back to the default hero, so a role
    // without a model name still asks for a model.
    const std::string name = ModelNameOr(info->role, GameManager::Instance().defaultHeroResourceName);
    avatarOrder_.Place(*this, PrefabsFactory::ROLE, name, [this, name] {
        BuildAvatar(name);
        PlayerAgent->Object().SetLocalPosition(aside);
        Player->SetPlayerTitle(info->name, info->title);
    });
}

void SceneplayerManager::AddFollow(int follow) {
    // An order still pending from `CreateFollow` would otherwise put its older model over this
    // follower later.
    followerOrder_.Cancel();
    NPC->RemoveModel();
    if (follow > 0)
        BuildFollower(GameManager::Instance().GetModelPrefab(follow), follow, Object().PointToWorld(aside), 0);
}

void SceneplayerManager::CreateFollow(int follow) {
    followerOrder_.Cancel();
    NPC->RemoveModel();
    if (follow <= 0) return;
    const std::string name = GameManager::Instance().ModelName(follow);
    // The name and id are captured by value because the builder may run after this call has
    // returned.
    followerOrder_.Place(*this, PrefabsFactory::ROLE, name, [=, this] { CreateFollowModel(name, follow); });
}

void SceneplayerManager::CreateFollowModel(const std::string& modelName, int heroID) {
    BuildFollower(PrefabsFactory::Instance().GetRolePrefab(modelName), heroID, OnGround(startPos), behind);
}

void SceneplayerManager::OnFrame() {
    if (!Player || IsShowPlayer) return;
    playerisRun ? Walk() : Rest();
}

void SceneplayerManager::Walk() {
    // `Rest` sets `nextpos` before it raises `playerisRun`, so there is a target here. Arrival
    // lowers the flag, and the next frame goes to `Rest`.
    playerisRun = glm::distance(playerObj->Position(), nextpos->Position()) >= arrivalDistance;
    if (!playerisRun) return PlayerAgent->ClearPath();
    Player->ChangeState(PlayerState::run);
    PlayerAgent->speed = playerspeed;
    // Asked for once per path rather than in every frame, which would restart the search each
    // time.
    if (!PlayerAgent->HasPath()) PlayerAgent->SetDestination(nextpos->Position());
}

void SceneplayerManager::Rest() {
    Player->ChangeState(PlayerState::stand);
    time += Time::Delta();
    // `NextPoint` needs two points to have a neighbour to offer; with fewer, the figure goes on
    // standing.
    if (time < staytime || positions.Count() < 2) return;
    time = 0;
    staytime = Random::Real(shortestStay, longestStay);
    scenePoint = NextPoint();
    nextpos = positions[scenePoint];
    TurnToward(PlayerAgent->Object(), nextpos->Position());
    playerisRun = true;
}

/// Either neighbour in the row of points.
int SceneplayerManager::NextPoint() const {
    // The ends have one neighbour: of five points, 0 leads to 1 and 4 to 3, while 2 leads to 1 or
    // 3 with equal chance.
    if (scenePoint == 0) return 1;
    if (scenePoint == positions.Count() - 1) return scenePoint - 1;
    return Random::Int(0, 2) == 0 ? scenePoint - 1 : scenePoint + 1;
}

}  // namespace lantern
