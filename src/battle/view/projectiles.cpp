/*
 * Flies projectiles from launch to impact. Launch creates the effects and records each flight with
 * its end point, speed and target; Fly moves every recorded flight on by one step and hands back
 * the actors whose projectiles have ended theirs. The end point is read once, at launch, so a
 * projectile does not follow a target that moves.
 */
#include "battle/view/projectiles.h"

#include "battle/view/behaviours/role_bone_pos.h"
#include "battle/view/behaviours/timed_effects.h"
#include "battle/view/motion.h"
#include "config/rows/display.h"
#include "core/global.h"

namespace lantern {
namespace {

constexpr float hitDistance = 0.2F;

Ref<SceneObject> AimPoint(const ShowActor& target, const std::string& bone) {
    if (!target.Bones()) return {};
    const auto point = target.Bones()->getBonePos(bone);
    if (!point) Global::DebugLogError(fmt::format("battackEffectPos {} = null!", bone));
    return point;
}

}  // namespace

void Projectiles::Launch(const ConfigAtkTypeModel& row, const EffectCue& cue, const ActorList& targets) {
    for (const auto& target : targets) {
        for (const int id : EffectIds(row.flyEffectId)) {
            const auto objects = CreateEffect(id, cue);
            if (!objects || objects->empty()) continue;
            SceneObject& flyObj = *objects->front();
            flyObj.SetLocalPosition(flyObj.LocalPosition() + BoneOffset(row.nearAtkPosOffset, cue.attacker->isMine));
            // Without an aim point the effect stays where it was created and never enters the
            // list, so nobody waits for it to arrive.
            if (const auto end = AimPoint(*target, row.battackEffectPos)) {
                CreateFlyObj(flyObj, end->Position(), *target, ConfigEffectTable::Get(id)->continueTime);
            }
        }
    }
}

void Projectiles::CreateFlyObj(SceneObject& flyObj, Vec3 endPos, ShowActor& target, int flightTenths) {
    if (const auto timer = flyObj.GetInChildren<FXResDestroy>()) timer->DestroyNow();
    flyObj.LookAt(endPos);
    const float speed = SpeedFor(glm::distance(flyObj.Position(), endPos), SecondsOfTenths(flightTenths));
    flyObjList_.push_back({flyObj, endPos, speed, target});
}

std::vector<Ref<ShowActor>> Projectiles::Fly() {
    std::vector<Ref<ShowActor>> hit;
    // The test itself moves the projectile. It runs once for each element, so each flight advances
    // by one step per call.
    std::erase_if(flyObjList_, [&](const FlyObjInstance& projectile) {
        const bool arrived = projectile.Fly();
        if (arrived) hit.push_back(projectile.targetShowActor);
        return arrived;
    });
    return hit;
}

bool Projectiles::FlyObjInstance::Fly() const {
    // A projectile whose object is already gone counts as arrived; otherwise the list would never
    // become empty.
    if (!obj) return true;
    if (StepTowards(*obj, endPos, moveSpeed) > hitDistance) return false;
    if (const auto bullet = obj->Get<RanBullet>()) {
        bullet->SetDestory(moveSpeed);
    } else {
        obj->Destroy();
    }
    return true;
}

void Projectiles::Destroy() {
    // The list is emptied before the first object goes, and no target is reported as hit.
    for (const FlyObjInstance& projectile : std::exchange(flyObjList_, {})) {
        if (projectile.obj) projectile.obj->Destroy();
    }
}

}  // namespace lantern
