// Scenery that turns or swells with its own travel or the main camera's.

#include "effects/move_type.h"
#include "effects/register_effect.h"
#include "platform/engine/render/camera.h"

namespace lantern {
namespace {

class Wheel : public Effect {
public:
    MoveType mMoveType = MoveType::Move_X;

    void OnFrame() override {
        Along(mMoveType, angles_) = Angle();
        Object().SetLocalEuler(angles_);
    }

protected:
    void Start() override { angles_ = Object().LocalEuler(); }
    virtual float Angle() const = 0;

private:
    Vec3 angles_{};
};
BOOST_DESCRIBE_STRUCT(Wheel, (Effect), (mMoveType))

struct WheelMove : Wheel {
    /// The travel along the world's x for a full turn.
    float RoundSize = 720;

    float Angle() const override {
        return RoundSize == 0 ? 0 : 360 / RoundSize * std::fmod(Object().Position().x, RoundSize);
    }
};
REGISTER_EFFECT(WheelMove, (Wheel), (RoundSize));

class CameraWheel : public Wheel {
protected:
    void Start() override {
        Wheel::Start();
        camera_ = Camera::Main()->Object();
    }
    float CameraX() const { return camera_->Position().x; }

private:
    Ref<SceneObject> camera_;
};

/// Swings while the camera crosses a stretch of the world. Unless that begins at 0, it jumps at the ends.
struct WheelRota : CameraWheel {
    float MinDis = 0;
    float MaxDis = 0;
    float MaxRota = 90;

    float Angle() const override {
        if (CameraX() < MinDis) return MaxRota;
        if (CameraX() > MaxDis) return -MaxRota;
        const float middle = (MinDis + MaxDis) / 2;
        return Quotient(MaxRota * (middle - CameraX()), middle);
    }
};
REGISTER_EFFECT(WheelRota, (Wheel), (MinDis, MaxDis, MaxRota));

/// Swings while the camera passes within `MaxDis` of it.
class WheelRota1 : public CameraWheel {
public:
    float MaxDis = 0;
    float MaxRota = 90;

private:
    void Start() override {
        CameraWheel::Start();
        startX_ = Object().Position().x;
    }

    float Angle() const override {
        const float ahead = CameraX() - Object().Position().x;
        if (ahead < -MaxDis) return MaxRota;
        if (ahead > MaxDis) return -MaxRota;
        return Quotient(MaxRota * (startX_ - CameraX()), MaxDis);
    }

    float startX_ = 0;
};
REGISTER_EFFECT(WheelRota1, (Wheel), (MaxDis, MaxRota));

struct WheelRota2 : CameraWheel {
    float rate = 1;
    float Angle() const override { return CameraX() * rate; }
};
REGISTER_EFFECT(WheelRota2, (Wheel), (rate));

class WheelScale : public Effect {
public:
    float rate = 1;

    void Start() override { camera_ = Camera::Main()->Object(); }
    void OnFrame() override {
        const float size = std::max(camera_->Position().z * rate, 1.0F);
        Object().SetLocalScale({1, size, size});
    }

private:
    Ref<SceneObject> camera_;
};
REGISTER_EFFECT(WheelScale, (Effect), (rate));

}  // namespace
}  // namespace lantern
