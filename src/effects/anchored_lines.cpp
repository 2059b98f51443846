// Lines and bolts between objects of their own template.

#include "effects/register_effect.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

// A component of 0 in `range` keeps that axis still.
Vec3 Jitter(Vec3 range) {
    return Random::Reals(-range, range);
}

// Keeps the first two points of the line on two objects as they move. It sets no point count
// itself, so the line has to come with both points.
struct LineRenderPointPos : Component {
    Ref<SceneObject> startPosOBJ;
    Ref<SceneObject> endPosOBJ;
    Ref<LineRenderer> line;

    void OnFrame() override {
        line->SetPoint(0, startPosOBJ->Position());
        line->SetPoint(1, endPosOBJ->Position());
    }
};
REGISTER_EFFECT(LineRenderPointPos, (Component), (startPosOBJ, endPosOBJ, line));

struct LineRendererOrderSet : Component {
    int orderNum = 0;

    // Applied once, so a later change of `orderNum` has no effect.
    void OnStart() override { Object().Require<LineRenderer>()->sortingOrder = orderNum; }
};
REGISTER_EFFECT(LineRendererOrderSet, (Component), (orderNum));

/// A bolt that strikes anew every `changeFreq` seconds, and trembles and fades in between. Until its first strike it
/// lies at the origin.
class LineRenderLightingUpdate : public Effect {
public:
    Ref<SceneObject> startPosOBJ;
    Ref<SceneObject> endPosOBJ;
    Ref<LineRenderer> line;
    Vec3 noiseStart{};
    Vec3 noiseEnd{};
    float noiseMid = 50;
    float changeFreq = 0.5F;
    float lineLife = 0.5F;
    float widthFrom = 10;
    float widthTo = 50;
    std::string ColorName{tintColor};
    // Seconds since the last strike. Preset to `changeFreq`, it makes the bolt strike in the first
    // frame.
    float startTime = 0;

    void Start() override {
        line->SetPointCount(3);
        mate_ = OwnCopy(line);
        origenalColor_ = mate_->GetColor(ColorName);
        // The resting places are kept because each jitter is added to them; added to the current
        // places, it would let the anchors wander off.
        defaultStartObjPos_ = startPosOBJ->LocalPosition();
        defaultEndObjPos_ = endPosOBJ->LocalPosition();
    }

    void OnFrame() override {
        startTime += Time::Delta();
        // Decided once per frame, since `startTime` is reset before the frame is over.
        const bool strikes = startTime >= changeFreq;
        startPosOBJ->SetLocalPosition(defaultStartObjPos_ + Jitter(noiseStart));
        // Follows the start anchor's jitter, so the strike begins where the anchor has just been
        // put. Between strikes that anchor goes on trembling, but the bolt keeps the ends stored
        // here.
        if (strikes) TakeEnds();
        line->SetPoint(0, startPos_);
        line->SetPoint(1, (startPos_ + endPos_) / 2.0F + Jitter(Vec3(noiseMid)));
        if (strikes) {
            line->SetPoint(2, endPos_);
            line->widthMultiplier = Random::Real(widthFrom, widthTo);
            // Reset before `Fade`, so that a new strike shows at full strength.
            startTime = 0;
        }
        Fade();
    }

private:
    void TakeEnds() {
        startPos_ = startPosOBJ->Position();
        endPosOBJ->SetLocalPosition(defaultEndObjPos_ + Jitter(noiseEnd));
        endPos_ = endPosOBJ->Position();
    }

    void Fade() const {
        Color setColor = origenalColor_;
        // Scales the original alpha, as scaling the current one would compound from frame to
        // frame. With a `lineLife` of 0.5, 0.2 seconds after the strike leave 0.6 of it. A
        // `lineLife` of 0 takes the other branch and never divides.
        setColor.a *= startTime < lineLife ? Quotient(lineLife - startTime, lineLife) : 0;
        mate_->SetColor(ColorName, setColor);
    }

    Held<Material> mate_;
    Color origenalColor_;
    Vec3 defaultStartObjPos_{};
    Vec3 defaultEndObjPos_{};
    Vec3 startPos_{};
    Vec3 endPos_{};
};
REGISTER_EFFECT(LineRenderLightingUpdate, (Effect),
                (startPosOBJ, endPosOBJ, line, noiseStart, noiseEnd, noiseMid, changeFreq, lineLife, widthFrom, widthTo,
                 ColorName, startTime));

/// A bolt through four anchors, whose middle two jump every `freq` fixed steps.
class lineRenderLighting : public Effect {
public:
    float NoiseZise = 0;
    float widthNoiseZise = 0.2F;
    int freq = 0;
    Ref<SceneObject> startOBJ;
    Ref<SceneObject> OBJ2;
    Ref<SceneObject> OBJ3;
    Ref<SceneObject> EndOBJ;

    void Start() override {
        line_ = Object().Require<LineRenderer>();
        line_->SetPointCount(4);
        widthOrgin_ = line_->widthMultiplier;
        // World positions taken once: the middle anchors jump about these places even if the
        // object moves, whereas the two ends are read anew at each jump.
        OBJ2OrginPos_ = OBJ2->Position();
        OBJ3OrginPos_ = OBJ3->Position();
    }

    void OnFixedStep() override {
        if (!counter_.Tick(freq)) return;
        OBJ2->SetPosition(OBJ2OrginPos_ + Jitter(Vec3(NoiseZise)));
        OBJ3->SetPosition(OBJ3OrginPos_ + Jitter(Vec3(NoiseZise)));
        // Between jumps the points stay as they are, so a moving end is caught up with only at the
        // next one.
        line_->points = {startOBJ->Position(), OBJ2->Position(), OBJ3->Position(), EndOBJ->Position()};
        // Varies about the initial width rather than the last one, so the width cannot drift.
        line_->widthMultiplier = widthOrgin_ + Random::Real(-widthNoiseZise, widthNoiseZise);
    }

private:
    Ref<LineRenderer> line_;
    StepCounter counter_;
    float widthOrgin_ = 0;
    Vec3 OBJ2OrginPos_{};
    Vec3 OBJ3OrginPos_{};
};
REGISTER_EFFECT(lineRenderLighting, (Effect), (NoiseZise, widthNoiseZise, freq, startOBJ, OBJ2, OBJ3, EndOBJ));

}  // namespace
}  // namespace lantern
