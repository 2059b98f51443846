/*
 * Gives an object its own copy of a material and moves the texture on it to randomly drawn cells
 * of a sheet. RandomCell::Start has to run before the first Draw, since it makes the copy and sets
 * the tiling that a cell relies on. After that a clock in fixed or frame steps calls Draw, or
 * Start calls it once for a cell that stays. Draw ends in AfterCell, where some classes move or
 * scale the object in time with the new cell. The last two classes work through FixedCell instead.
 */
#include "effects/random_cells.h"

#include "effects/cell_sheet.h"
#include "effects/register_effect.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {

void RandomCell::Start() {
    material_ = OwnCopy(findRenderer_(Object()));
    CellSheet{*material_, TexName, {UCount, VCount}}.SetTiling();
}

void RandomCell::Draw() {
    const CellSheet sheet{*material_, TexName, {UCount, VCount}};
    // The upper bound of the draw is exclusive. A sheet of 4 columns and 2 rows draws below (4, 2)
    // for Within, (4, 3) for ExtraRow and (5, 3) for ExtraRowAndColumn. With ExtraRow the rows are
    // 0, 1 and 2, and 2 shows row 0 again, so that row comes up in two draws of three.
    const glm::ivec2 extra(reach_ == CellReach::ExtraRowAndColumn, reach_ != CellReach::Within);
    sheet.Show(Random::Ints({0, 0}, sheet.counts + extra));
    AfterCell();
}

namespace {

constexpr RendererFinder meshOrParticles = RendererOf<MeshRenderer, ParticleSystem>;

class random_words : public TimedCell {
public:
    random_words() : TimedCell(meshOrParticles, 0.25F, CellReach::Within) {}

    // The timer runs in the fixed step here, which is why this class does not build on CellBy,
    // whose timer runs in OnFrame.
    void OnFixedStep() override {
        if (timer_.Tick(RandTime)) Draw();
    }

private:
    RatioTimer timer_;
};
REGISTER_EFFECT(random_words, (TimedCell), ());

struct random_words_normal : CellBySteps {
    random_words_normal() : CellBySteps(meshOrParticles) {}
};
REGISTER_EFFECT(random_words_normal, (CellBySteps), ());

struct random_words_normal_line : CellBy<RatioTimer> {
    random_words_normal_line() : CellBy(RendererOf<LineRenderer>, 0.1F) {}
};
REGISTER_EFFECT(random_words_normal_line, (TimedCell), ());

struct random_words_normal_trail : CellBy<SecondTimer> {
    random_words_normal_trail() : CellBy(RendererOf<TrailRenderer>, 0.2F) {}
};
REGISTER_EFFECT(random_words_normal_trail, (TimedCell), ());

// Words that also jump about or tremble.

struct JumpingRoom {
    int Xlength = 0;
    int Ylength = 0;
    int Zlength = 0;

    void Jump(SceneObject& object) const {
        // The draw replaces the local position instead of adding to it, so repeated jumps stay in
        // one box at the parent's origin and do not drift.
        object.SetLocalPosition(Random::Ints({0, 0, 0}, {Xlength, Ylength, Zlength}));
    }
};
BOOST_DESCRIBE_STRUCT(JumpingRoom, (), (Xlength, Ylength, Zlength))

struct random_words_2 : CellBySteps, JumpingRoom {
    random_words_2() : CellBySteps(meshOrParticles, CellReach::ExtraRowAndColumn) {}
    void AfterCell() override { Jump(Object()); }
};
REGISTER_EFFECT(random_words_2, (CellBySteps, JumpingRoom), ());

struct random_words_Update : CellBy<SecondTimer>, JumpingRoom {
    random_words_Update() : CellBy(meshOrParticles, 0.1F, CellReach::ExtraRowAndColumn) {}
    void AfterCell() override { Jump(Object()); }
};
REGISTER_EFFECT(random_words_Update, (TimedCell, JumpingRoom), ());

class random_words_mesh : public CellBy<SecondTimer> {
public:
    bool changeScale = false;
    Vec3 scaleChange{1};

    random_words_mesh() : CellBy(RendererOf<MeshRenderer>, 0.25F) {}

private:
    void Start() override {
        CellBy::Start();
        // Taken once, so each change starts from the same scale and the changes do not pile up.
        // With a resting scale of 3 and a scaleChange of 1, an axis stays between 2 and 4.
        restingScale_ = Object().LocalScale();
    }
    void AfterCell() override {
        const Vec3 change = Random::Reals(scaleChange, -scaleChange);
        if (changeScale) Object().SetLocalScale(restingScale_ + change);
    }

    Vec3 restingScale_{1};
};
REGISTER_EFFECT(random_words_mesh, (TimedCell), (changeScale, scaleChange));

// One cell for good.

struct random_words_mesh_once : RandomCell {
    random_words_mesh_once() : RandomCell(RendererOf<MeshRenderer>) {}

    void Start() override {
        RandomCell::Start();
        Draw();
    }
};
REGISTER_EFFECT(random_words_mesh_once, (RandomCell), ());

struct random_uv : RandomCell {
    std::string uvName{mainTexture};

    random_uv() : RandomCell(RendererOf<MeshRenderer>, CellReach::Within) {}

    void Start() override {
        if (!Object().Get<MeshRenderer>()) return;
        // Templates set uvName, as TexName is not among the registered members. The copy has to
        // come before RandomCell::Start, which already uses TexName for the tiling.
        TexName = uvName;
        RandomCell::Start();
        Draw();
    }
};
REGISTER_EFFECT(random_uv, (Effect), (UCount, VCount, uvName));

struct random_xXx_uv : Effect, FixedCell {
    void Start() override { Pick(*OwnCopy(Object().Require<MeshRenderer>())); }
};
REGISTER_EFFECT(random_xXx_uv, (Effect, FixedCell), ());

struct random_xXx_uv_trailRender : Effect, FixedCell {
    bool setColor = false;
    std::string colorName{tintColor};
    std::vector<Color> setColorlist;

    void Start() override {
        const Held<Material> material = OwnCopy(Object().Require<TrailRenderer>());
        // The index is drawn whether or not setColor is set, but the list is read only when it is.
        const int color = Random::IndexInto(setColorlist);
        Pick(*material);
        if (setColor) material->SetColor(colorName, At(setColorlist, color));
    }
};
REGISTER_EFFECT(random_xXx_uv_trailRender, (Effect, FixedCell), (setColor, colorName, setColorlist));

}  // namespace
}  // namespace lantern
