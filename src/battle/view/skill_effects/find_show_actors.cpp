/*
 * Takes the attacker's side from the renderer once, at the start, and sorts out its living actors.
 */
#include "battle/view/skill_effects/find_show_actors.h"

#include "battle/view/fight_renderer.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(FindShowActors);

void FindShowActors::Start() {
    actorList = FightRenderer::Instance().actors.GetShowActorList(faa->AtkActorObj->isMine);
    for (const auto& actor : actorList) {
        // Null or dead entries stay in actorList.
        if (actor && !actor->isDie) aliveActorList.Add(actor);
    }
}

}  // namespace lantern
