#pragma once

#include <functional>
#include <unordered_set>

#include "base/list.h"
#include "base/ref.h"
#include "base/singleton.h"

namespace lantern {

class CityControl;
class CityPlayerControl;
class CityPlayerControlChangeGame;
struct FontColorManager;
class SceneObject;

/// What the content of the city is called in one mode.
struct CityNames {
    const char* scene;
    const char* root;
    /// The template whose children move under the root.
    const char* furnishing;
    const char* controller;

    static CityNames OfMode();
};

/// The main city as the rest of the game knows it. Scripts find its fields and operations on `GameManager`.
class City : public Singleton<City> {
public:
    // The controller of each mode; none outside `HOME`.
    Ref<CityPlayerControl> CityObj;
    Ref<CityPlayerControlChangeGame> MainCityObj;
    /// The root of the scene, which stays from one visit to the next.
    Ref<SceneObject> CitySceneObj;
    Ref<FontColorManager> TitleColor;

    // The characters stand in the scene, and so outlast a controller.
    Ref<SceneObject> taskNpc;
    List<Ref<SceneObject>> npcObjList;

    /// That of the current mode.
    Ref<CityControl> Controller() const;

    /// Finds and furnishes the loaded scene, or shows it again.
    void SetCitySceneObj();
    /// Creates the controller, or brings the avatar of the existing one up to date.
    void CreateCityObj();
    /// Destroys the controller and hides the scene.
    void Leave();
    void RemoveCharacters();

    /// Shows or hides the whole city.
    void HideCityObjHandler(bool state) const;
    /// Gives the screen back to the city, with its own sky and fog, after a movie.
    void Resume() const;
    /// Builds the players of the latest main-city answer. Nothing without a controller.
    void ShowOtherPlayers() const;
    /// Rewrites the avatar's plate, if there is one.
    void ShowOwnTitle() const;

    // These do nothing in the change-game mode.

    /// Shows or hides the joystick and the drag area.
    void HideHandler(bool state) const;
    void ChangeFollowHero() const;
    void ChangeRide() const;
    void ChangeMine() const;
    void ChangePlayerName() const;
    /// See `CityControl::CheckTaskPos`. In the change-game mode the avatar is always there already.
    bool CheckTaskPos(int pos, std::function<void()> callback) const;

    /// Says once for each hero that leads team 0 and that the tables do not hold (a server's may be newer), for
    /// whom the avatar stands in.
    void ReportUnknownLead(int hid);

private:
    Ref<CityPlayerControl> UsualController() const;
    void CreateUsualController(SceneObject& object);

    /// The root in which the city characters stand.
    Ref<SceneObject> peopled_;
    std::unordered_set<int> unknownLeads_;
};

}  // namespace lantern
