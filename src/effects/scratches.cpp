// Claw scratches, and the feeler strip.

#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

/// A scratch goes outwards from its paw: up from a hand, and down from a foot.
Vec3 ScratchDirection(std::string_view bone) {
    if (bone == "Bip001 L Hand") return {1, 1, 0};
    if (bone == "Bip001 R Hand") return {-1, 1, 0};
    if (bone == "Bip001 L Foot") return {1, -1, 0};
    if (bone == "Bip001 R Foot") return {-1, -1, 0};
    // Any other bone gives zero, which puts both ends of the scratch on the same point.
    return {};
}

// Sets up a straight line once, from the object's position at its start; it does not follow the
// paw afterwards.
struct catgrab_status : Component {
    /// Its parent is the paw's bone.
    Ref<SceneObject> fatherObj;
    int height = 0;
    /// The reach along x.
    int ZOffSet = 0;
    int widthfrom = 0;
    int widthto = 0;

    void OnStart() override {
        const auto line = Object().Get<LineRenderer>();
        if (!line) return;
        // A mirrored object has a negative x scale, which turns the reach along x round. For a
        // left foot with `ZOffSet` 30 and `height` 40, the end lies at (30, -40) from the start,
        // or at (-30, -40) when mirrored.
        const float facing = glm::sign(Object().WorldScale().x);
        const Vec3 reach{facing * static_cast<float>(ZOffSet), height, 0};
        line->SetPoint(0, Object().Position());
        line->SetPoint(1, Object().Position() + ScratchDirection(fatherObj->Parent()->name) * reach);
        // One draw serves both ends, so the scratch is equally wide along its length.
        const auto width = static_cast<float>(Random::Int(widthfrom, widthto));
        line->SetEndWidth(width);
        line->SetStartWidth(width);
    }
};
REGISTER_EFFECT(catgrab_status, (Component), (fatherObj, height, ZOffSet, widthfrom, widthto));

/// Strews copies of a scratch trail under `Root`.
struct cat_grabs : Component {
    Ref<SceneObject> GrabObject;
    Ref<SceneObject> Root;
    std::string ColorName;
    std::vector<Color> Colors;
    int Num = 1;
    float Xfrom = 0;
    float Xto = 0;
    float Yfrom = 0;
    float Yto = 0;
    float Zfrom = 0;
    float Zto = 0;
    float trailTimeMax = 0.6F;
    float trailTimeMin = 0.3F;
    int trailStartWidthMax = 20;
    int trailStartWidthMin = 50;

    void OnStart() override {
        // A `Num` of 0 or less makes no copies.
        for (int i = 0; i < Num; ++i) Scratch();
    }

    void Scratch() const {
        const float trailTime = Random::Real(trailTimeMax, trailTimeMin);
        const int trailStartWidth = Random::Int(trailStartWidthMax, trailStartWidthMin);
        const auto clone = GrabObject->Copy();
        // The rotation comes from this object, but the place below is relative to `Root`.
        clone->SetRotation(Object().Rotation());
        clone->SetParent(Root);
        clone->SetLocalPosition(Random::Reals({Xfrom, Yfrom, Zfrom}, {Xto, Yto, Zto}));

        const auto trail = clone->Get<TrailRenderer>();
        // A copy without a trail still stays under `Root`; it just gets no time, width or colour.
        if (!trail) return;
        trail->time = trailTime;
        trail->widthMultiplier = static_cast<float>(trailStartWidth);
        GiveClone(trail)->SetColor(ColorName, Random::ItemOf(Colors));
    }
};
REGISTER_EFFECT(cat_grabs, (Component),
                (GrabObject, Root, ColorName, Colors, Num, Xfrom, Xto, Yfrom, Yto, Zfrom, Zto, trailTimeMax,
                 trailTimeMin, trailStartWidthMax, trailStartWidthMin));

struct cat_grab_trim : Component {
    Vec3 Rota{};

    // Applied once, so a later change of `Rota` does nothing.
    void OnStart() override { Object().SetEuler(Rota); }
};
REGISTER_EFFECT(cat_grab_trim, (Component), (Rota));

/// In each cycle the strip takes a new tilt and size, its texture slides out, and in the second half it fades.
class ball_feeler : public Effect {
public:
    /// The length of a cycle, in fixed steps.
    int changTimeFrom = 0;
    int changTimeTo = 0;
    float AngleXFrom = 0;
    float AngleXTo = 0;
    float LengthFrom = 0;
    float LengthTo = 0;
    float WidthFrom = 0;
    float WidthTo = 0;
    Ref<MeshRenderer> mesh;
    float AlphaChangeSpeed = 1;
    float UhangeSpeed = 1;

    void Start() override {
        if (mesh) {
            Mate_ = GiveClone(mesh);
            MateColor_ = Mate_->GetColor(tintColor);
        }
        // Kept before the first cycle changes the rotation. Each tilt is added to these angles, so
        // tilts do not pile up from cycle to cycle.
        localEulerAngles_ = Object().LocalEuler();
        BeginCycle();
    }

    void OnFixedStep() override {
        // Without a mesh the strip keeps the tilt and size of its first cycle.
        if (!Mate_) return;
        if (TimeNow_.Tick(changTime_)) {
            // The fade of the last cycle is undone here. The first cycle instead starts from the
            // alpha that the material came with.
            MateColor_.a = 1;
            BeginCycle();
        }
        // The half is a whole number: in a cycle of 41 steps, fading begins at a count of 20.
        if (TimeNow_.Count() >= changTime_ / 2) MateColor_.a -= Time::Delta() * AlphaChangeSpeed;
        // The offset runs from -1 up to 0 and waits there for the next cycle. At a `UhangeSpeed`
        // of 2 the slide takes half a second.
        offect_.x = std::min(offect_.x + Time::Delta() * UhangeSpeed, 0.0F);
        Mate_->SetColor(tintColor, MateColor_);
        Mate_->SetOffset(mainTexture, offect_);
    }

private:
    void BeginCycle() {
        offect_.x = -1;
        changTime_ = Random::Int(changTimeFrom, changTimeTo);
        Object().SetLocalEuler(localEulerAngles_ + axisRight * Random::Real(AngleXFrom, AngleXTo));
        const float LengthNow = Random::Real(LengthFrom, LengthTo);
        // The width goes to y and the length to z. This replaces the scale that the object had,
        // with x fixed at 1.
        Object().SetLocalScale({1, Random::Real(WidthFrom, WidthTo), LengthNow});
    }

    Held<Material> Mate_;
    Color MateColor_;
    Vec2 offect_{};
    Vec3 localEulerAngles_{};
    StepCounter TimeNow_;
    int changTime_ = 0;
};
REGISTER_EFFECT(ball_feeler, (Effect),
                (changTimeFrom, changTimeTo, AngleXFrom, AngleXTo, LengthFrom, LengthTo, WidthFrom, WidthTo, mesh,
                 AlphaChangeSpeed, UhangeSpeed));

}  // namespace
}  // namespace lantern
