#include "core/states/home_state.h"

#include "assets/load_manager.h"
#include "assets/music_manager.h"
#include "city/city.h"
#include "config/rows/display.h"
#include "config/rows/hero.h"
#include "config/rows/story.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "features/guide/guid_manager.h"
#include "model/player_info.h"
#include "platform/engine/render/camera.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

void QueueModel(LoadManagerEx& batch, int resourceID) {
    if (const auto resource = ConfigRoleResourceTable::Find(resourceID))
        batch.Add(LoadType::ROLE, resource->resourceName);
}

void QueueCompany(LoadManagerEx& batch) {
    if (const auto follower = ConfigHero::Find(Session()->player->follow)) QueueModel(batch, follower->resourceID);
    for (const auto& character : DataManager::GetCityNpc()) QueueModel(batch, character->resourceID);
    if (ConfigNpc::Count() > 0) batch.Add(LoadType::PREFAB, "NpcTitle");
}

}  // namespace

void HomeState::QueueAssets(LoadManagerEx& batch) {
    const CityNames names = CityNames::OfMode();
    if (!City::Instance().CitySceneObj) batch.Add(LoadType::MAINCITY, names.scene);
    for (const char* name : {names.furnishing, names.controller, "TitleColor", "PlayerTitle", "ScenePlayerRole"}) {
        batch.Add(LoadType::PREFAB, name);
    }
    if (!IsChangeGame()) QueueCompany(batch);
}

void HomeState::Enter(GameStatus) {
    City::Instance().SetCitySceneObj();
    MusicManager::Instance().PlayMusic(MusicManager::cityMusic);
    // Before any script runs, since one may leave the city again.
    GameManager::Instance().mainCamera->SetEnabled(false);
    GUIManager::Instance().OpenRecord(std::exchange(Session()->HomeStateFlag, ""));
    GuidManager::Instance().CheckGuidStart();
    // The main window's script asks for the controller when the window opens. A way back to the city through the
    // loading state, taken while the player stood in it, leaves that window open, and so its script does not ask.
    // The scripts above may have left the city again, and a controller built then would outlive it.
    const bool stillHome = GameManager::Instance().Status() == GameStatus::HOME;
    if (stillHome && GUIManager::Instance().IsWindowOpen(GUIManager::homeWindow) && !City::Instance().Controller()) {
        City::Instance().CreateCityObj();
    }
}

void HomeState::Exit(GameStatus) {
    City::Instance().Leave();
    GameManager::Instance().mainCamera->SetEnabled(true);
}

}  // namespace lantern
