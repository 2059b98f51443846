// Behaviours that play curves into a material.

#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

// An undriven value passes through untouched and its curve is not evaluated, so a curve may stay
// unset while its switch is off.
void Drive(float& value, bool driven, const Curve& curve, float time) {
    if (driven) value = curve.Evaluate(time);
}

/// Moves a cut-in's picture in real time, since the battle stands still behind it.
class CutInPlayer : public Effect {
public:
    bool bAddUOffset = false;
    bool bAddVOffset = false;
    bool bAddUTiling = false;
    bool bAddVTiling = false;
    Curve UOffsetCurve;
    Curve VOffsetCurve;
    Curve UTilingCurve;
    Curve VTilingCurve;
    std::string TexName{mainTexture};

    void OnFrame() override {
        const Held<Material> material = OwnCopy(renderer_);
        // Tiling is read back from the material each frame, so an undriven axis keeps what the
        // material has. The offset comes from `offset_` instead, which starts at 0, so an undriven
        // offset axis is written as 0 over the material's own.
        Vec2 tiling = material->GetTiling(TexName);
        Drive(offset_.x, bAddUOffset, UOffsetCurve, runtime_);
        Drive(offset_.y, bAddVOffset, VOffsetCurve, runtime_);
        Drive(tiling.x, bAddUTiling, UTilingCurve, runtime_);
        Drive(tiling.y, bAddVTiling, VTilingCurve, runtime_);
        material->SetOffset(TexName, offset_);
        material->SetTiling(TexName, tiling);
        // Taken after the writes, so the first frame shows the curves at time 0 and each later one
        // uses the time measured a frame earlier. The subtraction is done in double and only the
        // small difference is narrowed, which keeps short steps exact even after a long uptime.
        runtime_ = static_cast<float>(Time::UnscaledNow() - startedAt_);
    }

protected:
    void PlayOn(Ref<Renderer> renderer) {
        renderer_ = std::move(renderer);
        startedAt_ = Time::UnscaledNow();
    }

private:
    Ref<Renderer> renderer_;
    double startedAt_ = 0;
    float runtime_ = 0;
    Vec2 offset_{};
};
BOOST_DESCRIBE_STRUCT(CutInPlayer, (Effect),
                      (bAddUOffset, bAddVOffset, bAddUTiling, bAddVTiling, UOffsetCurve, VOffsetCurve, UTilingCurve,
                       VTilingCurve, TexName))

struct PlayCutInUV : CutInPlayer {
    void Start() override { PlayOn(Object().Require<MeshRenderer>()); }
};
REGISTER_EFFECT(PlayCutInUV, (CutInPlayer), ());

struct PlayCutInUVLineRender : CutInPlayer {
    void Start() override { PlayOn(Object().Require<LineRenderer>()); }
};
REGISTER_EFFECT(PlayCutInUVLineRender, (CutInPlayer), ());

/// Plays in scaled time.
class PlayEffectColor : public Effect {
public:
    bool bChangeR = false;
    bool bChangeG = false;
    bool bChangeB = false;
    bool bChangeA = false;
    Curve RCurve;
    Curve GCurve;
    Curve BCurve;
    Curve ACurve;
    /// The colour's property, whatever the name and the default suggest.
    std::string TexName{mainTexture};

    void Start() override {
        renderer_ = Object().Require<MeshRenderer>();
        // Channels without a curve keep this colour. All four are written back every frame, so a
        // change made to the property elsewhere after `Start` does not last.
        color_ = OwnCopy(renderer_)->GetColor(TexName);
    }

    void OnFrame() override {
        Drive(color_.r, bChangeR, RCurve, runtime_);
        Drive(color_.g, bChangeG, GCurve, runtime_);
        Drive(color_.b, bChangeB, BCurve, runtime_);
        Drive(color_.a, bChangeA, ACurve, runtime_);
        OwnCopy(renderer_)->SetColor(TexName, color_);
        // Added after the write, so the curves begin at 0: with frames of 0.02 seconds, the third
        // frame evaluates them at 0.04.
        runtime_ += Time::Delta();
    }

private:
    Ref<Renderer> renderer_;
    Color color_;
    float runtime_ = 0;
};
REGISTER_EFFECT(PlayEffectColor, (Effect),
                (bChangeR, bChangeG, bChangeB, bChangeA, RCurve, GCurve, BCurve, ACurve, TexName));

}  // namespace
}  // namespace lantern
