/*
 * Builds a battle map from cached templates and answers where the teams stand, board and move on
 * in each wave. Build copies the map, has startLoad publish it as the current one and read its
 * anchors, and then adds the scene and looks up its hooks. CheckScene may run again during the
 * battle to refresh the hooks and layers, while the anchors stay as startLoad read them.
 */
#include "battle/view/map_manager.h"

#include "assets/prefabs_factory.h"
#include "assets/set_env_sitting.h"
#include "base/parse.h"
#include "base/singleton.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

struct CurrentMap : Singleton<CurrentMap> {
    Ref<MapManager> map;
};

/// The number in a name such as "myPos_3".
std::optional<int> NumberAfter(std::string_view prefix, const SceneObject& object) {
    if (!object.name.starts_with(prefix)) return std::nullopt;
    return Parse(std::string_view(object.name).substr(prefix.size()));
}

Ref<SceneObject> LastChildNamed(std::string_view prefix, const SceneObject& parent) {
    Ref<SceneObject> last;
    for (const auto& child : parent.Children()) {
        // The search runs to the end, so of several matches the last wins, and no match gives an
        // empty reference.
        if (child->name.starts_with(prefix)) last = child;
    }
    return last;
}

SlotAnchors SlotsOf(std::string_view prefix, const SceneObject& parent) {
    SlotAnchors slots;
    for (const auto& child : parent.Children()) {
        // Names count from 1 and slots from 0, so "myPos_3" fills slot 2. A slot whose number no
        // child bears stays empty.
        if (const auto number = NumberAfter(prefix, *child)) At(slots, *number - 1) = child;
    }
    return slots;
}

Ref<SceneObject> CopyMapTemplate(const std::string& name, Ref<SceneObject> parent) {
    const auto copy = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::MAPPREFAB, name)->Copy(parent);
    copy->SetLocalPosition({});
    return copy;
}

AnchorGroup ReadGroup(SceneObject& holder) {
    // A holder that has a child of its own uses it as the layout; an empty one gets a copy of the
    // shared "rolePos" template.
    const auto anchors = holder.ChildCount() > 0 ? holder.Child(0) : CopyMapTemplate("rolePos", holder);
    return {
        .own = {SlotsOf("myPos_", *anchors), anchors->Find("myFront"), anchors->Find("myTeamCenter")},
        .enemy = {SlotsOf("enemyPos_", *anchors), anchors->Find("enemyFront"), anchors->Find("enemyTeamCenter")},
        .cameraPos = LastChildNamed("cameraPos", *anchors),
        .view = anchors->Require<rolePos_Camera>(),
    };
}

}  // namespace

REGISTER_COMPONENT(MapManager);

Ref<MapManager> MapManager::Instance() {
    return CurrentMap::Instance().map;
}

Ref<MapManager> MapManager::Build(const std::string& mapName, const std::string& sceneName, bool withElevators) {
    const auto object = CopyMapTemplate(mapName, {});
    try {
        const auto map = object->Require<MapManager>();
        map->startLoad();
        map->SceneObj = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::SCENE, sceneName)->Copy(map->Root());
        map->SceneObj->SetLocalPosition({});
        map->SceneObj->SetLocalRotation(noRotation);
        // SceneObj has to be set by now: the elevators come from its SceneLoad, and CheckScene
        // skips the scene's hooks without it.
        if (withElevators) {
            map->sceneLoad = map->SceneObj->Get<SceneLoad>();
            map->FindElevatorObj();
        }
        map->CheckScene();
        return map;
    } catch (const Error&) {
        // The scene hangs under the map's root, so destroying the map object removes a partly
        // built scene too.
        object->DestroyNow();
        throw;
    }
}

void MapManager::OnCreate() {
    if (!root) root = Object().Find("root");
}

Ref<SceneObject> MapManager::Root() {
    // The fallback for a map where `root` was not assigned and OnCreate found no child of that
    // name.
    if (!root) root = Object().Require("Scene");
    return root;
}

void MapManager::startLoad() {
    CurrentMap::Instance().map = this;
    FindGameObject();
}

void MapManager::FindGameObject() {
    const auto anchors = Object().Require("RolePosPrefab");
    anchors->SetActive(false);  // only their poses count
    groups_.clear();
    for (const auto& child : anchors->Children()) {
        if (child->name.starts_with("rolePos_")) {
            // A group's index is its place among the children, not the number in its name.
            groups_.push_back(ReadGroup(*child));
        } else if (child->name.starts_with("StartPos")) {
            StartPos = SlotsOf("startPos_", *CopyMapTemplate("startPos", child));
        } else if (const auto number = NumberAfter("TransPos", *child); number == 1 || number == 2) {
            At(boardingPoints_, *number) = LastChildNamed("CameraTransPos", *child);
        }
    }
    // One group is the least that GroupIndex can work with, as it would answer -1 for none.
    if (groups_.empty()) throw Error("the map {} has no anchor group", Object().name);
}

void MapManager::FindElevatorObj() {
    const auto resolve = [this](ElevatorIndex index, Ref<SceneObject>& elevator) {
        // None leaves the reference as it was, and Elevator1 takes entry 1 of the scene's list.
        if (index != ElevatorIndex::None) elevator = At(sceneLoad->Elevators, static_cast<int>(index));
    };
    MapManagerTransInfo& info = mapManagerTransInfo;
    resolve(info.elevator0, info.ElevatorObj0);
    resolve(info.elevator1, info.ElevatorObj1);
    resolve(info.elevator2, info.ElevatorObj2);
}

void MapManager::CheckScene() {
    if (SceneObj) {
        setExScene = SceneObj->Get<SetExScene>();
        startSceneAni = SceneObj->GetInChildren<StartSceneAni>();
        sceneObjList = SceneObj->GetAllInChildren<SceneObjList>();
        setEnv = SceneObj->GetInChildren<SetEnvSitting>();
    }
    // Searched from the map's own object, so a MapMove outside the scene is found too. It lists
    // its layers anew on each check.
    if (const auto parallax = Object().GetInChildren<MapMove>()) parallax->SetMapMove();
}

int MapManager::GroupIndex(int wanted) const {
    // With three groups, a wanted index of 5 gives 2.
    return std::min(wanted, static_cast<int>(groups_.size()) - 1);
}

WaveTransfer MapManager::Transfer(int number) const {
    const MapManagerTransInfo& info = mapManagerTransInfo;
    if (number == 1) return {info._1_TransType1, info.ElevatorObj1, boardingPoints_[1]};
    return {info._2_TransType2, info.ElevatorObj2, boardingPoints_[2]};
}

std::vector<Ref<Renderer>> MeshRenderersIn(SceneObject& tree) {
    auto renderers = tree.GetAllInChildren<Renderer>(Search::WithInactive);
    // The search goes by the common base type, so renderers of other kinds have to be dropped
    // afterwards.
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) {
        return !renderer.As<MeshRenderer>() && !renderer.As<SkinnedMeshRenderer>();
    });
    return renderers;
}

}  // namespace lantern
