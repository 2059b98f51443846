// Strokes of lightning that flicker through the cells of a sheet.

#include "effects/cell_sheet.h"
#include "effects/random_cells.h"
#include "effects/register_effect.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

enum class RotaType { Rota_X, Rota_Y, Rota_Z };
BOOST_DESCRIBE_ENUM(RotaType, Rota_X, Rota_Y, Rota_Z)

float DrawWithin(int range) {
    // The upper end is left out, as `Random::IndexInto` relies on: a range of 30 draws whole
    // numbers from -30 to 29, and a range of 1 draws -1 or 0.
    return static_cast<float>(Random::Int(-range, range));
}

void SetWidth(LineRenderer& line, float width) {
    line.SetStartWidth(width);
    line.SetEndWidth(width);
}

/// A flat stroke that turns, stretches and shifts.
class random_words_lighting : public CellBy<RatioTimer> {
public:
    RotaType mRotaType = RotaType::Rota_X;
    int randomRange = 30;
    float sizeFrom = 40;
    float sizeTo = 20;
    int posRange = 1;

    random_words_lighting() : CellBy(RendererOf<MeshRenderer, ParticleSystem>, 0.1F) {}

private:
    void Start() override {
        CellBy::Start();
        // Kept so that the two axes which `mRotaType` does not name hold their starting angles
        // through every draw.
        angles_ = Object().LocalEuler();
    }

    void AfterCell() override {
        const float angle = DrawWithin(randomRange);
        if (mRotaType == RotaType::Rota_X) angles_.x = angle;
        if (mRotaType == RotaType::Rota_Y) angles_.y = angle;
        if (mRotaType == RotaType::Rota_Z) angles_.z = angle;
        Object().SetLocalEuler(angles_);
        // The two sides are drawn apart, so the stroke changes its proportions as well as its
        // size. The thickness stays at 1.
        Object().SetLocalScale({Random::Real(sizeFrom, sizeTo), 1, Random::Real(sizeFrom, sizeTo)});
        // Replaces the local position outright, so the stroke scatters around its parent's origin
        // and not around where it was placed.
        Object().SetLocalPosition({0, DrawWithin(posRange), DrawWithin(posRange)});
    }

    Vec3 angles_{};
};
REGISTER_EFFECT(random_words_lighting, (TimedCell), (mRotaType, randomRange, sizeFrom, sizeTo, posRange));

/// A long stroke that turns and stretches, and fades after each draw.
class random_words_lighting_L : public CellBy<RatioTimer> {
public:
    int RRangeAngleZ = 30;
    float sizeFrom = 40;
    float sizeTo = 20;
    float nowXYrateH = 3;
    float StartAlpha = 1;
    float EndAlpha = 0;

    random_words_lighting_L() : CellBy(RendererOf<MeshRenderer, ParticleSystem>, 0.2F) {}

    void OnFrame() override {
        // The base goes first, so that an alpha reset by `AfterCell` during this call is already
        // in the tint written below.
        CellBy::OnFrame();
        // The floor is 0 and not `EndAlpha`, which only sets the pace of the fade.
        tint_.a = std::max(0.0F, tint_.a + Time::Delta() * alphaPerSecond_);
        material_->SetColor(tintColor, tint_);
    }

private:
    static constexpr float fadingShare = 0.05F;
    static constexpr float sideways = 90;

    void Start() override {
        // `material_` is inherited, so the base's `Start` has to run before the tint is read from
        // it.
        CellBy::Start();
        tint_ = material_->GetColor(tintColor);
        // Worked out once, so later changes to these fields leave the pace alone. With a
        // `RandTime` of 0.2 and alpha going from 1 to 0, the fade lasts 0.2 * 0.05 = 0.01 seconds,
        // at -100 per second. A single frame of 0.016 seconds would overshoot to -0.6, which the
        // clamp in `OnFrame` catches.
        alphaPerSecond_ = (EndAlpha - StartAlpha) / (RandTime * fadingShare);
    }

    void AfterCell() override {
        Object().SetLocalEuler({0, sideways, DrawWithin(RRangeAngleZ)});
        const float length = Random::Real(sizeFrom, sizeTo);
        // The height is the length divided by a ratio from 1 to `nowXYrateH` + 1, so at the
        // default the stroke is never taller than long: a length of 30 and a ratio of 3 give a
        // height of 10.
        Object().SetLocalScale({length, Quotient(length, Random::Real(1, nowXYrateH + 1)), 1});
        tint_.a = StartAlpha;
    }

