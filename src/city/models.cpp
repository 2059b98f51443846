/*
 * Turns loaded templates into figures that stand in the city, and lets a build wait for a template
 * that is still to be loaded. StandUnder copies a model to its parent's origin; CityFigure adds
 * the layer, the light and the stop of particles. ModelOrder numbers its orders, and a finished
 * load builds only if its number is still the current one.
 */
#include "city/models.h"

#include "config/rows/display.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "features/common/objects.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/world.h"

namespace lantern {
namespace {

/// Zero, which leaves the direction to the renderer, while the scene shows no sun.
Vec4 Sunlight() {
    const auto sun = World::Instance().Find("Directional light");
    // The sun's Euler angles with x negated: (50, 30, 0) becomes (-50, 30, 0), with w = 0.
    return sun ? Vec4(sun->Euler() * Vec3(-1, 1, 1), 0) : Vec4(0);
}

void Light(Renderer& renderer, Vec4 light) {
    renderer.sortingOrder = roleSortingOrder;
    const auto material = renderer.SharedMaterial();
    // The shader is looked up on the shared material, so that a renderer gets a material of its
    // own only when a light has to be set on it.
    if (material && material->GetShader()->name.starts_with("Vantor/ForceToon")) {
        renderer.OwnMaterial()->SetVector("_LightPos", light);
    }
}

}  // namespace

Ref<SceneObject> CityTemplate(const std::string& name) {
    return PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::PREFAB, name);
}

std::string ModelNameOr(int resourceID, const std::string& fallback) {
    const auto resource = ConfigRoleResourceTable::Find(resourceID);
    return resource ? resource->resourceName : fallback;
}

List<Ref<SceneObject>> PointsOf(SceneObject& root, std::string_view group) {
    const auto parent = root.Find(group);
    return parent ? List<Ref<SceneObject>>(parent->Children()) : List<Ref<SceneObject>>();
}

Ref<SceneObject> StandUnder(const Ref<SceneObject>& model, SceneObject& parent) {
    // Names the parent, since a null model has no name to report.
    if (!model) throw Error("the model for {} is not loaded", parent.Path());
    const auto copy = model->Copy(parent);
    // A copy may bring along the template's own offset and rotation, which would shift it from its
    // post.
    copy->SetLocalPosition({});
    copy->SetLocalRotation(noRotation);
    return copy;
}

Ref<SceneObject> CityFigure(const Ref<SceneObject>& model, SceneObject& parent) {
    const auto figure = StandUnder(model, parent);
    CommonFunManager::ChangeLayerIncludeChildren(figure, LayerIndex(Layer::PLAYER));
    StopEmission(*figure);
    SetToonLight(*figure, Sunlight());
    return figure;
}

void SetToonLight(SceneObject& model, Vec4 light) {
    // Inactive meshes are included, so that parts switched on later are already lit and sorted.
    for (const auto& skin : model.GetAllInChildren<SkinnedMeshRenderer>(Search::WithInactive)) Light(*skin, light);
    for (const auto& mesh : model.GetAllInChildren<MeshRenderer>(Search::WithInactive)) Light(*mesh, light);
}

void StopEmission(SceneObject& model) {
    for (const auto& particles : model.GetAllInChildren<ParticleSystem>(Search::WithInactive)) {
        particles->emitting = false;
    }
}

void TurnToward(SceneObject& object, Vec3 point) {
    // The point is taken at the object's own height, which leaves only a turn about the vertical
    // axis.
    object.LookAt({point.x, object.Position().y, point.z});
}

void ModelOrder::Place(Component& owner, PrefabsFactory::CacheType cache, const std::string& name,
                       std::function<void()> build) {
    // Makes every earlier order outdated, even when the new template is cached and built at once.
    // If order 1 is still loading when order 2 is placed, its load later finds number_ at 2 and
    // builds nothing.
    Cancel();
    if (PrefabsFactory::Instance().CheckPrefab(cache, name)) return build();
    GameManager::Instance().StartTask(BuildWhenLoaded(owner, cache, name, std::move(build)));
}

Task ModelOrder::BuildWhenLoaded(Ref<Component> owner, PrefabsFactory::CacheType cache, std::string name,
                                 std::function<void()> build) const {
    const int placed = number_;
    co_await PrefabsFactory::Instance().LoadPrefab(cache, name);
    // The owner is tested first: this order is a member of it, so number_ may not be read once the
    // owner is gone. The last test catches a load that failed.
    if (owner && number_ == placed && PrefabsFactory::Instance().CheckPrefab(cache, name)) build();
}

}  // namespace lantern
