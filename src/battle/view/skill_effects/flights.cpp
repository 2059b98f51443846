// Effects that fly. Most are created on their target, jump to the attacker, and fly back to where they were created.

#include "base/singleton.h"
#include "battle/view/behaviours/find_atk_actor.h"
#include "battle/view/skill_effects/leg.h"
#include "effects/register_effect.h"

namespace lantern {
namespace {

/// Flies to a stop, waits there, and flies on to the target.
class FlightWithStop : public Effect {
public:
    Ref<FindAtkActor> fat;
    float startDelay = 0;
    float flyDuration1 = 0.5F;
    float flyDuration2 = 0.5F;

protected:
    /// Goes to the attacker, and answers the place that it left.
    Vec3 JumpToAttacker() const {
        const Vec3 created = Object().Position();
        Object().SetPosition(fat->atkFromObj->Position());
        return created;
    }

    void Plan(Vec3 stop, Vec3 noise, Vec3 target) {
        stop += Random::Reals(-noise, noise);
        out_ = {fat->atkFromObj->Position(), stop, flyDuration1};
        on_ = {stop, target, flyDuration2};
    }

    void Fly(float secondsAtStop, float secondsAtTarget) {
        startTime_.Tick();
        const float goesOn = startDelay + flyDuration1 + secondsAtStop;
        if (startTime_.IsWithin(startDelay, flyDuration1)) out_.Move(Object());
        // The way on begins after the stop. A way of no time to a flight's end would never be flown, for the flight
        // ends in the frame that reaches it: such a way is flown in that frame, before the end.
        const bool endsOnArrival = flyDuration2 <= 0 && secondsAtTarget <= 0;
        const bool afterStop = startTime_.Now() > goesOn || endsOnArrival;
        if (afterStop && startTime_.IsWithin(goesOn, flyDuration2)) on_.Move(Object());
        if (startTime_.Now() >= goesOn + flyDuration2 + secondsAtTarget) Object().Destroy();
    }

    Vec3 TargetPos() const { return on_.End(); }

private:
    Stopwatch startTime_;
    Leg out_;
    Leg on_;
};
BOOST_DESCRIBE_STRUCT(FlightWithStop, (Effect), (fat, startDelay, flyDuration1, flyDuration2))

/// Stops by the attacker, and always faces the target.
struct GoStandToTarget : FlightWithStop {
    Vec3 standPos{};
    Vec3 standPosLocal{};
    Vec3 standPosNoise{};
    float standDuration = 1;

    void Start() override {
        const Vec3 target = JumpToAttacker();
        Object().SetLocalPosition(Object().LocalPosition() + standPosLocal);
        Plan(Object().Position() + standPos, standPosNoise, target);
    }
    void OnFrame() override {
        Fly(standDuration, 0);
        Object().LookAt(TargetPos());
    }
};
REGISTER_EFFECT(GoStandToTarget, (FlightWithStop), (standPos, standPosLocal, standPosNoise, standDuration));

/// Stops by the target, and lingers after the hit.
struct GoStayToTarget : FlightWithStop {
    static constexpr float lingerSeconds = 0.5F;

    Vec3 stayPos{};
    Vec3 stayPosNoise{};
    float stayDuration = 1;

    void Start() override {
        const Vec3 target = JumpToAttacker();
        Plan(target + stayPos, stayPosNoise, target);
    }
    void OnFrame() override { Fly(stayDuration, lingerSeconds); }
};
REGISTER_EFFECT(GoStayToTarget, (FlightWithStop), (stayPos, stayPosNoise, stayDuration));

class StraightFlight : public Effect {
public:
    Ref<FindAtkActor> fat;
    float time = 1;
    Vec3 offsetStart{};
    bool EnableLookAt = false;

protected:
    /// Offsets are authored for the own side.
    Vec3 ForSide(Vec3 offset) const { return fat->AtkActorObj->isMine ? offset : offset * Vec3(-1, 1, -1); }

    void Launch(Vec3 noise, Vec3 offsetEnd) {
        const Vec3 from = fat->atkFromObj->Position() + ForSide(offsetStart) + noise;
        way_ = {from, Object().Position() + ForSide(offsetEnd), time};
        Object().SetPosition(from);
    }

    void Fly(bool underWay) const {
        if (underWay) way_.Move(Object());
        if (EnableLookAt && fat->ShowActorObj) Object().LookAt(fat->ShowActorObj->Object().Position());
    }

private:
    Leg way_;
};
BOOST_DESCRIBE_STRUCT(StraightFlight, (Effect), (fat, time, offsetStart, EnableLookAt))

struct GoToTarget : StraightFlight {
    void Start() override {
        Launch({}, {});
        Object().Destroy(time);
    }
    void OnFrame() override { Fly(true); }
};
REGISTER_EFFECT(GoToTarget, (StraightFlight), ());

struct GoToTargetDelay : StraightFlight {
    float delay = 0;
    Vec3 offsetEnd{};
    Vec3 noiseFrom{};
    Vec3 noiseTo{};
    bool FinishSelfDestroy = false;
    float TimeStart = 0;

