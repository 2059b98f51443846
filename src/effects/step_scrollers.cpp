// Textures that move by a constant step in every frame, whatever its time and the time scale.

#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

// Keeps a running offset and writes it to a material. Each derived class decides in `Start` which
// material that is and which property the offset begins from, and hands both to `Scroll`.
class StepScroller : public Effect {
public:
    float offsetSpeedU = 0;
    float offsetSpeedV = 0;
    std::string texName{mainTexture};
    std::shared_ptr<Material> meta;

    void OnFrame() override {
        // A step of 0.01 moves the texture by one whole width in 100 frames.
        offset_ += Vec2(offsetSpeedU, offsetSpeedV);
        if (meta) meta->SetOffset(texName, offset_);
    }

protected:
    void Scroll(std::shared_ptr<Material> material, std::string_view startProperty) {
        meta = std::move(material);
        // Without a material the offset begins at zero, and frames add to it without writing it
        // anywhere.
        if (meta) offset_ = meta->GetOffset(startProperty);
    }

private:
    Vec2 offset_{};
};
BOOST_DESCRIBE_STRUCT(StepScroller, (Effect), (offsetSpeedU, offsetSpeedV, texName, meta))

struct UVoffsetLineRender : StepScroller {
    void Start() override { Scroll(GiveClone(Object().Require<LineRenderer>()), texName); }
};
REGISTER_EFFECT(UVoffsetLineRender, (StepScroller), ());

struct UVoffsetMeshRender : StepScroller {
    int Index = 0;
    void Start() override { Scroll(ListCopy(Object().Require<Renderer>(), Index), texName); }
};
REGISTER_EFFECT(UVoffsetMeshRender, (StepScroller), (Index));

struct UVoffsetMeshRender_noInst : StepScroller {
    // The beginning is read from the main texture, while frames write to `texName`; the two are
    // the same only while `texName` keeps its default.
    void Start() override { Scroll(OwnCopy(Object().Require<MeshRenderer>()), mainTexture); }
};
REGISTER_EFFECT(UVoffsetMeshRender_noInst, (StepScroller), ());

struct UVoffsetParticle : StepScroller {
    void Start() override { Scroll(OwnCopy(Object().Require<Renderer>()), mainTexture); }
};
REGISTER_EFFECT(UVoffsetParticle, (StepScroller), ());

struct UVoffsetSkinMeshRender : StepScroller {
    int index = 0;
    void Start() override { Scroll(ListCopy(Object().Require<SkinnedMeshRenderer>(), index), mainTexture); }
};
REGISTER_EFFECT(UVoffsetSkinMeshRender, (StepScroller), (index));

/// Scrolls two textures at once.
class UVoffsetOutGlow : public Effect {
public:
    // These two are steps added in each frame, not positions. The positions are in `running_`.
    Vec2 offset0{};
    Vec2 offset1{};
    std::string texName0{mainTexture};
    std::string texName1 = "_NoiseTex";
    int Index = 0;
    std::shared_ptr<Material> meta;

    void Start() override {
        meta = ListCopy(Object().Require<Renderer>(), Index);
        // Both offsets continue from where the material has them, so the textures do not jump on
        // the first frame.
        if (meta) running_ = {meta->GetOffset(texName0), meta->GetOffset(texName1)};
    }

    void OnFrame() override {
        Scroll(texName0, running_[0], offset0);
        Scroll(texName1, running_[1], offset1);
    }

private:
    static constexpr float farthestOffset = 200;

    void Scroll(std::string_view property, Vec2& offset, Vec2 step) const {
        for (int axis = 0; axis < 2; ++axis) {
            // Keeps the offsets from growing without limit, each axis by itself. From 0 with a
            // step of 0.5, the offset reaches 200.5, and the next frame sets it to 0 and then adds
            // the step, which gives 0.5.
            if (std::abs(offset[axis]) > farthestOffset) offset[axis] = 0;
        }
        offset += step;
        if (meta) meta->SetOffset(property, offset);
    }

    std::array<Vec2, 2> running_{};
};
REGISTER_EFFECT(UVoffsetOutGlow, (Effect), (offset0, offset1, texName0, texName1, Index, meta));

}  // namespace
}  // namespace lantern
