/*
 * Resolves an effect's two actors to bone tables and anchors; the fields of an unset actor keep
 * their values.
 */
#include "battle/view/behaviours/find_atk_actor.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(FindAtkActor);

void FindAtkActor::SetObj() {
    const auto bind = [this](Ref<ShowActor> actor, Ref<RoleBonePos>& bones, Ref<SceneObject>& anchor) {
        if (!actor) return;
        bones = actor->Bones();
        // With a bone table, the anchor may still be unset.
        anchor = bones ? bones->getBonePos(std::string(EnumName(RolePosObj))) : Ref<SceneObject>(actor->Object());
    };
    bind(AtkActorObj, rbp, atkFromObj);
    bind(ShowActorObj, rbp2, bruiseObj);
}

}  // namespace lantern
