#pragma once

#include "platform/engine/scene/component.h"

namespace lantern {

class ChangeTexture;
class Label;
struct RecordAttack;
class SpriteWidget;

/// One team-skill button of `FightUI`.
struct FazhenSkill : Component {
    /// The rage that it costs.
    Ref<Label> rangeValueLab;
    Ref<ChangeTexture> skillTexture;
    Ref<Label> cdLab;
    Ref<SpriteWidget> maskSpr;
    Ref<SpriteWidget> targetSpr;

    /// Nothing for a skill that the tables lack.
    void SetInfo(int skillId);
    /// Shows the rounds that a cooldown entry has left.
    void UpdateShowInfo(const RecordAttack& entry);
};
BOOST_DESCRIBE_STRUCT(FazhenSkill, (Component), (rangeValueLab, skillTexture, cdLab, maskSpr, targetSpr, SetInfo))

}  // namespace lantern
