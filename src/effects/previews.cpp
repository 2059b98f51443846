// Behaviours that put models and effects on display.

#include "battle/view/behaviours/find_atk_actor.h"
#include "battle/view/behaviours/timed_effects.h"
#include "effects/register_effect.h"
#include "effects/role_animation.h"
#include "effects/role_meta_ani.h"
#include "effects/showing.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/level_of_detail.h"

namespace lantern {
namespace {

constexpr float displaySpeed = 0.5F;

/// Stands the models below it on copies of a shadow, in full detail and slow motion.
struct RoleAniSpeedSlower : Component {
    Ref<SceneObject> shadowObj;

    void OnStart() override {
        constexpr Vec3 outOfSight{10000, 0, 0};
        // Only the original goes out there. Each copy made below gets a local position of zero,
        // which puts it back under its model.
        shadowObj->SetLocalPosition(outOfSight);
        for (const auto& group : Object().GetAllInChildren<LevelOfDetail>()) group->SetEnabled(false);
        // The models are gathered before the shadow is copied, so the list holds only what stood
        // below this object beforehand.
        const auto models = Object().GetAllInChildren<RoleObjc>();
        for (const auto& child : Object().Children()) shadowObj->Copy(child)->SetLocalPosition({});
        for (const auto& model : models) {
            const auto player = model->Object().Get<AnimationPlayer>();
            if (!player) continue;
            player->SetAllSpeeds(displaySpeed);
            player->Play("stand01");
        }
    }
};
REGISTER_EFFECT(RoleAniSpeedSlower, (Component), (shadowObj));

// The order matters: OnFrame uses the value as an index into strAniNames, so move, the third name
// here, plays the third entry there, "run00". A new name needs an entry at the same place in that
// list.
BOOST_DEFINE_ENUM_CLASS(AniNames, appear, stand1, move, attack1, attack2, skill1, bruise1, bruise2, stun, cheer, die,
                        CG_fight)

/// An author's preview of an effect on a model.
class FXplay : public Component {
public:
    Ref<SceneObject> roleObj;
    Ref<SceneObject> FXObj;
    /// What `DoAnim` shows, and where.
    Ref<SceneObject> effectObj;
    FindAtkActor::fromObj createEffectPos = FindAtkActor::fromObj::self;
    Vec3 createPosOffset{};
    List<std::string> strAniNames{"stand00",  "stand01",  "run00", "attack1", "attack2", "skill1",
                                  "bruise01", "bruise02", "stun",  "cheer01", "die",     "CG_fight"};
    AniNames selAniStr = AniNames::appear;
    std::string playAni;
    // PlayRoleAnimations plays this clip without touching playAni, so OnFrame does not replace it
    // until the selection changes.
    std::string AniClipName;
    int t = 0;  ///< has no effect

    void OnCreate() override {
        for (const auto& effect : {FXObj, effectObj}) {
            if (const auto timer = effect ? effect->Get<FXResDestroy>() : nullptr) timer->SetEnabled(false);
        }
        CheckObj(roleObj);
        rolePlayer_ = roleObj->Require<AnimationPlayer>();
        // An effect to preview is optional. Without one the three lists below stay empty, and the
        // methods that replay them do nothing. The role's player is fetched before this point
        // because OnFrame needs it in either case.
        if (!FXObj) return;
        particles_ = FXObj->GetAllInChildren<ParticleSystem>();
        players_ = FXObj->GetAllInChildren<AnimationPlayer>();
        delayedShows_ = FXObj->GetAllInChildren<SetActive>();
    }
    void OnFrame() override {
        const std::string& chosen = strAniNames[static_cast<int>(selAniStr)];
        // The assignment inside the call records the clip as it is played, so the same selection
        // is not started again in every frame.
        if (playAni != chosen) PlayOnRole(playAni = chosen);
    }

    void CheckObj(Ref<SceneObject> model) { meshColors_.Add(*model); }
    void PlayRoleAnimations() { PlayOnRole(AniClipName); }
    void PlayAnimations() {
        for (const auto& player : players_) {
            player->Stop();
            // The effect plays at normal speed, while PlayOnRole shows the role at displaySpeed.
            player->SetAllSpeeds(1);
            player->Play();
        }
    }
    void PlayParticlesys() {
        for (const auto& system : particles_) {
            system->Stop();
            // The list already holds the systems found throughout the effect, so each one is
            // started by itself. Starting children as well would start nested systems more than
            // once.
            system->Play(Children::Excluded);
        }
    }
    void PlayAllSetActive() {
        // Running OnStart again repeats what each component does at its start, which lets the
        // whole effect be replayed without a new copy.
        for (const auto& show : delayedShows_) show->OnStart();
    }
    void DoAnim(Ref<AnimationPlayer> colors) {
        const auto effect = effectObj->Copy();
        meshColors_.Play(*colors);
        // For self the copy becomes a sibling of the role, at their parent's origin, and
        // createPosOffset is not used. Otherwise the enumerator's name is the name of the bone to
        // look up, and the offset is relative to that bone. If no bone is found, the copy stays
        // where Copy put it.
        if (createEffectPos == FindAtkActor::fromObj::self) {
            effect->SetParent(roleObj->Parent());
            effect->SetLocalPosition({});
        } else if (const auto bone =
                       roleObj->Require<RoleBonePos>()->getBonePos(std::string(EnumName(createEffectPos)))) {
            effect->SetParent(bone);
            effect->SetLocalPosition(createPosOffset);
        }
    }
    /// An event names the player by its path below this object.
    void DoAnim(const std::string& path) { DoAnim(Object().Require(path)->Require<AnimationPlayer>()); }

private:
    void PlayOnRole(const std::string& clip) {
        // Stopping first leaves no running clip for the queued one to follow, so a new choice
        // replaces the old one.
        rolePlayer_->Stop();
        rolePlayer_->CrossFadeQueued(clip, 0, displaySpeed);
    }

    Ref<AnimationPlayer> rolePlayer_;
    MeshColorPlayers meshColors_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<Ref<AnimationPlayer>> players_;
    std::vector<Ref<SetActive>> delayedShows_;
};
REGISTER_EFFECT(FXplay, (Component),
                (roleObj, FXObj, effectObj, createEffectPos, createPosOffset, strAniNames, selAniStr, playAni,
                 AniClipName, t, CheckObj, PlayRoleAnimations, PlayAnimations, PlayParticlesys, PlayAllSetActive,
                 (void(Ref<AnimationPlayer>))DoAnim, (void(const std::string&))DoAnim));

}  // namespace
}  // namespace lantern
