/*
 * Schedules the end of effects and bullets through a delayed Destroy on their scene object. Delays
 * counted in tenths are converted first, so a count of 10 gives one second.
 */
#include "battle/view/behaviours/timed_effects.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(FXResDestroy);
REGISTER_COMPONENT(RanBullet);
REGISTER_COMPONENT(attackdEffect);

void FXResDestroy::OnStart() {
    // A SetStart call that came earlier has cleared the flag, so its delay is not followed by a
    // second one from timeCount.
    if (autoDestroy) SetStart(timeCount);
}

void FXResDestroy::SetStart(int timeIndex) {
    autoDestroy = false;
    Object().Destroy(SecondsOfTenths(static_cast<float>(timeIndex)));
}

void RanBullet::OnFrame() {
    // The speed is 0 until SetDestory sets it.
    if (speed_ != 0) Object().Translate(axisForward * speed_ * Time::Delta());
}

void RanBullet::SetDestory(float setSpeed) {
    speed_ = setSpeed;
    Object().Destroy(SecondsOfTenths(delay));
}

void attackdEffect::SetStart(Vec3 pos) {
    constexpr float lifeSeconds = 5;
    Object().SetLocalPosition(pos);
    Object().Destroy(lifeSeconds);
}

void attackdEffect::SetStart(Vec3 pos, float destroyTime) {
    Object().SetPosition(pos);
    Object().Destroy(SecondsOfTenths(destroyTime));
}

void attackdEffect::SetStart(Vec3 pos, int destroyTime, Ref<ShowActor> sa) {
    showActor = sa;
    timeCount = destroyTime;
    startTime = true;
    Object().SetPosition(pos);
    Object().SetActive(false);
}

}  // namespace lantern
