#pragma once

// The behaviours that end effects and bullets.

#include "battle/view/show_actor.h"

namespace lantern {

/// Tables and effect templates give many times in tenths of a second.
constexpr float SecondsOfTenths(float tenths) {
    return tenths / 10;
}

/// Destroys its effect `timeCount` tenths of a second after its start.
struct FXResDestroy : Component {
    int timeCount = 10;
    bool autoDestroy = true;

    void OnStart() override;
    void SetStart(int timeIndex);
    void DelayDestroy() { autoDestroy = false; }
};
BOOST_DESCRIBE_STRUCT(FXResDestroy, (Component), (timeCount, autoDestroy, SetStart, DelayDestroy))

/// A projectile that flies on past its target for `delay` tenths of a second.
struct RanBullet : Component {
    float delay = 0;

    void OnFrame() override;
    void SetDestory(float setSpeed);

private:
    float speed_ = 0;
};
BOOST_DESCRIBE_STRUCT(RanBullet, (Component), (delay, SetDestory))

/// A mark that is placed, and goes by itself.
struct attackdEffect : Component {
    Ref<ShowActor> showActor;
    bool startTime = false;
    int timeCount = 0;

    /// At a local position, for five seconds.
    void SetStart(Vec3 pos);
    /// At a world position, for so many tenths of a second.
    void SetStart(Vec3 pos, float destroyTime);
    /// At a world position, and hidden.
    void SetStart(Vec3 pos, int destroyTime, Ref<ShowActor> sa);
};
BOOST_DESCRIBE_STRUCT(attackdEffect, (Component), (showActor, startTime, timeCount))

}  // namespace lantern
