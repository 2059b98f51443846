/*
 * Builds the avatar, the follower and the pet, and lets the last two chase the first. The avatar
 * is a new object under PlayerAgent, while the follower and pet are models put into lasting
 * holders, NPC and PetNPC, whose agents stay. Chase compares each holder's gap with the party's
 * distance, moves the holder and sets its state, from which the figure picks its clip.
 * SetChaseDistance must give the agents the same distance, since the end of a chase is judged by
 * it.
 */
#include "city/party.h"

#include "base/text.h"
#include "city/city.h"
#include "config/rows/hero.h"
#include "config/rows/pet.h"
#include "core/game_manager.h"
#include "data/texts.h"
#include "platform/engine/scene/time.h"

namespace lantern {
namespace {

/// "{0}" is the owner, and "{1}" the follower or pet.
constexpr int companionText = 1231;

constexpr float avatarSpeed = 10;
constexpr float followerSpeed = 50;
constexpr float petSpeed = 7;
// Added to the party's distance, these give the gaps at which a chase begins.
constexpr float followerSlack = -0.5F;
constexpr float petSlack = 1;
// The last steps of a chase are slower.
constexpr float slowdown = 0.5F;
// A floor for holders so slow that the slowdown would nearly stop them.
constexpr float slowestChase = 2;

// The agent is off while the holder is moved, so that it starts afresh from the new place instead
// of holding on to the old one. The lead then shifts the figure along the forward axis, off the
// given place.
void PutDown(CityPlayerState& holder, const Ref<SceneObject>& model, Vec3 place, float lead) {
    holder.SetAni(CityFigure(model, holder.Object()));
    holder.agent->SetEnabled(false);
    holder.Object().SetPosition(place);
    holder.Object().Translate(axisForward * lead);
    holder.agent->SetEnabled(true);
}

/// The wider the gap, the faster it closes.
void Drift(NavAgent& agent, Vec3 avatar) {
    // At a gap of 4 and a frame of 0.02 s the step is 4 * 0.02 = 0.08; at a gap of 2 it is half
    // that.
    agent.Move((avatar - agent.Object().Position()) * Time::Delta());
}

void Walk(NavAgent& agent, Vec3 avatar) {
    agent.SetDestination(avatar);
}

}  // namespace

void CityParty::TakeTitleColor() {
    TitleColor = CityTemplate("TitleColor")->Require<FontColorManager>();
    // HeadTitle::loadTitle reads it from the City to style title texts.
    City::Instance().TitleColor = TitleColor;
}

void CityParty::SetChaseDistance() {
    NPC->agent->stoppingDistance = PetNPC->agent->stoppingDistance = distance;
}

void CityParty::RemoveAvatar() {
    // A model still on its way must not appear after the avatar was removed.
    avatarOrder_.Cancel();
    if (Player) Player->RemoveModel();
    Player = nullptr;
    playerObj = nullptr;
}

void CityParty::BuildAvatar(const std::string& modelName) {
    // Fetched before the old avatar goes, so that a missing template throws while that one still
    // stands.
    const auto model = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::ROLE, modelName);
    RemoveAvatar();
    playerObj = CityFigure(model, PlayerAgent->Object());
    Player = playerObj->Add<CityPlayerState>();
    Player->MoveSpeed = avatarSpeed;
    Player->agent = PlayerAgent;
    Player->roleType = CityRole::avatar;
    Player->SetAni(playerObj);
}

std::string CityParty::FollowerName(int heroID) const {
    return FillText(UIText(companionText), OwnerName(), ConfigHero::Get(heroID)->name);
}

void CityParty::BuildFollower(const Ref<SceneObject>& model, int heroID, Vec3 place, float lead) {
    // Worked out before RemoveModel, so a failure here leaves the old follower in place.
    const std::string name = FollowerName(heroID);
    NPC->RemoveModel();
    PutDown(*NPC, model, place, lead);
    NPC->MoveSpeed = followerSpeed;
    NPC->SetPlayerTitle(name, 0);
}

void CityParty::RenameFollower(int heroID) {
    if (heroID > 0 && NPC->titleObj) NPC->SetPlayerTitle(FollowerName(heroID), 0);
}

void CityParty::AddPetFollow(int follow) {
    if (follow <= 0) return;
    // The old pet goes at once, not when the new one has loaded. With no pet to add, the call
    // returns above and leaves the present one.
    PetNPC->RemoveModel();
    petOrder_.Place(*this, PrefabsFactory::PET, GameManager::Instance().ModelName(follow),
                    [this, follow] { CreatPetModel(follow); });
}

void CityParty::CreatPetModel(int follow) {
    const auto pet = ConfigPet::Find(follow);
    const std::string name = pet ? FillText(UIText(companionText), OwnerName(), pet->name) : UIText(companionText);
    petModel = GameManager::Instance().GetPetModelResource(follow);
    PetNPC->RemoveModel();
    PutDown(*PetNPC, petModel, AvatarPosition(), PetLead());
    PetNPC->roleType = CityRole::pet;
    PetNPC->MoveSpeed = petSpeed;
    PetNPC->SetPlayerTitle(name, 0);
}

void CityParty::Chase() {
    if (!Player) return;
    // With a distance of 2, the follower sets off at a gap of 1.5 and the pet at 3.
    ChaseWith(*NPC, isRun, distance + followerSlack, Drift);
    ChaseWith(*PetNPC, isPetRun, distance + petSlack, Walk);
}

// `running` carries the chase from one frame to the next. With a distance of 2, a pet sets off at
// a gap of 3 and runs on until the gap is at most 2.01; between the two a standing pet stays put,
// so it does not start and stop at every small step of the avatar.
void CityParty::ChaseWith(CityPlayerState& holder, bool& running, float startsAt,
                          void (*approach)(NavAgent&, Vec3 avatar)) {
    const auto gap = [&] { return glm::distance(AvatarPosition(), holder.Object().Position()); };
    const bool far = gap() >= startsAt;
    if (!far && !running) return;
    TurnToward(holder.Object(), AvatarPosition());
    // Inside the starting gap a pet of speed 7 slows to 6.5.
    holder.agent->speed = far ? holder.MoveSpeed : std::max(holder.MoveSpeed - slowdown, slowestChase);
    approach(*holder.agent, AvatarPosition());
    // An agent halts at exactly the party's distance, which rounding must not turn into running on the spot.
    constexpr float tolerance = 0.01F;
    // The gap is measured again, as the approach may have moved the holder.
    running = far || gap() > distance + tolerance;
    holder.ChangeState(running ? PlayerState::run : PlayerState::stand);
}

}  // namespace lantern
