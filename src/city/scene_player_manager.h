#pragma once

#include <string>

#include "city/party.h"
#include "model/scene_player.h"
#include "platform/engine/render/camera.h"

namespace lantern {

/// Another player, on the template "ScenePlayerRole". The server only says who is there: the avatar wanders from point
/// to point by itself, or stands still on show.
class SceneplayerManager : public CityParty {
public:
    // The object's name is one of these, and the player's index in the session's list.
    static constexpr std::string_view wandererPrefix = "playerRole";
    static constexpr std::string_view shownPrefix = "playerShow";

    Held<ScenePlayerInfo> info;
    bool IsShowPlayer = false;
    Ref<Camera> RoleCamera;

    List<Ref<SceneObject>> positions;
    /// The index of the point that it stands at or walks to.
    int scenePoint = 0;
    Vec3 startPos{};
    Ref<SceneObject> nextpos;
    bool playerisRun = false;
    float playerspeed = 10;
    /// Seconds that it stands before the next walk, and has stood.
    float staytime = 5;
    float time = 0;

    void OnStart() override;
    void OnFrame() override;
    void OnLateStep() override { Chase(); }

    void SetPositionsInfo(Ref<SceneObject> cityObj);
    void SetRole();
    void SetShowRole();
    void CreateHero();
    void CreateShowHero();
    void CreateHeroModel(const std::string& modelName);
    void CreateShowHeroModel(const std::string& modelName);
    void CreateMine();
    /// `follow` is a hero, whose model is cached.
    void AddFollow(int follow);
    /// `follow` is both a role resource and a hero.
    void CreateFollow(int follow);
    void CreateFollowModel(const std::string& modelName, int heroID);

private:
    std::string OwnerName() const override;
    void TakeInfo(const HeldList<ScenePlayerInfo>& players);
    void OrderAvatar(void (SceneplayerManager::*build)(const std::string&));
    void Introduce();
    void Walk();
    void Rest();
    int NextPoint() const;
};
BOOST_DESCRIBE_STRUCT(SceneplayerManager, (CityParty),
                      (IsShowPlayer, RoleCamera, positions, scenePoint, startPos, nextpos, playerisRun, playerspeed,
                       staytime, time, SetPositionsInfo, SetRole, SetShowRole, CreateHero, CreateShowHero,
                       CreateHeroModel, CreateShowHeroModel, CreateMine, AddFollow, CreateFollow, CreateFollowModel))

}  // namespace lantern
