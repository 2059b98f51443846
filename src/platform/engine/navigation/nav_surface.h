#pragma once

#include <memory>

#include "base/singleton.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/running_set.h"

namespace lantern {

/// Lets agents walk on the colliders of its object's tree, and around them. The mesh is baked when the surface
/// starts or an agent first needs it, from the colliders that run then, where they stand then.
class NavSurface : public Component {
public:
    NavSettings settings;

    void OnEnable() override;
    void OnStart() override { Baked(); }

    /// Null, after one logged error, when nothing can be baked.
    std::shared_ptr<const NavMesh> Baked();

private:
    void Bake();

    bool tried_ = false;
    std::shared_ptr<const NavMesh> mesh_;
};
BOOST_DESCRIBE_STRUCT(NavSurface, (Component), (settings))

/// The running surfaces.
class NavSurfaces : public RunningSet<NavSurface>, public Singleton<NavSurfaces> {};

}  // namespace lantern
