#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/position.h"
#include "battle/view/map_hooks.h"

namespace lantern {

class Renderer;
struct SetEnvSitting;

/// How the own team enters.
BOOST_DEFINE_ENUM_CLASS(RunIntoSceneType, RunIntoScene, LocalBorn, ElevatorBorn, RunIntoScenePlayAnim)
/// How it goes on to the next wave.
BOOST_DEFINE_ENUM_CLASS(TransType, PlayAnim, ElevatorMoveBridge, ElevatorMoveTogether, NotMove, AutoMove)

enum class ElevatorIndex { None = -1, Elevator0, Elevator1, Elevator2 };
BOOST_DESCRIBE_ENUM(ElevatorIndex, None, Elevator0, Elevator1, Elevator2)

/// The way into each of the three waves.
struct MapManagerTransInfo {
    RunIntoSceneType _0_runIntoSceneType = RunIntoSceneType::RunIntoScene;
    ElevatorIndex elevator0 = ElevatorIndex::None;
    Ref<SceneObject> ElevatorObj0;
    std::shared_ptr<AnimationClip> TransAnimClip0;
    TransType _1_TransType1 = TransType::AutoMove;
    ElevatorIndex elevator1 = ElevatorIndex::None;
    Ref<SceneObject> ElevatorObj1;
    std::shared_ptr<AnimationClip> TransAnimClip1;
    TransType _2_TransType2 = TransType::AutoMove;
    ElevatorIndex elevator2 = ElevatorIndex::None;
    Ref<SceneObject> ElevatorObj2;
    std::shared_ptr<AnimationClip> TransAnimClip2;
};
BOOST_DESCRIBE_STRUCT(MapManagerTransInfo, (),
                      (_0_runIntoSceneType, elevator0, ElevatorObj0, TransAnimClip0, _1_TransType1, elevator1,
                       ElevatorObj1, TransAnimClip1, _2_TransType2, elevator2, ElevatorObj2, TransAnimClip2))

using SlotAnchors = std::array<Ref<SceneObject>, slotCount>;

struct SideAnchors {
    SlotAnchors slots;
    Ref<SceneObject> front;
    Ref<SceneObject> centre;
};

/// Where one wave is fought.
struct AnchorGroup {
    SideAnchors own;
    SideAnchors enemy;
    Ref<SceneObject> cameraPos;
    Ref<rolePos_Camera> view;

    const SideAnchors& Side(bool isMine) const { return isMine ? own : enemy; }
    SceneObject& Slot(bool isMine, int position) const { return *At(Side(isMine).slots, SlotOf(position)); }
};

/// The move to the second or the third anchor group.
struct WaveTransfer {
    TransType type = TransType::NotMove;
    Ref<SceneObject> elevator;
    /// Where the team boards it.
    Ref<SceneObject> boardingPoint;
};

/// The root behaviour of a battle map: its anchors, and the hooks of its scene. docs/battle_view.md names the children
/// that it reads.
class MapManager : public Component {
public:
    /// The map of the battle on show; false when there is none.
    static Ref<MapManager> Instance();
    /// Builds a map and its scene from the cached templates. Throws when they are unfit, and then leaves nothing.
    static Ref<MapManager> Build(const std::string& mapName, const std::string& sceneName, bool withElevators);

    bool resetCameraRotation = false;
    MapManagerTransInfo mapManagerTransInfo;
    /// The seconds that the automatic move to each anchor group takes.
    std::vector<float> RunToTarTime{1, 1, 1};
    /// The parent of the scene.
    Ref<SceneObject> root;

    /// Where the own team starts its run-in.
    SlotAnchors StartPos;
    Ref<SceneObject> SceneObj;
    Ref<SceneLoad> sceneLoad;
    Ref<SetExScene> setExScene;
    Ref<StartSceneAni> startSceneAni;
    std::vector<Ref<SceneObjList>> sceneObjList;
    Ref<SetEnvSitting> setEnv;

    void OnCreate() override;

    Ref<SceneObject> Root();
    /// Makes this the `Instance` and finds its anchors.
    void startLoad();
    void FindElevatorObj();
    /// Finds the hooks, and starts the parallax.
    void CheckScene();

    /// A battle with more waves than the map has groups stays on the last.
    int GroupIndex(int wanted) const;
    const AnchorGroup& Group(int wanted) const { return At(groups_, GroupIndex(wanted)); }
    /// `number` is 1 or 2.
    WaveTransfer Transfer(int number) const;

private:
    void FindGameObject();

    std::vector<AnchorGroup> groups_;
    /// By the number of their "TransPos".
    std::array<Ref<SceneObject>, 3> boardingPoints_;
};
BOOST_DESCRIBE_STRUCT(MapManager, (Component), (resetCameraRotation, mapManagerTransInfo, RunToTarTime, root))

/// The plain and the skinned mesh renderers of a tree, inactive ones included.
std::vector<Ref<Renderer>> MeshRenderersIn(SceneObject& tree);

}  // namespace lantern
