// Effects that play a clip on an actor or change its face, and those that choose a clip by its place in the formation.

#include "battle/position.h"
#include "battle/view/behaviours/find_atk_actor.h"
#include "battle/view/behaviours/hero_change_scale.h"
#include "battle/view/behaviours/model_hooks.h"
#include "battle/view/role_clips.h"
#include "effects/register_effect.h"

namespace lantern {
namespace {

constexpr int columns = 3;

/// The actor's slot, counted in each row from the left of the map. A formation role has none.
std::optional<int> PlaceOf(const ShowActor& actor) {
    if (actor.TmpID < 0 || actor.TmpID >= 2 * slotCount) return std::nullopt;
    if (actor.TmpID < slotCount) return actor.TmpID;
    const int slot = actor.TmpID - slotCount;
    return slot / columns * columns + (columns - 1 - slot % columns);
}

class HeroChangeByChoice : public HeroChangeScale {
public:
    Ref<FindAtkActor> faa;
    std::vector<std::shared_ptr<AnimationClip>> AniClips;
    bool byPos = false;
    bool byRand = false;
    /// Whose place counts: the attacker's, or the shown actor's.
    bool isAtkRole = true;

    /// One clip for each column, or one for each slot.
    explicit HeroChangeByChoice(int places = columns) : places_(places) {}

    void SetAnimation(Ref<AnimationPlayer> anim, Ref<AnimationPlayer> animR) override {
        const auto place = byPos ? PlaceOf(isAtkRole ? *faa->AtkActorObj : *faa->ShowActorObj) : std::nullopt;
        if (place) changeAnimClip = At(AniClips, *place % places_);
        if (byRand) changeAnimClip = Random::ItemOf(AniClips);
        HeroChangeScale::SetAnimation(anim, animR);
    }

private:
    int places_;
};
BOOST_DESCRIBE_STRUCT(HeroChangeByChoice, (HeroChangeScale), (faa, AniClips, byPos, byRand, isAtkRole))

struct HeroChangeBy : HeroChangeByChoice {};
REGISTER_EFFECT(HeroChangeBy, (HeroChangeByChoice), ());

struct HeroChangeByRand : HeroChangeByChoice {};
REGISTER_EFFECT(HeroChangeByRand, (HeroChangeByChoice), ());

struct HeroChangeBySix : HeroChangeByChoice {
    HeroChangeBySix() : HeroChangeByChoice(slotCount) {}
};
REGISTER_EFFECT(HeroChangeBySix, (HeroChangeByChoice), ());

/// Chooses the clip of `hcs` by the shown actor's column, on the first side only.
struct HeroChangeByPos : Component {
    Ref<HeroChangeScale> hcs;
    Ref<FindAtkActor> faa;
    std::vector<std::shared_ptr<AnimationClip>> AniClips;

    void OnStart() override {
        const int position = faa->ShowActorObj->TmpID;
        if (position < slotCount) hcs->changeAnimClip = At(AniClips, position % columns);
    }
};
REGISTER_EFFECT(HeroChangeByPos, (Component), (hcs, faa, AniClips));

/// Plays the effect's own clip for the shown actor's column.
struct playAniByPos : Component {
    Ref<FindAtkActor> faa;
    Ref<AnimationPlayer> Ani;
    std::string aniL;
    std::string aniM;
    std::string aniR;

    void OnStart() override {
        const std::array clips{aniL, aniM, aniR};
        if (const auto place = PlaceOf(*faa->ShowActorObj)) Ani->Play(At(clips, *place % columns));
    }
};
REGISTER_EFFECT(playAniByPos, (Component), (faa, Ani, aniL, aniM, aniR));

/// Changes the attacker's face. Its times are fixed steps.
struct ChangeFaceSet : FindAtkActor {
    int faceId = 0;
    int startDelay = 0;
    int changeDuration = 5;
    int startTime = 0;

    void OnFixedStep() override {
        if (startTime++ == startDelay) changeface(faceId, changeDuration);
    }
};
REGISTER_EFFECT(ChangeFaceSet, (FindAtkActor), (faceId, startDelay, changeDuration));

BOOST_DEFINE_ENUM_CLASS(ActorSelection, AtkActorObj, ShowActorObj)

/// Has an actor play a clip at fixed step `Delay`, counted from 1, and with `loopPlay` for `loopPlayTime` steps.
class roleAniPlay : public Component {
public:
    Ref<FindAtkActor> fat;
    int Delay = 0;
    std::string aniName = RoleClip::stand;
    bool loopPlay = false;
    int loopPlayTime = 10;
    ActorSelection roleSelect = ActorSelection::AtkActorObj;

    void OnFixedStep() override {
        if (++start_ < Delay) return;
        const auto actor = roleSelect == ActorSelection::AtkActorObj ? fat->AtkActorObj : fat->ShowActorObj;
        if (!actor || !actor->RoleAni) return;
        if (start_ == Delay) {
            actor->RoleAni->CrossFade(aniName, fadeSeconds);
            actor->RoleAni->CrossFadeQueued(RoleClip::stand);
        }
        if (loopPlay && play_) Loop(*actor->RoleAni);
    }

private:
    static constexpr float fadeSeconds = 0.25F;

    void Loop(AnimationPlayer& model) {
        model.CrossFade(aniName, fadeSeconds);
        play_ = ++start2_ < loopPlayTime;
        if (!play_) model.Play(RoleClip::stand);
    }

    int start_ = 0;
    int start2_ = 0;
    bool play_ = true;
};
REGISTER_EFFECT(roleAniPlay, (Component), (fat, Delay, aniName, loopPlay, loopPlayTime, roleSelect));

/// On a model: every hit leaves a new copy of `OpenObj` on it.
struct SetActiveByAniClip : DamPlay {
    Ref<SceneObject> OpenObj;
    Ref<SceneObject> copyObj;

    // Made beside the original, so that the mark stands where the original stands.
    void PlayDam() override {
        copyObj = OpenObj->Copy(OpenObj->Parent());
        copyObj->SetParent(Object());
        copyObj->SetActive(true);
    }
};
REGISTER_EFFECT(SetActiveByAniClip, (DamPlay), (OpenObj, copyObj));

}  // namespace
}  // namespace lantern
