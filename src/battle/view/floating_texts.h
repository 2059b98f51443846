#pragma once

// The numbers and words that rise over actors.

#include <cstdint>
#include <string>

namespace lantern {

class SceneObject;
class ShowActor;

enum class AtkShowType {
    baseAtk,
    baojiAtk,  ///< a critical hit or heal
    gedang,    ///< blocked
    shanbi,    ///< dodged
    nodam,
    nocontrol,
    shield,
    power,  ///< a change of rage
};

void AddDamFont(int64_t deltaValue, bool isMine, const SceneObject& target, AtkShowType kind);
/// The name of a buff that the actor has gained.
void AddSubBuff(const ShowActor& actor, const std::string& buffName);
/// The banner with a skill's name, which only heroes and formation roles get.
void ShowSkill(const ShowActor& actor, const std::string& skillName, const std::string& skillIcon, int type);

}  // namespace lantern
