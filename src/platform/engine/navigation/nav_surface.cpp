/*
 * Bakes one navigation mesh from the colliders in its object's tree, at the first call of `Baked`,
 * and shares it with every later caller.
 */
#include "platform/engine/navigation/nav_surface.h"

#include <algorithm>

#include "base/log.h"
#include "platform/engine/navigation/nav_agent.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(NavSurface);

void NavSurface::OnEnable() {
    NavSurfaces::Instance().Join(*this);
}

std::shared_ptr<const NavMesh> NavSurface::Baked() {
    // The flag is set before baking, so a failed bake is not repeated at each call and the mesh
    // stays null.
    if (!std::exchange(tried_, true)) Guarded("NavSurface on " + Object().Path(), [this] { Bake(); });
    return mesh_;
}

void NavSurface::Bake() {
    auto colliders = Object().GetAllInChildren<Collider>();
    // The collider of a figure that walks here is no obstacle.
    std::erase_if(colliders, [](const Ref<Collider>& collider) {
        return !collider->IsEnabled() || collider->Object().GetInParents<NavAgent>();
    });
    std::vector<Triangle> ground;
    for (const auto& collider : colliders) std::ranges::copy(collider->Triangles(), std::back_inserter(ground));
    // The callback may capture by reference, because `NavMesh` calls it only while it is being
    // constructed.
    mesh_ = std::make_shared<NavMesh>(ground, settings, [&](Vec3 point) {
        return std::ranges::any_of(colliders, [&](const auto& collider) { return collider->Encloses(point); });
    });
}

}  // namespace lantern
