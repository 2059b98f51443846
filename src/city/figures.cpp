/*
 * Plays the clips of the city's figures and keeps a name plate over each head. For players and
 * their companions, ChangeState merely records a state; OnFrame compares it with the clip that is
 * playing and switches when they differ. After all movement, the late step projects the head
 * through the city's camera and sets the plate at the same spot before the flat camera. SetAni
 * must have found an AnimationPlayer first: without one, no clip is played and the plate is not
 * moved.
 */
#include "city/figures.h"

#include "city/city.h"
#include "city/controllers.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr float headHeight = 1.7F;
/// Up to this depth a plate has its full size.
constexpr float fullSizeDepth = 5;
// Reached at depth 5 / 0.15, about 33; beyond that the plate is hidden.
constexpr float smallestPlate = 0.15F;
/// Divided by a plate's scale it gives the z, so that near plates lie in front.
constexpr float nearestPlateZ = 0.01F;

constexpr float strollingSpeed = 0.75F;
constexpr float halfSpeed = 0.5F;

}  // namespace

REGISTER_COMPONENT(CityPlayerState);
REGISTER_COMPONENT(CityNpc);

void PlatedFigure::CreatePlate(const std::string& templateName, const Ref<SceneObject>& parent) {
    titleObj = CityTemplate(templateName)->Copy(parent);
    title = titleObj->Require<HeadTitle>();
}

void PlatedFigure::PlacePlate(const Ref<CityControl>& control) {
    if (!titleObj || !roleAni || !control) return;
    const Camera& flat = *control->CityUICamera;
    // x and y are the place in the view, and z is the depth in front of the camera, zero or less
    // when the head is behind it.
    const Vec3 seen = control->bindCamera->WorldToViewport(roleAni->Object().Position() + axisUp * headHeight);
    const Vec2 place = flat.ViewportToWorld({seen.x, seen.y, 0});
    titleObj->SetRotation(flat.Object().Rotation());  // its parent may face anywhere
    // A point behind the camera would still project to some place in the view, so the plate is put
    // past the far plane, where it is not drawn.
    if (seen.z <= 0) return titleObj->SetPosition({place, flat.farClip + 1});

    // At depth 10 the scale is 5 / 10 = 0.5 and the z below is 0.01 / 0.5 = 0.02; at depth 5 or
    // less they are 1 and 0.01.
    const float scale = std::min(fullSizeDepth / seen.z, 1.0F);
    modelScale = {scale, scale, modelScale.z};
    titleObj->SetLocalScale(modelScale);
    titleObj->SetActive(scale >= smallestPlate);
    titleObj->SetPosition({place, nearestPlateZ / scale});
}

// Multiplies the present speed, so repeated calls on one model add up: 0.75 twice leaves 0.5625.
void PlatedFigure::ScaleSpeed(const std::string& clip, float factor) {
    roleAni->SetSpeed(clip, roleAni->Speed(clip) * factor);
}

bool PlatedFigure::IdleIn(const std::string& clip, float speedFactor) {
    if (!roleAni->HasClip(clip)) return false;
    ScaleSpeed(clip, speedFactor);
    roleAni->defaultClip = clip;
    return true;
}

void CityPlayerState::OnFrame() {
    if (currState == PlayerState::motionless) {
        if (roleAni) roleAni->Stop();
    } else if (!IsPlayingAni(currState)) {
        // Reached only while another clip plays; a cross-fade begun anew in each frame would not
        // get past its start.
        ChangeAni(currState);
    }
}

// Needs roleAni, which both callers check first. A state beyond the end of the list has no clip:
// heroes and pets have two entries, so ridestand, index 2, gives "". A model without its standing
// clip falls back on the default that IdleIn chose.
std::string CityPlayerState::ClipOf(PlayerState state) const {
    const auto& clips = roleType == CityRole::pet      ? rideAniStr
                        : roleType == CityRole::avatar ? playerAniStr
                                                       : roleAniStr;
    const int index = static_cast<int>(state);
    if (!clips.HasIndex(index)) return "";
    return state == PlayerState::stand && !roleAni->HasClip(clips[index]) ? roleAni->defaultClip : clips[index];
}

bool CityPlayerState::IsPlayingAni(PlayerState state) const {
    return !roleAni || roleAni->IsPlaying(ClipOf(state));
}

void CityPlayerState::ChangeAni(PlayerState state) {
    // Pets blend into the next clip, while the others, with a fade of 0, switch at once.
    if (roleAni) roleAni->CrossFade(ClipOf(state), roleType == CityRole::pet ? AnimationPlayer::usualFade : 0);
}

// The tuning depends on roleType, which BuildAvatar therefore sets before the call. Speeds are
// scaled on the model's own player, so a new model starts from its unscaled clips.
void CityPlayerState::SetAni(Ref<SceneObject> obj) {
    model_ = obj;
    roleAni = obj->Get<AnimationPlayer>();
    if (!roleAni) return;
    if (roleType == CityRole::hero) {
        ScaleSpeed("move", strollingSpeed);
        IdleIn("stand1", strollingSpeed);
    } else if (roleType == CityRole::avatar) {
        if (!IdleIn("stand1", strollingSpeed)) IdleIn("stand", strollingSpeed);
    } else if (roleType == CityRole::pet) {
        IdleIn("stand", 1);
    }
}

void CityPlayerState::SetPlayerRideAni(Ref<SceneObject> /*obj*/) {
    for (const PlayerState state : {PlayerState::ridestand, PlayerState::ridemove}) {
        const std::string& clip = playerAniStr[static_cast<int>(state)];
        // A clip at speed 1 drops to 0.5 and fails this test on the next call, so it is not halved
        // again.
        if (roleAni && roleAni->Speed(clip) >= 1) ScaleSpeed(clip, halfSpeed);
    }
}

void CityPlayerState::SetPlayerTitle(const std::string& name, int titleid) {
    if (!titleObj) {
        // The plate becomes a sibling of the agent's object, so `agent` must be set before the
        // first title.
        CreatePlate("PlayerTitle", agent->Object().Parent());
        // Places the new plate at once instead of leaving it at its template's position until the
        // next late step.
        setTitlePos();
    }
    title->name->text = name;
    title->loadTitle(titleid);
}

void CityPlayerState::setTitlePos() {
    if (titleObj) PlacePlate(City::Instance().Controller());
}

void CityPlayerState::RemoveModel() {
    if (model_) model_->Destroy();
    if (titleObj) titleObj->Destroy();
    // Cleared so that a second call finds nothing to destroy. The agent, roleType and state stay
    // for the next model.
    model_ = titleObj = nullptr;
    roleAni = nullptr;
    title = nullptr;
}

void CityNpc::OnLateStep() {
    PlacePlate(City::Instance().CityObj);
}

void CityNpc::SetAni(Ref<SceneObject> obj) {
    roleAni = obj->Get<AnimationPlayer>();
    if (!roleAni) return;
    ScaleSpeed("move", halfSpeed);
    IdleIn("stand1", halfSpeed);
}

void CityNpc::SetTitle(const std::string& name, const std::string& titleid) {
    if (!titleObj) CreatePlate("NpcTitle", Object());
    title->name->text = name;
    title->titleName->text = titleid;
}

}  // namespace lantern
