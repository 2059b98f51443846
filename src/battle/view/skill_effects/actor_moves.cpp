// Effects that move or turn an actor.

#include "battle/view/behaviours/find_atk_actor.h"
#include "battle/view/role_clips.h"
#include "battle/view/skill_effects/leg.h"
#include "effects/register_effect.h"

namespace lantern {
namespace {

/// The shown actor runs to the attacker, eats, and runs back. An attacker that is shown itself only waits.
class EatMirell : public Effect {
public:
    Ref<FindAtkActor> faa;
    /// Shown when the actor is back.
    Ref<SceneObject> fxObj;
    float fxObjDuration = 3;
    /// Where the model stands beside the attacker.
    Vec3 offset{};
    float delayMin = 0.15F;
    float delayMax = 0.4F;
    float go = 0.5F;
    float back = 0.5F;

    void Start() override {
        fxObj->SetActive(false);
        eater_ = faa->ShowActorObj;
        runs_ = eater_ != faa->AtkActorObj;
        const Vec3 homePos = eater_->Object().Position();
        const Vec3 TargetPos = faa->AtkActorObj->Object().Position();
        out_ = {{homePos, TargetPos, go}, {{}, offset, go}};
        home_ = {{TargetPos, homePos, back}, {offset, {}, back}};
        AngleOriginal_ = eater_->Object().LocalEuler();
        eatTime_ = eater_->RoleAni ? eater_->RoleAni->Length(eatClip) : 0;
        startDelay_ = Random::Real(delayMin, delayMax);
    }

    void OnFrame() override {
        if (isfinish_ || !eater_) return;
        timeRuning_.Tick();
        const float arrives = startDelay_ + go;
        const float leaves = arrives + eatTime_;
        if (timeRuning_.Now() >= leaves + back) return Finish();
        if (!runs_) return;
        if (timeRuning_.IsWithin(startDelay_, go)) Run(out_);
        if (timeRuning_.Now() >= arrives && !std::exchange(isEatted_, true)) Play(eatClip);
        if (timeRuning_.Now() >= leaves) Run(home_);
    }

private:
    static constexpr const char* eatClip = "eat";

    struct Way {
        Leg actor;
        Leg model;
    };

    void Play(const char* clip) const {
        if (eater_->RoleAni) eater_->RoleAni->Play(clip);
    }

    void Run(const Way& way) const {
        eater_->Object().LookAt(way.actor.End());
        way.actor.Move(eater_->Object());
        way.model.MoveLocally(*eater_->ModelParent);
        Play(RoleClip::move);
    }

    void Finish() {
        isfinish_ = true;
        if (runs_) {  // the frames of the way back may fall short of it
            eater_->Object().SetPosition(home_.actor.End());
            eater_->ModelParent->SetLocalPosition({});
        }
        eater_->Object().SetLocalEuler(AngleOriginal_);
        Play(RoleClip::stand);
        fxObj->SetActive(true);
        fxObj->Destroy(fxObjDuration);
    }

    Ref<ShowActor> eater_;
    bool runs_ = false;
    Way out_;
    Way home_;
    Vec3 AngleOriginal_{};
    float startDelay_ = 0;
    float eatTime_ = 0;
    Stopwatch timeRuning_;
    bool isEatted_ = false;
    bool isfinish_ = false;
};
REGISTER_EFFECT(EatMirell, (Effect), (faa, fxObj, fxObjDuration, offset, delayMin, delayMax, go, back));

BOOST_DEFINE_ENUM_CLASS(atkbatk, attacker, Bhit)

/// One of the two actors faces the other for `duration` fixed steps.
struct SingleTargetAim : Component {
    Ref<FindAtkActor> fat;
    int startDelay = 0;
    int duration = 10;
    /// Who is aimed at.
    atkbatk selectAimTarget = atkbatk::Bhit;
    int ti = 0;

    void OnFixedStep() override {
        if (ti > startDelay + duration) return;
        const int step = ti++;
        Ref<ShowActor> turned = fat->AtkActorObj;
        Ref<ShowActor> aim = fat->ShowActorObj;
        if (selectAimTarget == atkbatk::attacker) std::swap(turned, aim);
        if (step == startDelay) turned->Object().LookAt(aim->Object().Position());
        if (step == startDelay + duration) turned->Object().SetLocalRotation(noRotation);
    }
};
REGISTER_EFFECT(SingleTargetAim, (Component), (fat, startDelay, duration, selectAimTarget));

}  // namespace
}  // namespace lantern