    Color tint_;
    float alphaPerSecond_ = 0;
};
REGISTER_EFFECT(random_words_lighting_L, (TimedCell),
                (RRangeAngleZ, sizeFrom, sizeTo, nowXYrateH, StartAlpha, EndAlpha));

/// A line through three objects.
struct random_words_normal_line_posUpdata : CellBySteps {
    float WidthMix = 0.5F;
    float WidthMax = 1.5F;
    Ref<SceneObject> PosObj0;
    Ref<SceneObject> PosObj1;
    Ref<SceneObject> PosObj2;
    // Whatever a template puts here is replaced in `Start`.
    Ref<LineRenderer> mesh;

    random_words_normal_line_posUpdata() : CellBySteps(RendererOf<LineRenderer>) {}

    void Start() override {
        // Taken before the base's `Start`, so that `AfterCell` finds it set whenever the base
        // calls it.
        mesh = Object().Require<LineRenderer>();
        CellBySteps::Start();
    }
    void AfterCell() override { SetWidth(*mesh, Random::Real(WidthMix, WidthMax)); }
    void OnFrame() override {
        mesh->SetPoint(0, PosObj0->Position());
        mesh->SetPoint(1, PosObj1->Position());
        mesh->SetPoint(2, PosObj2->Position());
    }
};
REGISTER_EFFECT(random_words_normal_line_posUpdata, (CellBySteps),
                (WidthMix, WidthMax, PosObj0, PosObj1, PosObj2, mesh));

struct random_words_normal_line_width : CellBy<RatioTimer> {
    float widthFrom = 100;
    float widthTo = 30;

    random_words_normal_line_width() : CellBy(RendererOf<LineRenderer>, 0.1F) {}
    // Draws one factor for the whole line and leaves its start and end widths as they are, where
    // `SetWidth` would replace both.
    void AfterCell() override { Object().Require<LineRenderer>()->widthMultiplier = Random::Real(widthFrom, widthTo); }
};
REGISTER_EFFECT(random_words_normal_line_width, (TimedCell), (widthFrom, widthTo));

/// A stroke that fades, and then strikes another of its targets.
class targetLighting : public Effect {
public:
    Ref<LineRenderer> Line;
    Ref<SceneObject> startObj;
    std::vector<Ref<SceneObject>> endObj;
    int UCount = 1;
    int VCount = 1;
    /// Fixed steps for each stroke.
    int time = 5;
    float WidthMin = 0;
    float WidthMax = 1;
    Color color = Color::white;

    void Start() override {
        material_ = OwnCopy(Line);
        // `OnFrame` reads `target_`, so the first target must be chosen before any frame runs.
        ChangeTarget();
    }

    void OnFrame() override {
        Line->SetPoint(0, startObj->Position());
        Line->SetPoint(1, target_->Position());
    }

    void OnFixedStep() override {
        if (counter_.Tick(time)) ChangeTarget();
        // Overwrites the alpha of the `color` field and keeps its other channels. The casts keep
        // the fraction: with `time` at 5, a count of 0 gives 0.7 and a count of 2 gives 0.7 - 0.4
        // = 0.3.
        color.a = freshAlpha - Quotient(static_cast<float>(counter_.Count()), static_cast<float>(time));
        // Without a material the line still changes its width and target, and only the colour and
        // the cell are left out.
        if (!material_) return;
        material_->SetColor(tintColor, color);
        const CellSheet sheet{*material_, mainTexture, {UCount, VCount}};
        sheet.SetTiling();
        // A new cell is drawn on every fixed step, not once for each stroke. The upper ends are
        // left out, so counts of 4 and 2 draw columns 0 to 3 and rows 0 to 1.
        sheet.Show(Random::Ints({0, 0}, sheet.counts));
    }

private:
    static constexpr float freshAlpha = 0.7F;

    void ChangeTarget() {
        SetWidth(*Line, Random::Real(WidthMin, WidthMax));
        // An empty list throws here. In `Start` that switches the effect off before it draws. The
        // same target may come up twice in a row.
        target_ = Random::ItemOf(endObj);
    }

    Held<Material> material_;
    Ref<SceneObject> target_;
    StepCounter counter_;
};
REGISTER_EFFECT(targetLighting, (Effect), (Line, startObj, endObj, UCount, VCount, time, WidthMin, WidthMax, color));

}  // namespace
}  // namespace lantern
