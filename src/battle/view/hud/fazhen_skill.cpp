/*
 * Fills a team-skill button from the skill's table row, then lets battle entries switch its
 * cooldown mask and number.
 */
#include "battle/view/hud/fazhen_skill.h"

#include "battle/record.h"
#include "config/rows/skill.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "ui/controls/change_texture.h"

namespace lantern {

REGISTER_COMPONENT(FazhenSkill);

void FazhenSkill::SetInfo(int skillId) {
    const auto skill = ConfigSkill::Find(skillId);
    if (!skill) return;
    rangeValueLab->text = std::to_string(skill->energyCost);
    skillTexture->ChangeTextureValue(skill->icon);
    // A new button starts ready, with no mask or number, until UpdateShowInfo brings a cooldown.
    cdLab->Object().SetActive(false);
    maskSpr->Object().SetActive(false);
}

void FazhenSkill::UpdateShowInfo(const RecordAttack& entry) {
    const bool coolingDown = entry.last > 0;
    maskSpr->Object().SetActive(coolingDown);
    cdLab->text = coolingDown ? std::to_string(entry.last) : "";
    // At 0 rounds the label stays active and merely shows empty text.
    if (coolingDown) cdLab->Object().SetActive(true);
}

}  // namespace lantern
