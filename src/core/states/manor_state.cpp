/*
 * Shows the farm selected in the session: its theme's scene is queued, then copied into the world
 * on entry and destroyed on exit. Entering also requests the friend list and opens the home
 * window.
 */
#include "core/states/manor_state.h"

#include "assets/load_manager.h"
#include "assets/prefabs_factory.h"
#include "config/rows/manor.h"
#include "data/session.h"
#include "features/common/screen_measures.h"
#include "model/manor.h"
#include "net/send/message_send.h"
#include "platform/engine/render/camera.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr float narrowFieldOfView = 57;
constexpr int farmFriends = 7;

std::string SceneOfShownFarm() {
    // Looked up once for queueing and again on entry, so the shown farm and its theme must stay
    // the same between the two, or the scene required is not the one queued.
    const auto session = Session();
    return ConfigManorTheme::Get(session->manorinfo[session->manorinfoshow]->theme)->path;
}

}  // namespace

void Manorstate::QueueAssets(LoadManagerEx& batch) {
    batch.Add(LoadType::SCENE, SceneOfShownFarm());
}

void Manorstate::Enter(GameStatus) {
    const std::string path = SceneOfShownFarm();
    mapGameObj = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::SCENE, path)->Copy();
    mapGameObj->name = path;
    // The search includes inactive objects, so a camera that is switched off in the scene is found
    // too.
    FitNarrowScreen(mapGameObj->GetInChildren<Camera>(Search::WithInactive), narrowFieldOfView);
    MessageSend::Instance().SendPBFriendListRequest(farmFriends);
    Open("Manor_HomeUI");
}

void Manorstate::Exit(GameStatus) {
    CloseIfOpen("Manor_FriendUI");
    if (mapGameObj) mapGameObj->Destroy();
}

}  // namespace lantern
