#pragma once

// The behaviours of whoever stands in the city: they choose the clip, and keep a plate above the head.

#include <string>

#include "base/list.h"
#include "city/head_title.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/navigation/nav_agent.h"

namespace lantern {

class CityControl;

BOOST_DEFINE_ENUM_CLASS(PlayerState, stand, run, ridestand, ridemove, motionless)

/// Values of `CityPlayerState::roleType`.
namespace CityRole {
enum : int { hero, avatar, pet };
}

/// A model with a name plate. The plate is drawn by the city's flat camera, where its other camera sees the head.
class PlatedFigure : public Component {
public:
    Ref<AnimationPlayer> roleAni;
    Ref<SceneObject> titleObj;
    Ref<HeadTitle> title;
    /// The plate's scale.
    Vec3 modelScale{1};

protected:
    void CreatePlate(const std::string& templateName, const Ref<SceneObject>& parent);
    void PlacePlate(const Ref<CityControl>& control);
    void ScaleSpeed(const std::string& clip, float factor);
    /// Makes it the default clip; false when the model lacks it.
    bool IdleIn(const std::string& clip, float speedFactor);
};
BOOST_DESCRIBE_STRUCT(PlatedFigure, (Component), (roleAni, titleObj, title, modelScale))

/// On an avatar's model, and on the holders of followers, pets and mounts.
class CityPlayerState : public PlatedFigure {
public:
    // The clip of each state: for avatars, for heroes, and for pets and mounts.
    List<std::string> playerAniStr{"stand1", "move", "", ""};
    List<std::string> roleAniStr{"stand1", "move"};
    List<std::string> rideAniStr{"stand", "move"};
    PlayerState currState = PlayerState::stand;
    float MoveSpeed = 1;
    Ref<NavAgent> agent;
    int roleType = CityRole::hero;

    void OnFrame() override;
    /// After everybody has moved, or the plate would trail behind.
    void OnLateStep() override { setTitlePos(); }

    PlayerState State() const { return currState; }
    void ChangeState(PlayerState state) { currState = state; }
    /// True without a model.
    bool IsPlayingAni(PlayerState state) const;
    void ChangeAni(PlayerState state);
    /// Takes `obj` as its model, and tunes the clips for `roleType`.
    void SetAni(Ref<SceneObject> obj);
    /// Halves the speed of the riding clips, once.
    void SetPlayerRideAni(Ref<SceneObject> obj);
    void SetPlayerTitle(const std::string& name, int titleid);
    void setTitlePos();
    /// Destroys the model and the plate.
    void RemoveModel();

    static constexpr Property CurrSate{&CityPlayerState::State, &CityPlayerState::ChangeState};

private:
    std::string ClipOf(PlayerState state) const;

    Ref<SceneObject> model_;
};
BOOST_DESCRIBE_STRUCT(CityPlayerState, (PlatedFigure),
                      (playerAniStr, roleAniStr, rideAniStr, currState, MoveSpeed, agent, roleType, CurrSate,
                       ChangeState, IsPlayingAni, ChangeAni, SetAni, SetPlayerRideAni, SetPlayerTitle, setTitlePos))

/// On a city or task character.
class CityNpc : public PlatedFigure {
public:
    void OnLateStep() override;

    void SetAni(Ref<SceneObject> obj);
    /// `titleid` is the title's text.
    void SetTitle(const std::string& name, const std::string& titleid);
};
BOOST_DESCRIBE_STRUCT(CityNpc, (PlatedFigure), (SetAni, SetTitle))

}  // namespace lantern
