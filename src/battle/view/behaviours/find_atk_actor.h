#pragma once

#include "battle/view/behaviours/role_bone_pos.h"
#include "battle/view/show_actor.h"

namespace lantern {

/// Binds an effect to its attacker and to the actor it is shown on, for the effect's other behaviours to read. Whoever
/// creates the effect sets the two and calls `SetObj`, before any of them starts.
struct FindAtkActor : Component {
    enum class fromObj {
        self,
        head,
        chest,
        belly,
        shoulderL,
        shoulderR,
        elbowL,
        elbowR,
        handL,
        handR,
        kneeL,
        kneeR,
        footL,
        footR,
        weapon1,
        weapon2,
        weapon3,
    };
    BOOST_DESCRIBE_NESTED_ENUM(fromObj, self, head, chest, belly, shoulderL, shoulderR, elbowL, elbowR, handL, handR,
                               kneeL, kneeR, footL, footR, weapon1, weapon2, weapon3)

    Ref<ShowActor> AtkActorObj;
    /// Unset on a birth effect.
    Ref<ShowActor> ShowActorObj;
    fromObj RolePosObj = fromObj::self;

    // What `SetObj` finds on the attacker and on the shown actor: the bone table, and the bone or else the actor.
    Ref<RoleBonePos> rbp;
    Ref<RoleBonePos> rbp2;
    Ref<SceneObject> atkFromObj;
    Ref<SceneObject> bruiseObj;

    void OnStart() override { SetObj(); }
    void SetObj();
    void changeface(int type, int time) { AtkActorObj->ChangeRoleFace(type, time); }
};
BOOST_DESCRIBE_STRUCT(FindAtkActor, (Component),
                      (AtkActorObj, ShowActorObj, RolePosObj, rbp, rbp2, atkFromObj, bruiseObj, SetObj, changeface))

}  // namespace lantern
