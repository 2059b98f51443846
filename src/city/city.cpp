/*
 * Keeps the main city between visits and passes requests on to the controller of the current mode.
 * `SetCitySceneObj` must run before `CreateCityObj`, because a new controller takes its scene root
 * from `CitySceneObj` in `SetRole`, and the usual one its task points too. `Leave` destroys the
 * controllers but only hides the scene, so the next visit finds the root and its characters in
 * place. The controller is looked up afresh at each call, as it does not outlast a visit.
 */
#include "city/city.h"

#include <ranges>

#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "city/controllers.h"
#include "core/change_game.h"
#include "data/session.h"
#include "model/player_info.h"
#include "net/send/message_send.h"
#include "platform/engine/scene/world.h"

namespace lantern {

CityNames CityNames::OfMode() {
    if (IsChangeGame()) {
        // The values follow the field order of `CityNames`: scene, root, furnishing, controller.
        // All are `const char*`, so a swapped pair would still compile.
        return {"MainCitySceneSuperPlanA", "MainCityRoot", "MainCityChangeGameObj", "CityControlChangeGame"};
    }
    return {"MainCityScene", "MainCity", "MainCityObj", "CityControl"};
}

Ref<CityControl> City::Controller() const {
    // The explicit conversion gives both branches a common type, since the two controller classes
    // differ.
    return IsChangeGame() ? Ref<CityControl>(MainCityObj) : CityObj;
}

// Empty in the change-game mode, so one null test in a caller covers both that mode and a missing
// controller.
Ref<CityPlayerControl> City::UsualController() const {
    return IsChangeGame() ? nullptr : CityObj;
}

void City::SetCitySceneObj() {
    if (CitySceneObj) return CitySceneObj->SetActive(true);
    const CityNames names = CityNames::OfMode();
    const auto root = World::Instance().Find(names.root);
    if (!root) throw Error("the scene has no {}", names.root);
    const auto furnishing = CityTemplate(names.furnishing)->Copy();
    const auto pieces = furnishing->Children();
    for (const auto& piece : std::views::reverse(pieces)) {
        piece->SetParent(root);
        // Reset after the change of parent, so that the zero is relative to the root and not to
        // the furnishing.
        piece->SetLocalPosition({});
    }
    furnishing->Destroy();
    // Stored last: if the root or the template is missing, the error leaves this empty and the
    // next call starts over.
    CitySceneObj = root;
}

void City::CreateCityObj() {
    if (const auto existing = Controller()) return existing->CreateMine();
    const auto object = CityTemplate(CityNames::OfMode().controller)->Copy();
    if (IsChangeGame()) {
        MainCityObj = object->Require<CityPlayerControlChangeGame>();
        // `SetRole` comes before `HideCityObjHandler(true)`, which shows the `cityObj` that
        // `SetRole` has just set.
        MainCityObj->SetRole();
        MainCityObj->HideCityObjHandler(true);
    } else {
        CreateUsualController(*object);
    }
    Session()->IsHideHandler = false;
}

void City::CreateUsualController(SceneObject& object) {
    CityObj = object.Require<CityPlayerControl>();
    CityObj->SetRole();
    CityObj->HideCityObjHandler(true);
    CityObj->SetTaskPos(CitySceneObj);
    MessageSend::Instance().SendPBMainCityRequest(0);
    // Peoples each root once. On the first visit `peopled_` is empty and differs, so the
    // characters are made; on a second visit to the same root it matches and they are left alone.
    if (std::exchange(peopled_, CitySceneObj) != CitySceneObj) CityObj->CreateCityNpc();
}

void City::Leave() {
    // At once: the session may be dropped next, and a model that arrives in this frame would still ask for it.
    if (CityObj) CityObj->Object().DestroyNow();
    if (MainCityObj) MainCityObj->Object().DestroyNow();
    if (CitySceneObj) CitySceneObj->SetActive(false);
}

void City::RemoveCharacters() {
    for (const auto& character : npcObjList) {
        if (character) character->Destroy();
    }
    npcObjList.Clear();
    if (taskNpc) std::exchange(taskNpc, nullptr)->Destroy();
    // Forgets the root, so that the next usual controller creates the characters again.
    peopled_ = nullptr;
}

void City::HideCityObjHandler(bool state) const {
    if (const auto control = Controller()) control->HideCityObjHandler(state);
}

void City::Resume() const {
    const auto control = Controller();
    if (!control) return;
    control->Object().SetActive(true);
    if (control->citysetEnv) control->citysetEnv->SetEnvValue();
}

void City::ShowOtherPlayers() const {
    const auto control = Controller();
    if (!control) return;
    control->CreatPlayer();
    control->CreatShowPlayer();
}

void City::ShowOwnTitle() const {
    if (const auto control = Controller()) control->WriteOwnPlate();
}

void City::HideHandler(bool state) const {
    if (IsChangeGame()) return;
    if (CityObj) {
        CityObj->HideHandler(state);
    } else if (!state) {
        // With no controller to act on, a request to hide is left in the session; a request to
        // show leaves no mark.
        Session()->IsHideHandler = true;
    }
}

void City::ChangeFollowHero() const {
    if (const auto control = UsualController()) control->AddFollow(Session()->player->follow);
}

void City::ChangeRide() const {
    if (const auto control = UsualController()) control->AddOwnPet();
}

void City::ChangeMine() const {
    if (const auto control = UsualController()) control->CreateMine();
}

void City::ChangePlayerName() const {
    const auto control = UsualController();
    if (!control) return;
    control->WriteOwnPlate();
    control->RenameFollower(Session()->player->follow);
}

bool City::CheckTaskPos(int pos, std::function<void()> callback) const {
    // In the change-game mode this is true at once and the callback is dropped uncalled. Otherwise
    // `CityObj` must exist.
    return IsChangeGame() || CityObj->CheckTaskPos(pos, std::move(callback));
}

void City::ReportUnknownLead(int hid) {
    if (unknownLeads_.insert(hid).second) LogWarning("the hero {} that leads team 0 is not in ConfigHero", hid);
}

}  // namespace lantern
