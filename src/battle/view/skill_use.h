#pragma once

#include <functional>
#include <memory>

#include "battle/view/battle_effects.h"

namespace lantern {

struct AnchorGroup;
struct ConfigAtkTypeModel;
struct ConfigSkill;

/// `ConfigAtkTypeModel.atkModel`
enum class RoleAtkType {
    NearAtk,      ///< runs to the target and strikes
    FarAtk,       ///< stands and shoots
    FazhenAtk,    ///< casts where it stands
    NearJumpAtk,  ///< leaps at the target
    BackAtk,      ///< appears behind the target
    JewelAtk,     ///< as FazhenAtk
    SkillZhenfa,  ///< a team skill: nobody plays an attack clip
};

/// One use of a skill, to be animated.
struct NextRecordInfo {
    std::shared_ptr<const ConfigSkill> configskill;
    Ref<ShowActor> showactor;
    ActorList defactors;
    /// Runs once, when the hits have landed.
    std::function<void()> callback;
};

/// Passives and the skills of the lesser jewels are not.
bool IsAnimated(const ConfigSkill& skill);

/// The row that says how a skill is animated; the default one for a skill group that has none.
std::shared_ptr<const ConfigAtkTypeModel> AttackRowOf(const ConfigSkill& skill);

/// What the attacker aims at, by the row's `findTarget`. False when the skill has no target.
Ref<SceneObject> GetTarget(int findTarget, const ShowActor& attacker, const ActorList& targets,
                           const AnchorGroup& anchors);

}  // namespace lantern
