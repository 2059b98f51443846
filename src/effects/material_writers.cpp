// Behaviours that hand their fields, which clips drive, on to a material.

#include "effects/cell_sheet.h"
#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

/// Writes two colours and a number to a clone of `Mater`, each where it has been given a property's name.
class MaterialWriter : public Effect {
public:
    // Only cloned, never written, so several objects can name the same material and still be
    // coloured apart.
    std::shared_ptr<Material> Mater;
    std::string color1Name;
    std::string color2Name;
    std::string floatName;
    Color color1;
    Color color2;
    float MateFloat = 0;

    void Start() final {
        // A missing renderer is no error here: the effect stays enabled and `OnFrame` returns at
        // once.
        renderer_ = findRenderer_(Object());
        // The clone is stored before `Prepare` sees it, and `Prepare` runs before the first
        // `Write`, so a derived type can still load its fields from the material's own values.
        if (renderer_) Prepare(*(copy_ = GiveClone(renderer_, Mater)));
    }

    void OnFrame() final {
        if (!renderer_) return;
        // Repeated every frame because clips may change the fields at any time.
        Write(*copy_);
        // This undoes whatever else the renderer has been given meanwhile.
        renderer_->SetOwnMaterial(copy_);
    }

protected:
    MaterialWriter(RendererFinder findRenderer, Color color)
        : color1(color), color2(color), findRenderer_(findRenderer) {}

    virtual void Prepare(Material&) {}
    // An override has to call this one as well, or the colours and the number are no longer
    // written. An empty name skips its property.
    virtual void Write(Material& copy) const {
        if (!color1Name.empty()) copy.SetColor(color1Name, color1);
        if (!color2Name.empty()) copy.SetColor(color2Name, color2);
        if (!floatName.empty()) copy.SetFloat(floatName, MateFloat);
    }

private:
    RendererFinder findRenderer_;
    Ref<Renderer> renderer_;
    Held<Material> copy_;
};
BOOST_DESCRIBE_STRUCT(MaterialWriter, (Effect), (Mater, color1Name, color2Name, floatName, color1, color2, MateFloat))

/// Also places a texture.
struct UVWriter : MaterialWriter {
    std::string UVName;
    Vec2 UVOffect{0};
    // With the offset at 0 and the tiling at 1, the defaults lay the texture once across its whole
    // range.
    Vec2 UVTiliing{1};

    // Nothing is read from the material in this family, so a colour that has a name but no value
    // of its own is written as clear.
    explicit UVWriter(RendererFinder findRenderer) : MaterialWriter(findRenderer, Color::clear) {}

    void Write(Material& copy) const override {
        if (!UVName.empty()) {
            copy.SetOffset(UVName, UVOffect);
            copy.SetTiling(UVName, UVTiliing);
        }
        MaterialWriter::Write(copy);
    }
};
BOOST_DESCRIBE_STRUCT(UVWriter, (MaterialWriter), (UVName, UVOffect, UVTiliing))

struct Animation_UV : UVWriter {
    Animation_UV() : UVWriter(RendererOf<MeshRenderer>) {}
};
REGISTER_EFFECT(Animation_UV, (UVWriter), ());

struct Animation_UV_lineRender : UVWriter {
    Animation_UV_lineRender() : UVWriter(RendererOf<LineRenderer>) {}
};
REGISTER_EFFECT(Animation_UV_lineRender, (UVWriter), ());

struct Animation_UV_skined : UVWriter {
    Animation_UV_skined() : UVWriter(RendererOf<SkinnedMeshRenderer>) {}
};
REGISTER_EFFECT(Animation_UV_skined, (UVWriter), ());

struct Animation_UV_trailRender : UVWriter {
    Animation_UV_trailRender() : UVWriter(RendererOf<TrailRenderer>) {}
};
REGISTER_EFFECT(Animation_UV_trailRender, (UVWriter), ());

/// Starts from the material's colours, not the template's.
struct ColorWriter : MaterialWriter {
    // White lasts only until `Prepare` for a named colour. An unnamed one keeps it, but is never
    // written.
    explicit ColorWriter(RendererFinder findRenderer) : MaterialWriter(findRenderer, Color::white) {}

