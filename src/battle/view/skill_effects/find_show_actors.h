#pragma once

#include "battle/view/behaviours/find_atk_actor.h"
#include "effects/effect.h"

namespace lantern {

/// The base of effects that work on the attacker's whole side.
class FindShowActors : public Effect {
public:
    Ref<FindAtkActor> faa;
    ActorList actorList;
    /// Those who were alive at the start.
    ActorList aliveActorList;

protected:
    void Start() override;
};
BOOST_DESCRIBE_STRUCT(FindShowActors, (Effect), (faa))

}  // namespace lantern
