// The city's characters, and the other players.

#include "base/log.h"
#include "base/text.h"
#include "city/city.h"
#include "city/city_control.h"
#include "city/scene_player_manager.h"
#include "config/rows/display.h"
#include "config/rows/story.h"
#include "core/layers.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "features/common/features.h"
#include "features/common/open_checks.h"
#include "model/player_info.h"
#include "net/send/message_send.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/raycast.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

// The length of the tap's ray; players farther from the camera than this cannot be tapped.
constexpr float tapReach = 10;

/// The template of a character; "" for one that has no model, or no task point to stand on.
std::string ModelOf(const ConfigNpc& npc, const List<Ref<SceneObject>>& points) {
    // guidePost counts from 1: post 1 is points[0], and post 0 gives index -1, which the list does
    // not have.
    return npc.resourceID != 0 && points.HasIndex(npc.guidePost - 1) ? ModelNameOr(npc.resourceID, "") : "";
}

// Callers check first that ModelOf is not empty; the index into `points` relies on that check.
Ref<SceneObject> BuildCharacter(const ConfigNpc& npc, const List<Ref<SceneObject>>& points) {
    const auto model = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::ROLE, ModelOf(npc, points));
    const auto character = StandUnder(model, *points[npc.guidePost - 1]);
    const auto figure = character->Add<CityNpc>();
    figure->SetAni(character);
    // SetAni leaves roleAni null for a model without an AnimationPlayer; such a character stands
    // still but still gets its plate.
    if (figure->roleAni) figure->roleAni->Play();
    figure->SetTitle(npc.name, npc.title);
    return character;
}

Ref<SceneplayerManager> AddOtherPlayer(std::string_view prefix, int index, SceneObject& parent) {
    const auto object = StandUnder(CityTemplate("ScenePlayerRole"), parent);
    object->name = fmt::format("{}{}", prefix, index);
    return object->Require<SceneplayerManager>();
}

}  // namespace

// Needs the points from SetTaskPos: with an empty list ModelOf finds no post for anybody, and no
// character is built.
void CityControl::CreateCityNpc() {
    auto& characters = City::Instance().npcObjList;
    characters.Clear();
    for (const auto& npc : DataManager::GetCityNpc()) {
        // Each character is guarded by itself, so one whose template is not loaded does not keep
        // the rest from being built.
        if (!ModelOf(*npc, taskPos).empty()) Guarded(npc->name, [&] { characters.Add(BuildCharacter(*npc, taskPos)); });
    }
}

void CityControl::CreateTaskNpc(int id) {
    // Place would cancel too, but an id without a model returns before it. Without this line, an
    // earlier order that is still loading could put up its character after this call had removed
    // the old one.
    taskNpcOrder_.Cancel();
    if (const auto shown = std::exchange(City::Instance().taskNpc, nullptr)) shown->Destroy();
    const auto npc = ConfigNpc::Find(id);
    const std::string model = npc ? ModelOf(*npc, taskPos) : "";
    if (model.empty()) return;
    // The row is captured by value, as the build may run long after this call has returned. The
    // new character is stored in the City, where the next call finds and destroys it.
    taskNpcOrder_.Place(*this, PrefabsFactory::ROLE, model,
                        [this, npc] { City::Instance().taskNpc = BuildCharacter(*npc, taskPos); });
}

void CityControl::CreatPlayer() {
    const auto session = Session();
    for (int i = 0; i < session->ScenePlayeractives.Count(); ++i) {
        const auto other = session->ScenePlayeractives[i];
        // The list also holds the player's own entry, whose avatar is built elsewhere, and entries
        // without a role.
        if (other->pid == session->player->pid || other->role <= 0) continue;
        // The name carries the index in the session's list, so skipped entries leave gaps: with
        // entry 0 skipped, the first name ends in 1.
        const auto wanderer = AddOtherPlayer(SceneplayerManager::wandererPrefix, i, *ScenePlayer);
        wanderer->SetPositionsInfo(cityObj);
        wanderer->SetRole();
    }
}

void CityControl::CreatShowPlayer() {
    const auto shown = Session()->ScenePlayershows;
    const int slots = showplayer->ChildCount();
    int count = 0;
    // Entry i belongs to slot i, and the shorter of the two lists sets the end, so surplus players
    // are left out.
    for (int i = 0; i < std::min(shown.Count(), slots); ++i) {
        if (shown[i]->role <= 0) continue;
        AddOtherPlayer(SceneplayerManager::shownPrefix, i, *showplayer->Child(i))->SetShowRole();
        ++count;
    }
    for (int i = count; i < slots; ++i) {
        if (const auto slot = showplayer->Child(i); slot->ChildCount() > 0) slot->Child(0)->SetActive(false);
    }
}

void CityControl::OnClick() {
    if (!CommonFunManager::OpenUIbyID(Feature::friends) || IsOpen("PlayerDetailInfoUI")) return;
    // The colliders of windows lie in the same space, across the city.
    const auto hit = Raycast(bindCamera->ScreenPointToRay(Input::Instance().PointerPosition()),
                             {.length = tapReach, .layerMask = ~MaskOf(Layer::GUI)});
    // The collider sits on a child of the object that carries the SceneplayerManager, hence the
    // step up to the parent. A ray that hits nothing gives null, which the checks below pass on.
    const auto owner = hit ? hit->collider->Object().Parent() : nullptr;
    const auto tapped = owner ? owner->Get<SceneplayerManager>() : nullptr;
    if (!tapped || tapped->IsShowPlayer) return;
    // Set before the request goes out, so that it is already in place when the answer is handled.
    Session()->ShowPlayerDetailsFlag = true;
    MessageSend::Instance().SendPBProfilesRequest(tapped->info->pid, tapped->info->name, 0);
}

}  // namespace lantern