    // The first `Write` gives back the colours just read, so the look does not jump before a clip
    // drives them. `MateFloat` is not read, so a named number starts from its field.
    void Prepare(Material& copy) override {
        if (!color1Name.empty()) color1 = copy.GetColor(color1Name);
        if (!color2Name.empty()) color2 = copy.GetColor(color2Name);
    }
};

struct Animation_Color : ColorWriter {
    Animation_Color() : ColorWriter(RendererOf<MeshRenderer>) {}
};
// `ColorWriter` has no description of its own, so `MaterialWriter`, which declares the fields, is
// named as the base.
REGISTER_EFFECT(Animation_Color, (MaterialWriter), ());

struct Animation_Color_skined : ColorWriter {
    Animation_Color_skined() : ColorWriter(RendererOf<SkinnedMeshRenderer>) {}
};
REGISTER_EFFECT(Animation_Color_skined, (MaterialWriter), ());

struct Animation_ColorTrail : ColorWriter {
    Animation_ColorTrail() : ColorWriter(RendererOf<TrailRenderer>) {}
};
REGISTER_EFFECT(Animation_ColorTrail, (MaterialWriter), ());

struct Animation_ColorChangeTex : ColorWriter {
    std::vector<std::shared_ptr<Texture>> texs;

    Animation_ColorChangeTex() : ColorWriter(RendererOf<MeshRenderer>) {}

    void Prepare(Material& copy) override {
        ColorWriter::Prepare(copy);
        // Picked once, in `Start`, and kept from then on. The test is needed because `ItemOf`
        // throws for an empty list.
        if (!texs.empty()) copy.SetTexture(mainTexture, Random::ItemOf(texs));
    }
};
REGISTER_EFFECT(Animation_ColorChangeTex, (MaterialWriter), (texs));

struct CellColorWriter : ColorWriter, FixedCell {
    using ColorWriter::ColorWriter;

    void Prepare(Material& copy) override {
        ColorWriter::Prepare(copy);
        // The cell goes into the clone, since that is the material which `OnFrame` keeps on the
        // renderer.
        Pick(copy);
    }
};

struct Animation_ColorRandUV : CellColorWriter {
    Animation_ColorRandUV() : CellColorWriter(RendererOf<MeshRenderer>) {}
};
REGISTER_EFFECT(Animation_ColorRandUV, (MaterialWriter, FixedCell), ());

struct Animation_ColorRandUV_trailRender : CellColorWriter {
    Animation_ColorRandUV_trailRender() : CellColorWriter(RendererOf<TrailRenderer>) {}
};
REGISTER_EFFECT(Animation_ColorRandUV_trailRender, (MaterialWriter, FixedCell), ());

/// Places a map's second texture.
class MapUVChange : public Effect {
public:
    Vec4 UVChange{};

    void Start() override {
        const auto renderer = Object().GetInChildren<MeshRenderer>();
        if (!renderer) return;
        copy_ = GiveClone(renderer);
        // Replaces the template's value with the material's, so the second texture stays where it
        // is until a clip moves `UVChange`.
        UVChange = copy_->GetVector(mapPlacement);
    }

    void OnFrame() override {
        // The handle is empty when `Start` found no renderer among the object and its children.
        if (copy_) copy_->SetVector(mapPlacement, UVChange);
    }

private:
    Held<Material> copy_;
};
REGISTER_EFFECT(MapUVChange, (Effect), (UVChange));

/// Places a map's second texture like its main one, once, for all who share the material.
struct CopyUVToV4 : Effect {
    void Start() override {
        const auto renderer = Object().Get<MeshRenderer>();
        if (!renderer) return;
        const TextureSlot slot = OwnCopy(renderer)->GetSlot(mainTexture);
        const Held<Material> shared = SharedAsset(renderer);
        // Tiling fills x and y, and offset fills z and w: a tiling of (2, 1) with an offset of
        // (0.5, 0) gives (2, 1, 0.5, 0).
        shared->SetVector(mapPlacement, {slot.tiling, slot.offset});
        // `OwnCopy` above may have left the renderer on a private copy, which would not show this
        // write, so it is put back on the shared material.
        renderer->SetSharedMaterial(shared);
    }
};
REGISTER_EFFECT(CopyUVToV4, (Effect), ());

}  // namespace
}  // namespace lantern
