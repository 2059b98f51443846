#pragma once

// The small behaviours that a battle map or its scene may carry.

#include <vector>

#include "platform/engine/animation/animation_player.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// How the camera looks at one anchor group.
struct rolePos_Camera : Component {
    Vec3 targetcamRot{25, -56, 0};
    /// The camera's place behind the rig's root.
    Vec3 targetmainCamPos{-0.5F, 0.9F, -18};
    float fov = 22;
    Vec3 targetcamPos{};  ///< not read
};
BOOST_DESCRIBE_STRUCT(rolePos_Camera, (Component), (targetcamRot, targetmainCamPos, fov, targetcamPos))

struct SceneLoad : Component {
    std::vector<Ref<SceneObject>> Elevators;
};
BOOST_DESCRIBE_STRUCT(SceneLoad, (Component), (Elevators))

/// Swaps two parts of the scene from the wave `checkturn` on.
struct SetExScene : Component {
    Ref<SceneObject> ShowObj;
    Ref<SceneObject> HideObj;
    int checkturn = 1;

    void SetScene() { Swap(true); }
    void ResetScene() { Swap(false); }

private:
    void Swap(bool swapped) const;
};
BOOST_DESCRIBE_STRUCT(SetExScene, (Component), (ShowObj, HideObj, checkturn, SetScene, ResetScene))

/// The battle opens when this animation has ended, so it must not loop.
struct StartSceneAni : Component {
    Ref<AnimationPlayer> ani;
};
BOOST_DESCRIBE_STRUCT(StartSceneAni, (Component), (ani))

/// Objects that are shown one after another.
struct SceneObjList : Component {
    std::vector<Ref<SceneObject>> ObjList;
    int num = 0;

    void SetNextObj();
};
BOOST_DESCRIBE_STRUCT(SceneObjList, (Component), (ObjList, num, SetNextObj))

/// Moves the map's sequence number `index` on, once, after `startDelay` fixed steps.
struct ChangeScene : Component {
    int startDelay = 0;
    int index = 0;
    int startTime = 0;

    void OnFixedStep() override;
    void SetScene();
};
BOOST_DESCRIBE_STRUCT(ChangeScene, (Component), (startDelay, index, startTime, SetScene))

/// A clip sets `bChange` to have the map find its hooks and layers again.
struct ChangeLayerSpeed : Component {
    bool bChange = false;

    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(ChangeLayerSpeed, (Component), (bChange))

struct SceneMoveInfo {
    Ref<SceneObject> Obj;
    float moveSpeed = 0;
};
BOOST_DESCRIBE_STRUCT(SceneMoveInfo, (), (Obj, moveSpeed))

/// Parallax: a child named "Layer_far_0.25" follows a quarter of the camera's way along x.
struct MapMove : Component {
    std::vector<SceneMoveInfo> MoveObjList;

    void SetMapMove();
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(MapMove, (Component), (MoveObjList, SetMapMove))

}  // namespace lantern
