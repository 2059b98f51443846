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

/// The stand point at the middle of the row in which `target` stands.
Ref<SceneObject> RowPoint(const SideAnchors& side, const ShowActor& target) {
    constexpr int middleLane = 1;
    return At(side.slots, SlotOf(target.TmpID) < laneCount ? middleLane : laneCount + middleLane)->Child(0);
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
    const SideAnchors& own = anchors.Side(attacker.isMine);
    const SideAnchors& opposing = anchors.Side(!attacker.isMine);
    switch (Aim{findTarget}) {
        case Aim::OpposingRow: return RowPoint(opposing, *targets[0]);
        case Aim::OwnRow: return RowPoint(own, *targets[0]);
        case Aim::FrontOfLane: return FrontOfLane(targets).ModelParent;
        case Aim::AnyTarget: return targets[Random::Int(0, targets.Count())]->ModelParent;
        case Aim::OpposingFront: return opposing.front;
        case Aim::OwnFront: return own.front;
        default: return targets[0]->ModelParent;
    }
}

}  // namespace lantern
