#include "battle/view/skill_use.h"

#include "battle/skill_codes.h"
#include "battle/view/map_manager.h"
#include "config/rows/display.h"
#include "config/rows/skill.h"
#include "core/game_manager.h"
#include "platform/engine/scene/random.h"

namespace lantern {
namespace {

/// `ConfigAtkTypeModel.findTarget`. Any other value aims at the first target.
enum class Aim { OpposingRow = 1, OwnRow = 2, FrontOfLane = 3, AnyTarget = 5, OpposingFront = 7, OwnFront = 8 };

/// The stand point at the middle of the front or the back row of the anchors of `isMine`. The front row is taken when
/// `target` stands at one of the front positions of that side's half of the battle: 0-2 for the own anchors, 6-8 for
/// the enemy's, whichever half the target's team holds.
Ref<SceneObject> RowPoint(const AnchorGroup& anchors, bool isMine, const ShowActor& target) {
    constexpr int middleLane = 1;
    const int front = isMine ? 0 : slotCount;
    const bool inFront = target.TmpID >= front && target.TmpID < front + laneCount;
    return At(anchors.Side(isMine).slots, inFront ? middleLane : laneCount + middleLane)->Child(0);
}

const ShowActor& FrontOfLane(const ActorList& targets) {
    if (targets.Count() != 2) return *targets[0];
    const ShowActor& first = *targets[0];
    const ShowActor& second = *targets[1];
    if (first.isDie || second.isDie) return first.isDie ? second : first;
    return second.TmpID < first.TmpID ? second : first;
}

}  // namespace

bool IsAnimated(const ConfigSkill& skill) {
    const SkillType type{skill.type};
    return (type >= SkillType::NORMAL && type <= SkillType::JEWELTIAN) || type == SkillType::FORMATION;
}

ConfigAtkTypeModel::Ptr AttackRowOf(const ConfigSkill& skill) {
    const auto row = ConfigAtkTypeModel::Find(skill.group);
    return row ? row : ConfigAtkTypeModel::Get(GameManager::Instance().defaultHeroAtmID);
}

Ref<SceneObject> GetTarget(int findTarget, const ShowActor& attacker, const ActorList& targets,
                           const AnchorGroup& anchors) {
    if (targets.empty()) return {};
    switch (Aim{findTarget}) {
        case Aim::OpposingRow: return RowPoint(anchors, !attacker.isMine, *targets[0]);
        case Aim::OwnRow: return RowPoint(anchors, attacker.isMine, *targets[0]);
        case Aim::FrontOfLane: return FrontOfLane(targets).ModelParent;
        case Aim::AnyTarget: return targets[Random::Int(0, targets.Count())]->ModelParent;
        case Aim::OpposingFront: return anchors.Side(!attacker.isMine).front;
        case Aim::OwnFront: return anchors.Side(attacker.isMine).front;
        default: return targets[0]->ModelParent;
    }
}

}  // namespace lantern
