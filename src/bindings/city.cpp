/*
 * Connects scripts to the city scene, mostly through GameManager: its city methods and properties
 * are forwarded to the single City instance. The two player controllers get a way to start
 * AddScene and are bound to the same two City fields. The remaining classes are bound by name with
 * few or no members, and CommonFunManager gets an operation for titles above heads.
 */
#include "city/city.h"

#include "bindings/singleton_field.h"
#include "city/controllers.h"
#include "city/patrol_walker.h"
#include "city/scene_player_manager.h"
#include "city/team_display.h"
#include "core/game_manager.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

/// An operation of the city, as one of the main behaviour.
template <class Result, class... Args>
auto OfCity(Result (City::*operation)(Args...) const) {
    // The GameManager only serves as the receiver in the script and is ignored. City::Instance()
    // is asked at each call, and the arguments, taken by value, are moved on. The parameter type
    // accepts const member functions only.
    return [operation](GameManager&, Args... args) { return (City::Instance().*operation)(std::move(args)...); };
}

// GameManager stores nothing itself: reading and assigning both act on the City field, so a new
// object set by a script is at once what the city's own code finds there.
template <class T>
void BindField(lua::Class<GameManager>& game, std::string_view name, Ref<T> City::*field) {
    game.Property(
        name, [field](GameManager&) { return City::Instance().*field; },
        [field](GameManager&, Ref<T> value) { City::Instance().*field = value; });
}

void BindToGameManager(lua::State& state) {
    lua::Class<GameManager> game(state, "GameManager");
    game.Method("SetCitySceneObj", [](GameManager&) { City::Instance().SetCitySceneObj(); })
        .Method("CreateCityObj", [](GameManager&) { City::Instance().CreateCityObj(); })
        .Method("HideCityObjHandler", OfCity(&City::HideCityObjHandler))
        .Method("HideHandler", OfCity(&City::HideHandler))
        .Method("ChangeFollowHero", OfCity(&City::ChangeFollowHero))
        .Method("ChangeRide", OfCity(&City::ChangeRide))
        .Method("ChangeMine", OfCity(&City::ChangeMine))
        .Method("ChangePlayerName", OfCity(&City::ChangePlayerName))
        .Method("CheckTaskPos", OfCity(&City::CheckTaskPos));
    BindField(game, "CityObj", &City::CityObj);
    BindField(game, "MainCityObj", &City::MainCityObj);
    BindField(game, "TitleColor", &City::TitleColor);
    BindField(game, "CitySceneObj", &City::CitySceneObj);
}

template <class Controller>
void BindController(lua::State& state, const char* name) {
    // AddScene returns a task, and StartTask of the same controller has to take it up. The script
    // gets nothing back and does not wait for a result.
    lua::Class<Controller>(state, name)
        .Method("AddScene", [](Controller& control) { control.StartTask(control.AddScene()); })
        .Variable("taskNpc", FieldOfInstance(&City::taskNpc))
        .Variable("npcObjList", FieldOfInstance(&City::npcObjList));
}

}  // namespace

SCRIPT_BINDINGS(City) {
    BindToGameManager(state);
    BindController<CityPlayerControl>(state, "CityPlayerControl");
    BindController<CityPlayerControlChangeGame>(state, "CityPlayerControlChangeGame");
    // Bound with a getter alone, so scripts can read `info` but have no setter for it.
    lua::Class<SceneplayerManager>(state, "SceneplayerManager").Property("info", [](SceneplayerManager& other) {
        return other.info;
    });
    lua::Class<CityPlayerState>(state, "CityPlayerState");
    lua::Class<CityNpc>(state, "CityNpc");
    lua::Class<HeadTitle>(state, "HeadTitle");
    lua::Class<XJMainCity>(state, "XJMainCity");
    lua::Class<AutoNavTestSpript>(state, "AutoNavTestSpript");
    lua::Enum<PlayerState>(state, "PlayerState");
    lua::Facade(state, "CommonFunManager").Op("ChangeTittleInfo", [](int id, SceneObject& obj) {
        // The title is loaded by the HeadTitle component of the object that the script passes in.
        obj.Require<HeadTitle>()->loadTitle(id);
    });
}

}  // namespace lantern
