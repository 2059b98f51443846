#pragma once

// How the city gets its templates, and makes figures of them.

#include <functional>
#include <string>

#include "assets/prefabs_factory.h"
#include "base/list.h"

namespace lantern {

inline constexpr int roleSortingOrder = 1;

/// One of the templates that are loaded on the way into the city. Throws when it is not.
Ref<SceneObject> CityTemplate(const std::string& name);
/// The template that a `ConfigRoleResourceTable` row names.
std::string ModelNameOr(int resourceID, const std::string& fallback);
/// Those of the root's child `group`, in order; none without that child.
List<Ref<SceneObject>> PointsOf(SceneObject& root, std::string_view group);

/// A copy of `model` that stands at the origin of `parent`.
Ref<SceneObject> StandUnder(const Ref<SceneObject>& model, SceneObject& parent);
/// The same as a figure of the city: on the players' layer, lit by the scene's sun, and without particles.
Ref<SceneObject> CityFigure(const Ref<SceneObject>& model, SceneObject& parent);
/// Gives the meshes the sorting order of roles, and their toon materials the light.
void SetToonLight(SceneObject& model, Vec4 light);
void StopEmission(SceneObject& model);
/// Turns an object toward a point without tilting it.
void TurnToward(SceneObject& object, Vec3 point);

/// The order for one model, whose template may have to be loaded first. Only the latest order is built.
class ModelOrder {
public:
    /// Calls `build` at once if the template is cached, and else after its load, unless that fails or `owner`, of
    /// which this order is a member, is destroyed. The load goes on while the owner is hidden.
    void Place(Component& owner, PrefabsFactory::CacheType cache, const std::string& name, std::function<void()> build);
    void Cancel() { ++number_; }

private:
    Task BuildWhenLoaded(Ref<Component> owner, PrefabsFactory::CacheType cache, std::string name,
                         std::function<void()> build) const;

    int number_ = 0;
};

}  // namespace lantern
