#pragma once

#include <functional>
#include <string>

#include "assets/set_env_sitting.h"
#include "city/party.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pointer/joystick.h"

namespace lantern {

struct CityCameras {
    /// Sees the city. Its parent is the pivot, which stays on the avatar and is turned by dragging.
    Ref<Camera> bindCamera;
    /// Draws the plates and the controls.
    Ref<Camera> CityUICamera;
    /// The pivot's angles when the avatar was last turned to its heading.
    Vec3 InitCameraDir{};
    /// The angles that the first drag starts from, and those of the latest.
    Vec3 InitRota{};
    Vec3 Rota{};
    /// Makes a drag turn the camera alike on every screen.
    float ZoomVal = 0;

    // The rest serves the change-game mode.

    /// From the pivot to the camera, when nothing is in the way.
    float PforCameraDis = 0;
    /// Between these distances of the camera the avatar fades.
    float changeAlphaDis = 2;
    float allClearDis = 0.5F;
    /// More than this many degrees below the pivot, the camera comes closer by `CameramoveNum` for each.
    float CameramoveAge = 10;
    float CameramoveNum = 0.3F;
    float lookPointHight = 1;
};
BOOST_DESCRIBE_STRUCT(CityCameras, (),
                      (bindCamera, CityUICamera, InitCameraDir, InitRota, Rota, ZoomVal, PforCameraDis, changeAlphaDis,
                       allClearDis, CameramoveAge, CameramoveNum, lookPointHight))

/// The avatar's walk to a task point.
struct TaskWalk {
    List<Ref<SceneObject>> taskPos;
    bool moveTarget = false;
    Ref<SceneObject> movePos;
    /// The next corner of the way.
    Vec3 target{};
    /// Nearer than this, it has arrived.
    float playerTaskDis = 3;
    /// It sets out at the first speed, and then runs at the second.
    float startSpeed = 1;
    float addSpeed = 5;
    /// Seconds since it set out.
    float startTime = 0;
    std::function<void()> taskCallback;
};
BOOST_DESCRIBE_STRUCT(TaskWalk, (),
                      (taskPos, moveTarget, movePos, target, playerTaskDis, startSpeed, addSpeed, startTime))

/// The player in the city: the own figures, the controls and the camera, and whoever else is put there. Each mode has
/// its own class, in controllers.h.
class CityControl : public CityParty, public CityCameras, public TaskWalk {
public:
    Ref<Joystick> joystick;
    bool isStartMove = false;
    /// Holds the joystick.
    Ref<Panel> ControlCanvas;
    /// Plays the mount's clips.
    Ref<CityPlayerState> Ride;
    Ref<SceneObject> RideObj;
    /// The role resource of the avatar.
    int heroResourceID = 0;
    Ref<SceneObject> cityObj;
    Ref<SetEnvSitting> citysetEnv;
    /// The parents of the wandering players, and of the slots of those on show.
    Ref<SceneObject> ScenePlayer;
    Ref<SceneObject> showplayer;

    // For load tests; the labels may be left out.
    Ref<Label> numText;
    Ref<Label> fpsText;
    Ref<SceneObject> role;
    int roleCount = 0;

    void OnFrame() override;
    void OnLateStep() override;

    // Set-up and visibility: city_control.cpp

    /// Once, after its creation.
    virtual void SetRole();
    void HideHandler(bool state);
    void HideCityObjHandler(bool state);
    Ref<SceneObject> DragArea() const { return Object().Require("UIControl"); }
    /// Loads the city's scene beside the current one.
    Task AddScene();

    // The own figures: city_control_models.cpp

    /// Rebuilds the avatar if its role resource has changed.
    void CreateMine();
    virtual void CreateMineHero(const std::string& modelName);
    void WriteOwnPlate();
    /// `follow` is a hero; 0 or less removes the follower.
    void AddFollow(int follow);
    void AddOwnPet();
    /// `ride` is a pet; -1 removes the mount.
    void CrateRide(int ride);
    void CreateRideModel(const std::string& modelName);
    /// Puts a test role at the origin.
    void CreateRole();

    // Walking and looking: city_control_movement.cpp

    void StartMove();
    virtual void OnMove(Vec2 vec);
    void EndMove();
    void PlayerStop();
    void OnDrag(Vec2 delta);
    /// Keeps the camera out of walls, where the mode does that.
    virtual void GetCameraDis() {}
    void SetTaskPos(Ref<SceneObject> root);
    /// Whether the avatar is at that task point, counted from 1. If not, it walks there and then calls back.
    bool CheckTaskPos(int pos, std::function<void()> callback);

    // Characters and other players: city_control_people.cpp

    void CreateCityNpc();
    /// Replaces the task character by that row of `ConfigNpc`.
    void CreateTaskNpc(int id);
    void CreatPlayer();
    void CreatShowPlayer();
    /// A tap on the view: asks for the profile of the wandering player there.
    void OnClick();

    static constexpr Property UIControlObj{&CityControl::DragArea};

protected:
    /// Where a new avatar stands.
    struct Arrival {
        Vec3 position;
        float yaw;
        float baseOffset;
    };

    virtual Arrival ArrivalPose() const = 0;
    /// Where the pivot belongs.
    virtual Vec3 LookPoint() const { return playerObj->Position(); }
    virtual float FollowerLead() const { return behind; }
    std::string OwnerName() const override;

    SceneObject& Pivot() const { return *bindCamera->Object().Parent(); }
    /// Turns the agent, along whose axes the joystick moves it, to the camera's heading.
    void AlignWithCamera();

private:
    void SetUpCameras();
    void CountFrame();
    void WalkToTask();
    void Arrive();

    ModelOrder mountOrder_;
    ModelOrder taskNpcOrder_;
    float countedSeconds_ = 0;
    int countedFrames_ = 0;
};
BOOST_DESCRIBE_STRUCT(CityControl, (CityParty, CityCameras, TaskWalk),
                      (joystick, isStartMove, ControlCanvas, Ride, RideObj, heroResourceID, cityObj, citysetEnv,
                       ScenePlayer, showplayer, numText, fpsText, role, roleCount, UIControlObj, SetRole, HideHandler,
                       HideCityObjHandler, CreateMine, CreateMineHero, AddFollow, CrateRide, CreateRideModel,
                       CreateRole, StartMove, OnMove, EndMove, PlayerStop, OnDrag, GetCameraDis, SetTaskPos,
                       CheckTaskPos, CreateCityNpc, CreateTaskNpc, CreatPlayer, CreatShowPlayer, OnClick))

}  // namespace lantern
