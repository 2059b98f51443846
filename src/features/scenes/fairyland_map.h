#pragma once

#include <optional>

#include "base/held.h"
#include "base/ordered_map.h"
#include "city/models.h"
#include "platform/engine/input/input_event.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_instance.h"

namespace lantern {

class FairylandMap;

/// A node of the fairyland's grid, whose rows are 1-2-3, 4-5-6 and 7-8-9.
class ModelInfo {
public:
    static constexpr int none = -1;

    ModelInfo(FairylandMap& map, int node);

    int id = 0;
    /// The next node of its row and that of the next row, and the numbers of the roads to them.
    int leftobj = none;
    int rightobj = none;
    int leftline = none;
    int rightline = none;
    /// What stands on it.
    Ref<SceneObject> hero;
    ModelOrder order;

    int GetState() const { return state_; }
    void ChangeState(int state);
    /// Shows the roads that the player has taken from here, or may take.
    void SetState();
    /// In place of the present model.
    void SaveModel(Ref<SceneObject> obj);
    void Destorymodel();

    /// 1 when it has been fought, and else 0.
    static constexpr Property State{&ModelInfo::GetState, &ModelInfo::ChangeState};

private:
    void ShowRoad(int road, bool shown) const;

    Ref<FairylandMap> map_;
    int state_ = 0;
};
BOOST_DESCRIBE_STRUCT(ModelInfo, (),
                      (id, leftobj, rightobj, leftline, rightline, hero, State, SetState, SaveModel, Destorymodel))

/// Shows an opponent or a placeholder on every node and the roads between them, and lets the player drag the camera.
class FairylandMap : public SceneInstance<FairylandMap> {
public:
    static constexpr const char* window = "FairylandUI_HomeUI";

    /// The nodes and their places, node 1 first.
    List<Held<ModelInfo>> hero;
    List<Ref<SceneObject>> pos;
    /// The placeholder's template, and its scale.
    Ref<SceneObject> initobj;
    Vec3 modelScale{100};
    /// Each is named by four characters and its number.
    List<Ref<SceneObject>> roads;
    OrderedMap<int, Ref<SceneObject>> roadlines;

    /// The camera's rig, its first pose, and its bounds.
    Ref<SceneObject> cameraMove;
    Vec3 MainCameraOffset{0.79F, 11.24F, -15.45F};
    Vec3 SaveCameraRota{30, 0, 0};
    static constexpr float xMin = -5;
    static constexpr float xMax = 5;
    static constexpr float zMin = -15.45F;
    static constexpr float zMax = -4;
    Ref<Camera> GUICamera;

    /// The drag step in pixels, and whether it has yet to be made.
    Vec3 vecPos{};
    bool Fla = false;

    void OnCreate() override;
    void OnFrame() override;

    /// Sets up all nodes from the session's record.
    void InitialModel();
    /// Reveals the opponents that follow the furthest node fought.
    void SetHeroModel();
    /// Reveals the opponent of a node.
    void ChangeModel(int id);
    /// A hero appears once its model is loaded, unless the map was left or the node has changed since.
    void AddShowModel(int modelID, Held<ModelInfo> roleObj, Ref<SceneObject> place);
    void AddShowModel(Ref<SceneObject> obj, Held<ModelInfo> roleObj, Ref<SceneObject> place);
    void DestroyRoleObj(Ref<SceneObject> obj);

    void SetCamerapos();
    void OnDrag(Vec2 vec);

private:
    void PlaceHero(const std::string& modelName, ModelInfo& node, const SceneObject& place);
    /// Answers how far the event drags.
    Vec2 FollowPointer(const PointerEvent& event);
    void MoveCamera();

    /// The pointer that is down, where it last was.
    std::optional<PointerEvent> held_;
};
BOOST_DESCRIBE_STRUCT(FairylandMap, (Component),
                      (pos, initobj, modelScale, roads, cameraMove, MainCameraOffset, SaveCameraRota, GUICamera, vecPos,
                       Fla, InitialModel, SetHeroModel, ChangeModel, DestroyRoleObj, SetCamerapos, OnDrag))

}  // namespace lantern
