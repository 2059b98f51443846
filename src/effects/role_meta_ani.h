#pragma once

#include "platform/engine/animation/animation_player.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {

/// Colours for clips to drive, which are mixed with those of a skinned mesh's material while `bChange` is set.
class roleMetaAni : public Component {
public:
    // The material's own colours.
    Color ColorO = Color::clear;
    Color OutlineColorO = Color::clear;
    Color AddColorO = Color::clear;

    /// Blended in by `alphaBlend`.
    Color ColorM = Color::white;
    float alphaBlend = 0;
    /// A factor.
    Color OutlineColorM = Color::white;
    /// An addition.
    Color AddColorM = Color::black;
    bool bChange = false;

    std::shared_ptr<Material> Mater;
    Ref<SkinnedMeshRenderer> mesh;

    void OnStart() override;
    void OnFrame() override;
    /// Back to the material's own colours.
    void Reset();
};
BOOST_DESCRIBE_STRUCT(roleMetaAni, (Component),
                      (ColorO, OutlineColorO, AddColorO, ColorM, alphaBlend, OutlineColorM, AddColorM, bChange, mesh,
                       Reset))

/// Players of colour clips, one on each marked mesh of the models it has been given.
class MeshColorPlayers {
public:
    void Add(SceneObject& model);
    /// Plays the default clip of `source` on all of them, under the name of its object.
    void Play(const AnimationPlayer& source) const;

private:
    std::vector<Ref<AnimationPlayer>> players_;
};

}  // namespace lantern
