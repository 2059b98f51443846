// Parts of the scenery that keep moving.

#include "effects/move_type.h"
#include "effects/register_effect.h"
#include "effects/showing.h"
#include "platform/engine/render/camera.h"

namespace lantern {
namespace {

/// One of a crowd: it either bobs or sways, about its parent's origin.
class people : public Component {
public:
    int MinTransSpeed = 100, MaxTransSpeed = 200;
    int MinTransHeight = 100, MaxTransHeight = 200;
    int MinRotaSpeed = 100, MaxRotaSpeed = 200;
    int MinRotaEuler = 45, MaxRotaEuler = 60;

    void OnStart() override {
        sways_ = Random::Int(0, 2) == 1;
        speed_ = sways_ ? Random::Int(MinRotaSpeed, MaxRotaSpeed) : Random::Int(MinTransSpeed, MaxTransSpeed);
        bound_ = sways_ ? Random::Int(MinRotaEuler, MaxRotaEuler) : Random::Int(MinTransHeight, MaxTransHeight);
    }
    void OnFrame() override {
        const float step = speed_ * Time::Delta();
        sways_ ? Object().Rotate(axisRight * step) : Object().Translate(axisUp * step);
        const float angle = Object().LocalEuler().x;
        // Angles past 180 are read as negative, so 350 becomes -10. Otherwise a sway back through
        // zero would look like a huge deflection to the right of the bound.
        const float deflection = sways_ ? (angle > 180 ? angle - 360 : angle) : Object().LocalPosition().y;
        // The sign of `speed_` is the direction, and only the bound ahead is tested. With a bound
        // of 50, one that turns at 52 may still be at 51 in the next frame, but now heads for -50
        // and is not turned again.
        if (speed_ > 0 ? deflection > bound_ : deflection < -bound_) speed_ = -speed_;
    }

private:
    bool sways_ = false;
    float speed_ = 0;
    float bound_ = 0;
};
REGISTER_EFFECT(people, (Component),
                (MinTransSpeed, MaxTransSpeed, MinTransHeight, MaxTransHeight, MinRotaSpeed, MaxRotaSpeed, MinRotaEuler,
                 MaxRotaEuler));

/// Eases from one random place of an area to the next.
class broomMove : public Component {
public:
    int MinPosX = 0, MaxPosX = 0;
    int MinPosZ = 0, MaxPosZ = 0;
    float speed = 0;

    // The height is kept from the start, as targets are drawn only in x and z.
    void OnStart() override { height_ = Object().LocalPosition().y; }
    void OnFrame() override {
        // Each frame covers a fraction of the distance left, such as 4% at speed 2 and a frame of
        // 0.02 seconds. The movement slows towards the target without quite arriving, so this
        // distance has to count as arrival.
        constexpr float nearEnough = 5;
        if (!target_) target_ = Vec3{Random::Int(MinPosX, MaxPosX), height_, Random::Int(MinPosZ, MaxPosZ)};
        Object().SetLocalPosition(Lerp(Object().LocalPosition(), *target_, speed * Time::Delta()));
        if (glm::distance(Object().LocalPosition(), *target_) < nearEnough) target_.reset();
    }

private:
    float height_ = 0;
    // Empty when a new place is to be drawn on the next frame.
    std::optional<Vec3> target_;
};
REGISTER_EFFECT(broomMove, (Component), (MinPosX, MaxPosX, MinPosZ, MaxPosZ, speed));

/// Shifts with the distance along x from the main camera, as far as `MaxDis`.
class Parallax : public Effect {
public:
    float MaxDis = 256;
    float MaxX = 0.04F;

protected:
    void Start() override { camera_ = Camera::Main()->Object(); }
    // Beyond `MaxDis` the result is held at `least` on the left and `MaxX` on the right. With 256,
    // 0.04 and a `least` of -0.04, a gap of 128 gives 0.25 * 0.08 = 0.02, and a gap of 256 gives
    // 0.04, which meets the held value.
    float Shift(const SceneObject& measured, float least) const {
        const float gap = measured.Position().x - camera_->Position().x;
        if (-gap > MaxDis) return least;
        return gap > MaxDis ? MaxX : Quotient(gap, 2 * MaxDis) * (MaxX - least);
    }

private:
    Ref<SceneObject> camera_;
};
BOOST_DESCRIBE_STRUCT(Parallax, (Effect), (MaxDis, MaxX))

struct BridgeMove : Parallax {
    MoveType mMoveType = MoveType::Move_X;
    Vec3 MyPos{};

    void Start() override {
        // Stores the camera that `Shift` reads, so an overriding `Start` has to call it.
        Parallax::Start();
        Required(Object().Parent(), "the parent");
        MyPos = Object().LocalPosition();
    }
    void OnFrame() override {
        // Measures from the parent, because this object's own shift would otherwise feed into the
        // next gap. Only the chosen axis changes; the others keep their starting values.
        Along(mMoveType, MyPos) = Shift(*Object().Parent(), -MaxX);
        Object().SetLocalPosition(MyPos);
    }
};
REGISTER_EFFECT(BridgeMove, (Parallax), (mMoveType));

// Shifts the listed objects, each by its own distance from the camera, and replaces their local x
// outright.
struct BridgeMove1 : Parallax {
    float MinX = -0.04F;
    SceneObjects ChildObjs;

    void OnFrame() override {
        for (const auto& part : ChildObjs) {
            part->SetLocalPosition({Shift(*part, MinX), part->LocalPosition().y, part->LocalPosition().z});
        }
    }
};
REGISTER_EFFECT(BridgeMove1, (Parallax), (MinX, ChildObjs));

/// Tumbles through a drawn budget of degrees, then draws a new size and budget. A negative budget never runs out.
class GhostFly : public Component {
public:
    float SizeMax = 2, SizeMin = 1;
    float RotaMax = 180, RotaMin = -180;
    float RotaSpeedMax = 200, RotaSpeedMin = 100;

    void OnStart() override {
        speed_ = Random::Real(RotaSpeedMax, RotaSpeedMin);
        DrawSize();
    }
    void OnFrame() override {
        const float step = (budget_ > 0 ? speed_ : -speed_) * Time::Delta();
        Object().Rotate({step, step, 0});
        // A negative budget turns backwards and leaves here each frame, keeping its size until
        // `RandRota` is called from elsewhere.
        if (budget_ < 0) return;
        if (budget_ > 0) {
            // At speed 150 and frames of 0.02 seconds a step is 3 degrees, so a budget of 90 lasts
            // 30 frames.
            budget_ -= step;
            if (budget_ > 0) return;
        }
        // Also reached with the initial budget of 0, so the first frame already replaces the size
        // drawn in `OnStart`.
        DrawSize();
        RandRota();
    }
    void RandRota() { budget_ = Random::Real(RotaMin, RotaMax); }

private:
    void DrawSize() {
        const float size = Random::Real(SizeMin, SizeMax);
        Object().SetLocalScale({1, 0.4F * size, size});
    }

    float speed_ = 0;
    float budget_ = 0;
};
REGISTER_EFFECT(GhostFly, (Component), (SizeMax, SizeMin, RotaMax, RotaMin, RotaSpeedMax, RotaSpeedMin, RandRota));

}  // namespace
}  // namespace lantern
