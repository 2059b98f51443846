/*
 * Forwards each request to the renderer, and the call chosen decides how far a later write
 * reaches. The renderer is not checked here, so callers that may have none test for it first.
 */
#include "effects/material_access.h"

#include "base/checked.h"

namespace lantern {

Held<Material> OwnCopy(Ref<Renderer> renderer) {
    return renderer->OwnMaterial();
}

Held<Material> ListCopy(Ref<Renderer> renderer, int index) {
    const Materials list = renderer->OwnMaterials();
    return At(list, index);
}

Held<Material> GiveClone(Ref<Renderer> renderer) {
    return renderer->CloneMaterial();
}

Held<Material> GiveClone(Ref<Renderer> renderer, const Held<Material>& source) {
    renderer->SetOwnMaterial(source->Clone());
    // Read back from the renderer, so the caller holds what it now draws with.
    return renderer->OwnMaterial();
}

Held<Material> SharedAsset(Ref<Renderer> renderer) {
    return renderer->SharedMaterial();
}

}  // namespace lantern
