// Behaviours that keep moving and turning things at random.

#include "effects/register_effect.h"

namespace lantern {
namespace {

/// Makes another object jump between whole coordinates.
class PosNoise : public Component {
public:
    /// Seconds between jumps.
    float ChangeRate = 0.5F;
    int MaxPosX = 0;
    int MinPosX = 0;
    int MaxPosY = 0;
    int MinPosY = 0;
    int MaxPosZ = 0;
    int MinPosZ = 0;
    Ref<SceneObject> noiseOBJ;

    void OnFrame() override {
        if (!timer_.Tick(ChangeRate)) return;
        noiseOBJ->SetLocalPosition(Random::Ints({MaxPosX, MaxPosY, MaxPosZ}, {MinPosX, MinPosY, MinPosZ}));
    }

private:
    SecondTimer timer_;
};
REGISTER_EFFECT(PosNoise, (Component), (ChangeRate, MaxPosX, MinPosX, MaxPosY, MinPosY, MaxPosZ, MinPosZ, noiseOBJ));

/// Drifts toward goals around its parent's origin.
class PosNoiseUpdate : public Component {
public:
    float ChangeRate = 0.5F;
    float NoiseX = 0;
    float NoiseY = 0;
    float NoiseZ = 0;

    void OnStart() override { DrawGoal(); }
    void OnFrame() override {
        if (timer_.Tick(ChangeRate)) DrawGoal();
        Object().SetLocalPosition(Lerp(Object().LocalPosition(), goal_, Time::Delta()));
    }

private:
    void DrawGoal() {
        const Vec3 reach{NoiseX, NoiseY, NoiseZ};
        goal_ = Random::Reals(-reach, reach);
    }

    Vec3 goal_{};
    SecondTimer timer_;
};
REGISTER_EFFECT(PosNoiseUpdate, (Component), (ChangeRate, NoiseX, NoiseY, NoiseZ));

/// Draws angles every `changeDelay` fixed steps, and applies them for `changeTime` seconds.
class RandomTurn : public Component {
public:
    float changeTime = 0.5F;
    int changeDelay = 0;
    Vec3 fromAngles{};
    Vec3 toAngles{};

    void OnFixedStep() override {
        if (++steps_ < changeDelay || changing_) return;
        steps_ = 0;
        changing_ = true;
        degreesPerSecond_ = Random::Reals(fromAngles, toAngles) * Quotient(1, changeTime);
    }

    void OnFrame() override {
        if (!changing_) return;
        Apply(degreesPerSecond_);
        changing_ = !timer_.Tick(changeTime);
    }

private:
    virtual void Apply(Vec3 degreesPerSecond) = 0;

    /// It counts on during a change.
    int steps_ = 0;
    bool changing_ = false;
    Vec3 degreesPerSecond_{};
    SecondTimer timer_;
};
BOOST_DESCRIBE_STRUCT(RandomTurn, (Component), (changeTime, changeDelay, fromAngles, toAngles))

/// Takes the pace itself for its angles.
struct randomChangeAngle : RandomTurn {
    void Apply(Vec3 degreesPerSecond) override { Object().SetEuler(degreesPerSecond); }
};
REGISTER_EFFECT(randomChangeAngle, (RandomTurn), ());

struct randomChangeAngleLerp : RandomTurn {
    void Apply(Vec3 degreesPerSecond) override { Object().Rotate(degreesPerSecond * Time::Delta()); }
};
REGISTER_EFFECT(randomChangeAngleLerp, (RandomTurn), ());

/// Sheds a short-lived copy of `trail` every `cycle` fixed steps, until `addcycle` of them have passed.
class random_rota_size_bytimes : public Component {
public:
    int RotaMax = 180;
    int RotaMin = 0;
    float SizeMax = 2;
    float SizeMin = 1;
    int cycle = 20;
    int addcycle = 100;
    Ref<SceneObject> trail;

    void OnFixedStep() override {
        if (++steps_ < addcycle && counter_.Tick(cycle)) Shed();
    }

private:
    static constexpr float copyLifetime = 0.9F;

    void Shed() const {
        const Ref<SceneObject> copy = trail->Copy(Object());
        copy->SetActive(true);
        copy->Destroy(copyLifetime);
        copy->SetLocalPosition({});
        copy->SetLocalEuler({0, 0, Random::Int(RotaMax, RotaMin)});
        const float size = Random::Real(SizeMax, SizeMin);
        copy->SetLocalScale({1, size, size});
    }

    int64_t steps_ = 0;
    StepCounter counter_;
};
REGISTER_EFFECT(random_rota_size_bytimes, (Component), (RotaMax, RotaMin, SizeMax, SizeMin, cycle, addcycle, trail));

}  // namespace
}  // namespace lantern
