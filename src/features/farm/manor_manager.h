#pragma once

#include <string>

#include "base/list.h"
#include "base/ordered_map.h"
#include "platform/engine/scene/scene_instance.h"

namespace lantern {

/// The farm's scene: its fields and its camera. While it stands it asks for each harvest when that is due.
class ManorManager : public SceneInstance<ManorManager> {
public:
    /// One field of the scene.
    struct FieldInfo {
        enum Earth { untilled, tilled };

        int earthid = 0;
        int state = untilled;
        int plantid = -1;
        Ref<SceneObject> fieldobj;
        Ref<SceneObject> plantobj;
        Ref<SceneObject> earth1;
        Ref<SceneObject> earth2;
        Ref<SceneObject> closed;

        /// A value that is no `Earth` changes nothing that is seen.
        void SetState(int value);
        /// An id of 0 or less leaves the old plant standing.
        void SetPlant(int plant, const List<Ref<SceneObject>>& templates);
    };

    /// By index; each has the children "mesh_earth_01", "mesh_earth_02" and "mesh_closed".
    List<Ref<SceneObject>> fields;
    /// The templates of the plants 1, 2...
    List<Ref<SceneObject>> plants;
    Ref<SceneObject> cameraobj;
    // The camera's local poses for the states 0 to 2. The first is where the scene has put it.
    Vec3 camerapos1{}, camerapos2{}, camerapos3{};
    Vec3 cameraRot1{}, cameraRot2{}, cameraRot3{};
    OrderedMap<int, FieldInfo> fieldinfo;
    int state = 0;

    void OnCreate() override;
    void OnFixedStep() override;

    /// Stops the camera's clip and puts it at the pose of `state`.
    void SetState();
    void StopCamAni();
    /// Each theme has its own clips, whose names end in its number.
    void PlayCamAni(const std::string& aniname, int theme);
    /// Ignores a field that the scene lacks.
    void SetFieldState(int earthid, int earth, int plant);

    /// Scripts write it as `State`. It is not described, since a copy would then move its camera.
    void SetCameraState(int value);
    /// The harvest answer has come and armed polling again.
    void HarvestAnswered() { awaitingHarvest_ = false; }

private:
    /// The scripts arm polling again when the home window opens, which may be after the request and before its answer;
    /// only the answer leads to the next request.
    bool awaitingHarvest_ = false;
};
BOOST_DESCRIBE_STRUCT(ManorManager, (Component),
                      (fields, plants, cameraobj, camerapos1, camerapos2, camerapos3, cameraRot1, cameraRot2,
                       cameraRot3, state, SetState, StopCamAni, PlayCamAni, SetFieldState))

}  // namespace lantern
