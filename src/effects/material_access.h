#pragma once

// The ways in which an effect gets at a material. Each answers an empty handle for a renderer that has none. A copy
// dies with its last user.

#include "base/held.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

inline constexpr std::string_view tintColor = "_TintColor";
inline constexpr std::string_view outlineColor = "_OutlineColor";
inline constexpr std::string_view addedColor = "_AddedColor";
/// Of the map shaders: the tiling and the offset of their second texture.
inline constexpr std::string_view mapPlacement = "_TexTrans";

/// Writes change this renderer alone.
Held<Material> OwnCopy(Ref<Renderer> renderer);
/// The same for one of its several materials. Throws for an index beyond them.
Held<Material> ListCopy(Ref<Renderer> renderer, int index);
/// A new clone of the own copy, or of `source`, which the renderer draws with from now on.
Held<Material> GiveClone(Ref<Renderer> renderer);
Held<Material> GiveClone(Ref<Renderer> renderer, const Held<Material>& source);
/// Writes change every renderer that uses the asset.
Held<Material> SharedAsset(Ref<Renderer> renderer);

/// Tells the members of a family apart that differ in their kind of renderer.
using RendererFinder = Ref<Renderer> (*)(const SceneObject&);

/// The object's renderer of the first of these kinds that it has.
template <class Kind, class... Others>
Ref<Renderer> RendererOf(const SceneObject& object) {
    Ref<Renderer> found = object.Get<Kind>();
    if constexpr (sizeof...(Others) > 0) {
        if (!found) found = RendererOf<Others...>(object);
    }
    return found;
}

}  // namespace lantern
