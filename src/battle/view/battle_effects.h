#pragma once

// The effects of `ConfigEffectTable`, shown on and around actors.

#include <optional>
#include <string>
#include <vector>

#include "battle/view/show_actor.h"

namespace lantern {

/// Whom an effect is for.
struct EffectCue {
    Ref<ShowActor> shownOn;
    Ref<ShowActor> attacker;
    /// It stands out from the greyed scene.
    bool isblack = false;
    /// For the effects that appear at the attack point.
    Ref<SceneObject> target;
};

/// The ids of a cell such as "12;14". "" and "-1" hold none.
std::vector<int> EffectIds(const std::string& cell);

using EffectObjects = std::vector<Ref<SceneObject>>;

/// Answers the objects shown, one per bone for some: none for an effect without a row or a place to appear, and no list
/// at all when its template is not loaded.
std::optional<EffectObjects> CreateEffect(int effectid, const EffectCue& cue);
void CreateEffectArr(const std::string& effectStr, const EffectCue& cue);

/// The clip and the effect with which an actor appears, drawn from its model's `bornList`.
void DoCreateEnemyEffect(ShowActor& actor);
void CreateDefeatHeroEffect(ShowActor& actor);

/// The mark under a skill's target.
void ShowLock(ShowActor& actor, bool isblack, bool isFriend);
inline constexpr const char* friendMark = "#general/targetDisplay_friend";
inline constexpr const char* enemyMark = "#general/targetDisplay_enemy";

/// "x,y,z" as written for an own actor, and mirrored for an enemy. Anything shorter is no offset.
Vec3 BoneOffset(const std::string& offset, bool isMine);
/// "z,y,x" as written for an enemy, and mirrored for an own actor. Two values give only the height.
Vec3 EffectOffset(const std::string& offset, bool isMine);

}  // namespace lantern
