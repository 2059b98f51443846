// Textures that jump, to a random place or through a flip-book.

#include "effects/cell_sheet.h"
#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

// Until the first `fraq` seconds are over, the material keeps the offset and tiling it came with.
class RandomUVoffset_mesh : public Effect {
public:
    float offsetNoiseRange = 0;
    float tilingMin = 1;
    float tilingMax = 10;
    /// Seconds between jumps.
    float fraq = 1;
    std::string MateName{mainTexture};

    void Start() override { material_ = OwnCopy(Object().Require<MeshRenderer>()); }

    void OnFrame() override {
        if (!timer_.Tick(fraq)) return;
        material_->SetOffset(MateName, Random::Reals(Vec2(-offsetNoiseRange), Vec2(offsetNoiseRange)));
        // The two axes are drawn separately, so the texture may be stretched more one way than the
        // other.
        material_->SetTiling(MateName, Random::Reals(Vec2(tilingMin), Vec2(tilingMax)));
    }

private:
    Held<Material> material_;
    SecondTimer timer_;
};
REGISTER_EFFECT(RandomUVoffset_mesh, (Effect), (offsetNoiseRange, tilingMin, tilingMax, fraq, MateName));

/// Steps through a flip-book whose cell size the material holds.
class caustics_offset : public Effect {
public:
    /// Seconds for each cell.
    float speed = 1;
    Ref<MeshRenderer> render;
    std::string paramName = "_Params";
    int splitU = 4;
    int splitV = 4;

    void Start() override {
        if (!render) render = Object().Require<MeshRenderer>();
    }

    void OnFrame() override {
        if (!timer_.Tick(speed)) return;
        ++page_;
        const Held<Material> material = OwnCopy(render);
        // The first two components hold the cell size and are written back unchanged; the last two
        // receive the place of the cell. With 4 by 4 cells of 0.25, page 5 has remainder 1 and
        // quotient 1, which gives the place (0.25, 0.25).
        const Vec2 cellSize = material->GetVector(paramName);
        material->SetVector(paramName,
                            {cellSize, cellSize * Vec2(WholeRemainder(page_, splitV), WholeQuotient(page_, splitU))});
        // The check comes after the write, so in a 4 by 4 book page 16 is written, four cells
        // along the second axis, and the next one is page 1.
        if (page_ >= splitU * splitV) page_ = 0;
    }

private:
    SecondTimer timer_;
    int page_ = 0;
};
REGISTER_EFFECT(caustics_offset, (Effect), (speed, render, paramName, splitU, splitV));

/// A strip of words that fills up while its column keeps changing.
class WordsChangeBar : public Effect {
public:
    int UCount = 1;
    int URandTime = 20;
    int VRandTime = 20;
    float AddSpeed = 0.05F;

    void Start() override {
        material_ = GiveClone(Object().Require<MeshRenderer>());
        CellSheet{*material_, mainTexture, {UCount, 1}}.SetTiling();
        // The fill begins at an offset of 1 and moves down towards 0.
        MoveTo({DrawColumn(), 1});
    }

    void OnFixedStep() override {
        // The two counters run independently, so each move passes on the other axis as it stands.
        if (columnCounter_.Tick(URandTime)) MoveTo({DrawColumn(), offset_.y});
        // At an `AddSpeed` of 0.05 it takes about 20 moves to reach 0, where the strip then stays.
        if (fillCounter_.Tick(VRandTime)) MoveTo({offset_.x, std::max(offset_.y - AddSpeed, 0.0F)});
    }

private:
    /// However many columns there are.
    static constexpr float columnStep = 0.05F;

    // A draw of 3 gives an offset of 0.15.
    float DrawColumn() const { return static_cast<float>(Random::Int(0, UCount)) * columnStep; }
    void MoveTo(Vec2 offset) {
        offset_ = offset;
        material_->SetOffset(mainTexture, offset);
    }

    Held<Material> material_;
    Vec2 offset_{};
    StepCounter columnCounter_;
    StepCounter fillCounter_;
};
REGISTER_EFFECT(WordsChangeBar, (Effect), (UCount, URandTime, VRandTime, AddSpeed));

}  // namespace
}  // namespace lantern
