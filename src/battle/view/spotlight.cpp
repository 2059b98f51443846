/*
 * Sets the actors of a skill apart and later puts the scene back. Greying moves object trees to
 * other layers and turns on the skill camera; hiding deactivates actors and their health bars.
 * Both work alike: what was changed is noted in a list, and the matching restore empties that list
 * with `std::exchange` before undoing the changes, so a repeated restore finds the lists empty.
 * References that have become empty by then are skipped.
 */
#include "battle/view/spotlight.h"

#include "battle/view/actor_roster.h"
#include "battle/view/hp_bar_manager.h"
#include "battle/view/role_clips.h"
#include "core/game_manager.h"
#include "core/layers.h"

namespace lantern {
namespace {

constexpr std::pair<Layer, Layer> layerPairs[] = {
    {Layer::DEFAULT, Layer::SKILLBLACK},
    {Layer::EFFECT, Layer::EFFECT2},
    {Layer::PLAYER, Layer::PLAYER2},
};

void ShowSkillCamera(bool shown) {
    if (const auto camera = GameManager::Instance().skillCameraObj) camera->SetActive(shown);
}

}  // namespace

void ChangeLayerIncludeChildren(SceneObject& obj, Greying changeType) {
    for (const auto& object : obj.Tree(Search::WithInactive)) {
        // Each pair is a copy, so the swap for `Restore` leaves the table as it is.
        for (auto [from, to] : layerPairs) {
            if (changeType == Greying::Restore) std::swap(from, to);
            if (object->Layer() == LayerIndex(from)) object->SetLayer(LayerIndex(to));
        }
    }
}

void Spotlight::SetIsBlack(ShowActor& attacker, const ActorList& defenders) {
    ShowSkillCamera(true);
    Add(attacker.Object());
    for (const auto& defender : defenders) Add(defender->Object());
}

void Spotlight::Add(SceneObject& object) {
    standingOut_.emplace_back(object);
    ChangeLayerIncludeChildren(object, Greying::StandOut);
}

void Spotlight::restoreBlack() {
    for (const auto& object : std::exchange(standingOut_, {})) {
        if (object) ChangeLayerIncludeChildren(*object, Greying::Restore);
    }
    ShowSkillCamera(false);
}

void Spotlight::SetIsHide(const ActorRoster& roster, const ShowActor& attacker, const ActorList& defenders) {
    for (const auto& actor : roster.All()) {
        // On the attacker's own side only the actor with its `TmpID` stays; on the other side the
        // defenders stay. The dead are never noted, so `restoreHide` does not bring them back.
        const bool takesPart =
            actor->isMine == attacker.isMine ? actor->TmpID == attacker.TmpID : defenders.Contains(actor);
        if (!takesPart && !actor->isDie) Hide(*actor);
    }
}

void Spotlight::Hide(ShowActor& actor) {
    stopped_.emplace_back(actor);
    hidden_.emplace_back(actor.Object())->SetActive(false);
    if (actor.hpbarManager) hidden_.emplace_back(actor.hpbarManager->Object())->SetActive(false);
}

void Spotlight::Forget(const ShowActor& actor) {
    std::erase(hidden_, Ref<SceneObject>(actor.Object()));
    if (actor.hpbarManager) std::erase(hidden_, Ref<SceneObject>(actor.hpbarManager->Object()));
}

void Spotlight::restoreHide() {
    // Objects come first, so that the actors are active again when their clips start.
    for (const auto& object : std::exchange(hidden_, {})) {
        if (object) object->SetActive(true);
    }
    for (const auto& actor : std::exchange(stopped_, {})) {
        if (!actor) continue;
        actor->StopAnim();
        actor->ActorDoAnim(RoleClip::stand);
    }
}

}  // namespace lantern
