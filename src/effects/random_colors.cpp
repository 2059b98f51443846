// Behaviours that take one colour of a list when they start.

#include "base/singleton.h"
#include "effects/register_effect.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

template <class Kind>
void Tint(const std::vector<Ref<Kind>>& renderers, Color color) {
    // Each renderer is given its own copy before the colour is set, so other users of the same
    // material keep theirs.
    for (const auto& renderer : renderers) OwnCopy(renderer)->SetColor(tintColor, color);
}

struct Random_color : Effect {
    std::vector<Color> colorSet;
    // Kind is spelled out because it cannot be deduced from a braced list.
    void Start() override { Tint<MeshRenderer>({Object().Require<MeshRenderer>()}, Random::ItemOf(colorSet)); }
};
REGISTER_EFFECT(Random_color, (Effect), (colorSet));

struct Random_colorMult : Effect {
    std::vector<Color> colorSet;
    std::vector<Ref<MeshRenderer>> mesh;
    void Start() override { Tint(mesh, Random::ItemOf(colorSet)); }
};
REGISTER_EFFECT(Random_colorMult, (Effect), (colorSet, mesh));

struct CatChangeColor : Effect {
    std::vector<Color> Colors;
    std::vector<Ref<MeshRenderer>> OutLines;
    Ref<LineRenderer> Line;

    void Start() override {
        // One draw serves the outlines and the line, so they match, though the colour goes into a
        // different property on each kind.
        const Color color = Random::ItemOf(Colors);
        for (const auto& outline : OutLines) GiveClone(outline)->SetColor(mainColor, color);
        GiveClone(Line)->SetColor(tintColor, color);
    }
};
REGISTER_EFFECT(CatChangeColor, (Effect), (Colors, OutLines, Line));

struct SharedColorDraw : Singleton<SharedColorDraw> {
    int colIndex = 0;
};

/// Draws the index that every `randomColorAll` uses until the next one is created.
struct randomColorBase : Component {
    std::vector<Color> colorSet;
    // Only the index is shared, not the colour. After a draw of 2, each randomColorAll takes entry
    // 2 of its own colorSet, so the lists have to correspond in length and order.
    void OnCreate() override { SharedColorDraw::Instance().colIndex = Random::IndexInto(colorSet); }
};
REGISTER_EFFECT(randomColorBase, (Component), (colorSet));

struct randomColorAll : randomColorBase {
    std::vector<Ref<MeshRenderer>> mesh;
    std::vector<Ref<LineRenderer>> lines;
    std::vector<Ref<Renderer>> pars;

    // Left empty on purpose: the inherited version would draw again and overwrite the shared index
    // for the others.
    void OnCreate() override {}
    void OnStart() override {
        const Color color = At(colorSet, SharedColorDraw::Instance().colIndex);
        Tint(mesh, color);
        Tint(lines, color);
        Tint(pars, color);
    }
};
REGISTER_EFFECT(randomColorAll, (randomColorBase), (mesh, lines, pars));

}  // namespace
}  // namespace lantern
