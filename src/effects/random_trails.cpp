// Behaviours that give each copy of an effect its own sizes and trails.

#include "effects/register_effect.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

struct RandomSizeMeteor : Effect {
    float MaxSize = 1;
    float MinSize = 1;
    std::vector<Ref<SceneObject>> Objs;
    std::vector<Ref<ParticleSystem>> Particles;
    std::vector<Ref<TrailRenderer>> Trail;

    void Start() override {
        // One draw serves all three lists, so the parts of a meteor grow or shrink together.
        const float size = Random::Real(MinSize, MaxSize);
        for (const auto& object : Objs) object->SetLocalScale(object->LocalScale() * size);
        for (const auto& particles : Particles) particles->sizeMultiplier *= size;
        // The width goes by the square of the size: a draw of 2 doubles the objects and particles
        // but makes the trail four times as wide, and a draw of 0.5 leaves a quarter of the width.
        for (const auto& trail : Trail) trail->widthMultiplier *= size * size;
    }
};
REGISTER_EFFECT(RandomSizeMeteor, (Effect), (MaxSize, MinSize, Objs, Particles, Trail));

struct random_TrailMesh : Effect {
    float MaxRate = 1;
    float MinRate = 0;
    Ref<TrailRenderer> trail;
    Ref<SceneObject> obj;

    void Start() override {
        // The object and its trail share the rate. At 0.5, a start width of 20 becomes 10 and the
        // object's scale is halved.
        const float rate = Random::Real(MaxRate, MinRate);
        obj->SetLocalScale(obj->LocalScale() * rate);
        trail->SetStartWidth(trail->StartWidth() * rate);
    }
};
REGISTER_EFFECT(random_TrailMesh, (Effect), (MaxRate, MinRate, trail, obj));

/// Draws for the trail on its own object: when it starts.
struct TrailDraw : Effect {
    // A derived class supplies only Draw. It is const and gets the trail as an argument, so its
    // results go into the trail and not into the behaviour.
    void Start() override { Draw(*Object().Require<TrailRenderer>()); }
    virtual void Draw(TrailRenderer& trail) const = 0;
};

struct Random_ghostStartSize : TrailDraw {
    int StartSizeMax = 200;
    int StartSizeMini = 100;
    float timeMax = 0.8F;
    float timeMini = 0.3F;

    void Draw(TrailRenderer& trail) const override {
        // The start width is a whole number, as both bounds are integers, and it replaces the
        // trail's own. The time below is drawn separately, so a wide trail need not be a
        // long-lasting one.
        trail.SetStartWidth(static_cast<float>(Random::Int(StartSizeMax, StartSizeMini)));
        trail.time = Random::Real(timeMax, timeMini);
    }
};
REGISTER_EFFECT(Random_ghostStartSize, (Effect), (StartSizeMax, StartSizeMini, timeMax, timeMini));

struct trailRender_SizeRandom : TrailDraw {
    float sizeMax = 1;
    float sizeMin = 1;
    // This overwrites the multiplier, unlike RandomSizeMeteor, which scales the one already there.
    void Draw(TrailRenderer& trail) const override { trail.widthMultiplier = Random::Real(sizeMax, sizeMin); }
};
REGISTER_EFFECT(trailRender_SizeRandom, (Effect), (sizeMax, sizeMin));

struct trailRender_TimeRandom : TrailDraw {
    float TimeMax = 0.5F;
    float TimeMin = 0.2F;
    void Draw(TrailRenderer& trail) const override { trail.time = Random::Real(TimeMax, TimeMin); }
};
REGISTER_EFFECT(trailRender_TimeRandom, (Effect), (TimeMax, TimeMin));

/// The same, by a ratio timer instead.
class RepeatedTrailDraw : public TrailDraw {
public:
    float fraqTime = 0.2F;

    // Fetches the trail without drawing, so the trail keeps its own values until the timer first
    // ticks. OnFrame relies on trail_ being set here.
    void Start() override { trail_ = Object().Require<TrailRenderer>(); }
    void OnFrame() override {
        if (timer_.Tick(fraqTime)) Draw(*trail_);
    }

private:
    Ref<TrailRenderer> trail_;
    RatioTimer timer_;
};

struct random_trailRender_TimeUpdate : RepeatedTrailDraw {
    float lengthFrom = 20;
    float lengthTo = 10;
    void Draw(TrailRenderer& trail) const override { trail.time = Random::Real(lengthFrom, lengthTo); }
};
REGISTER_EFFECT(random_trailRender_TimeUpdate, (Effect), (lengthFrom, lengthTo, fraqTime));

struct random_trailRender_widthUpdate : RepeatedTrailDraw {
    float WidthFrom = 20;
    float WidthTo = 10;
    void Draw(TrailRenderer& trail) const override { trail.widthMultiplier = Random::Real(WidthFrom, WidthTo); }
};
REGISTER_EFFECT(random_trailRender_widthUpdate, (Effect), (WidthFrom, WidthTo, fraqTime));

class trailRender_SizeRandom_updata : public Component {
public:
    int sizeMax = 60;
    int sizeMin = 60;
    // Shows the latest draw. OnFrame writes it before using it, so a value set in a template never
    // reaches the trail.
    int size = 60;
    Ref<TrailRenderer> trail;
    float changeTime = 5;

    void OnFrame() override {
        if (!timer_.Tick(changeTime)) return;
        size = Random::Int(sizeMax, sizeMin);
        // The trail comes from the field and need not be on this object. Between ticks it is left
        // alone.
        trail->widthMultiplier = static_cast<float>(size);
    }

private:
    SecondTimer timer_;
};
REGISTER_EFFECT(trailRender_SizeRandom_updata, (Component), (sizeMax, sizeMin, size, trail, changeTime));

}  // namespace
}  // namespace lantern
