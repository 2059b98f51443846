/*
 * Shakes a camera by playing a clip on an animation player, which ShakerOf adds to the target if
 * it has none. TimedShake counts fixed steps and calls AddShake when a shake is due, while its
 * subclasses choose the target through FindShaker. Shakes on the same player share one clip name,
 * so a new one replaces the last.
 */
#include "effects/camera_shakes.h"

#include "core/game_manager.h"
#include "effects/register_effect.h"
#include "platform/engine/render/camera.h"

namespace lantern {
namespace {

Ref<AnimationPlayer> ShakerOf(Ref<SceneObject> target) {
    if (!target) return {};
    if (auto player = target->Get<AnimationPlayer>()) return player;
    const auto added = target->Add<AnimationPlayer>();
    added->playAutomatically = false;
    return added;
}

struct ShakeSettings : Component {
    int DelayTime = 0;       ///< steps before the first shake, and between shakes
    int StartDelayTime = 0;  ///< steps before that count begins
    std::shared_ptr<AnimationClip> addAni;
    int Count = 1;
};
BOOST_DESCRIBE_STRUCT(ShakeSettings, (Component), (DelayTime, StartDelayTime, addAni, Count))

/// Plays `Count` shakes, once in its life.
class TimedShake : public ShakeSettings {
public:
    void OnStart() override {
        shaker_ = FindShaker();
        finished_ = !shaker_;
        // With a StartDelayTime of 3 and a DelayTime of 5 this is 3 + 1 + 5 = 9, so the first
        // shake comes on the tenth step.
        stepsToWait_ = (StartDelayTime > 0 ? StartDelayTime + 1 : 0) + std::max(DelayTime, 0);
    }
    void OnFixedStep() override {
        if (finished_ || stepsToWait_-- > 0) return;
        AddShake();
        // Must follow AddShake, which sets finished_; this clears it again while shakes remain. A
        // Count of 0 still gives one shake.
        finished_ = ++played_ >= Count;
        // The gap is counted from this step: a DelayTime of 5 skips 4 steps and shakes on the
        // fifth.
        stepsToWait_ = DelayTime - 1;
    }
    /// A shake that a clip's event asks for also ends the timed ones.
    void AddShake() {
        finished_ = true;
        if (shaker_) Shake(*shaker_, addAni);
    }

private:
    virtual Ref<AnimationPlayer> FindShaker() const = 0;

    Ref<AnimationPlayer> shaker_;
    int stepsToWait_ = 0;
    int played_ = 0;
    bool finished_ = false;
};
BOOST_DESCRIBE_STRUCT(TimedShake, (ShakeSettings), (AddShake))

struct PlayCamShake : TimedShake {
    Ref<AnimationPlayer> FindShaker() const override { return CameraRigShaker(); }
};
REGISTER_EFFECT(PlayCamShake, (TimedShake), ());

// Shakes the GUI camera's own object, whereas PlayCamShake shakes the main camera's parent.
struct PlayCamShakeUI : TimedShake {
    Ref<AnimationPlayer> FindShaker() const override {
        const auto camera = GameManager::Instance().guiCamera;
        return camera ? ShakerOf(camera->Object()) : nullptr;
    }
};
REGISTER_EFFECT(PlayCamShakeUI, (TimedShake), ());

/// Templates carry it, but it has no effect.
struct PlayShake3D : ShakeSettings {
    Ref<SceneObject> cam;

    void AddShake() {}
};
REGISTER_EFFECT(PlayShake3D, (ShakeSettings), (cam, AddShake));

}  // namespace

Ref<AnimationPlayer> CameraRigShaker() {
    const auto camera = Camera::Main();
    return camera ? ShakerOf(camera->Object().Parent()) : nullptr;
}

void Shake(AnimationPlayer& shaker, std::shared_ptr<AnimationClip> clip) {
    shaker.RemoveClip("ani");
    shaker.AddClip("ani", std::move(clip));
    shaker.Play("ani");
}

}  // namespace lantern
