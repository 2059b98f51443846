#pragma once

#include <vector>

#include "battle/view/battle_effects.h"

namespace lantern {

struct ConfigAtkTypeModel;

/// The projectiles of a far attack.
class Projectiles {
public:
    /// One for each target and each effect of the row's `flyEffectId`. `cue` is that of the attacker's own effects.
    void Launch(const ConfigAtkTypeModel& row, const EffectCue& cue, const ActorList& targets);
    /// One frame's flight. Answers the targets that have been hit in it.
    std::vector<Ref<ShowActor>> Fly();
    bool HaveArrived() const { return flyObjList_.empty(); }
    void Destroy();

private:
    struct FlyObjInstance {
        Ref<SceneObject> obj;
        Vec3 endPos{};
        float moveSpeed = 0;
        Ref<ShowActor> targetShowActor;

        /// Answers whether it has arrived.
        bool Fly() const;
    };

    void CreateFlyObj(SceneObject& flyObj, Vec3 endPos, ShowActor& target, int flightTenths);

    std::vector<FlyObjInstance> flyObjList_;
};

}  // namespace lantern