    void Start() override {
        Launch(Random::Reals(noiseFrom, noiseTo), offsetEnd);
        if (FinishSelfDestroy) Object().Destroy(delay + time);
    }
    void OnFrame() override {
        TimeStart += Time::Delta();
        Fly(TimeStart >= delay);
    }
};
REGISTER_EFFECT(GoToTargetDelay, (StraightFlight), (delay, offsetEnd, noiseFrom, noiseTo, FinishSelfDestroy));

/// Shows one of several bullets while `gotod` flies, and then the impact that goes with it.
struct RanBulletHappy : Effect {
    Ref<GoToTargetDelay> gotod;
    std::vector<Ref<SceneObject>> OpenBulletObj;
    std::vector<Ref<SceneObject>> OpenBruiseObj;
    float bruiseDuration = 1;
    int num = 0;
    float i = 0;
    bool beStarted = false;
    bool befinished = false;

    void Start() override {
        for (const auto& bullet : OpenBulletObj) bullet->SetActive(false);
        for (const auto& impact : OpenBruiseObj) impact->SetActive(false);
        num = Random::IndexInto(OpenBulletObj);
    }

    void OnFrame() override {
        i += Time::Delta();
        if (i >= gotod->delay && !std::exchange(beStarted, true)) At(OpenBulletObj, num)->SetActive(true);
        if (i < gotod->delay + gotod->time || std::exchange(befinished, true)) return;
        At(OpenBulletObj, num)->SetActive(false);
        At(OpenBruiseObj, num)->SetActive(true);
        At(OpenBruiseObj, num)->Destroy(bruiseDuration);
    }
};
REGISTER_EFFECT(RanBulletHappy, (Effect), (gotod, OpenBulletObj, OpenBruiseObj, bruiseDuration));

/// Flies from where it is to a point by the attacker.
class BackToHome : public Effect {
public:
    Ref<SceneObject> homeObj;
    Vec3 offset{};
    float time = 1;
    float startDelay = 0;

    void Start() override {
        const SceneObject& anchor = *Object().Require<FindAtkActor>()->atkFromObj;
        homeObj->SetPosition(anchor.Position());
        homeObj->SetRotation(anchor.Rotation());
        homeObj->SetLocalPosition(homeObj->LocalPosition() + offset);
        way_ = {Object().Position(), homeObj->Position(), time};
    }

    void OnFrame() override {
        startTime_.Tick();
        if (startTime_.IsWithin(startDelay, time)) way_.Move(Object());
    }

private:
    Stopwatch startTime_;
    Leg way_;
};
REGISTER_EFFECT(BackToHome, (Effect), (homeObj, offset, time, startDelay));

struct follow : Component {
    /// When it is set, the target is the shown actor's bone.
    Ref<FindAtkActor> fat;
    Ref<SceneObject> targetObj;
    /// Units in a frame, however long that is.
    float slowRate = 0.5F;
    Vec3 posOffset{};
    bool EnableLookat = true;

    void OnStart() override {
        if (fat) targetObj = fat->bruiseObj;
    }
    void OnFrame() override {
        if (!targetObj) return;
        Object().SetPosition(MoveTowards(Object().Position(), targetObj->Position() + posOffset, slowRate));
        if (EnableLookat) Object().LookAt(targetObj->Position());
    }
};
REGISTER_EFFECT(follow, (Component), (fat, targetObj, slowRate, posOffset, EnableLookat));

struct SharedMuzzle : Singleton<SharedMuzzle> {
    Ref<SceneObject> goskillStartObj;
};

/// Names the object from which the bullets of other effects start. The last one created counts.
struct gotoTarget_goskill : Component {
    Ref<SceneObject> obj;

    void OnCreate() override { SharedMuzzle::Instance().goskillStartObj = obj; }
};
REGISTER_EFFECT(gotoTarget_goskill, (Component), (obj));

class gotoTarget_goskillFly : public Effect {
public:
    Ref<SceneObject> bullet;
    float time = 0.25F;
    bool selfDestroy = true;

    void Start() override {
        const Vec3 targetPos = Object().Position();
        bullet->SetActive(false);  // so that its trail does not show the jump
        bullet->SetPosition(SharedMuzzle::Instance().goskillStartObj->Position());
        bullet->SetActive(true);
        way_ = {bullet->Position(), targetPos, time};
    }

    void OnFrame() override {
        if (!bullet) return;
        if (glm::distance(bullet->Position(), way_.End()) < arrivedWithin) {
            if (selfDestroy) bullet->Destroy();
            return;
        }
        bullet->LookAt(way_.End());
        way_.Move(*bullet);
    }

private:
    static constexpr float arrivedWithin = 1e-4F;

    Leg way_;
};
REGISTER_EFFECT(gotoTarget_goskillFly, (Effect), (bullet, time, selfDestroy));

}  // namespace
}  // namespace lantern
