/*
 * Drives the bar over one actor: health, rage beans, buff icons and a jewel or pet icon. Init ties
 * it to a point in the scene, and OnFrame keeps it over that point. Health uses two bars: SetHP
 * sets both at once, while UpdateHp sets one and lets OnFrame slide the other after it, with
 * moving_ naming the bar that still slides. SetHP should come before UpdateHp, because it supplies
 * the maximum that shares are measured against.
 */
#include "battle/view/hp_bar_manager.h"

#include "battle/view/fight_renderer.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "data/data_manager.h"
#include "features/common/numbers.h"
#include "features/common/presentation.h"
#include "features/common/settings_stores.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/panel.h"
#include "ui/controls/change_texture.h"

namespace lantern {
namespace {

constexpr Color damageTint{1, 0, 0, 1};
constexpr int mostBeans = 4;
constexpr int lastBuffIcon = 34;
/// Nearer bars are drawn over those farther away.
constexpr float depthPerUnit = -10;

void SetFill(const SpriteWidget& bar, float share) {
    // Only the width changes; the other two scales stay as the template has them.
    const Vec3 scale = bar.Object().LocalScale();
    bar.Object().SetLocalScale({share, scale.y, scale.z});
}

}  // namespace

REGISTER_COMPONENT(HpBarManager);

void HpBarManager::Init(int roleId, Ref<SceneObject> point) {
    jewelSkillObj->SetActive(false);
    if (CommonFunManager::CheckHeroMonster(roleId)) {
        if (const auto hero = ConfigHero::Find(roleId)) ShowRole(hero->camp, hero->classes, hero->redRage);
    } else if (const auto monster = ConfigMonster::Find(roleId)) {
        ShowRole(monster->camp, monster->classes, monster->redRage);
    }
    showBuffSpr();
    posTransform_ = point;
    // Placed at once, so the bar need not wait for its first frame.
    Follow();
}

void HpBarManager::ShowRole(int camp, int classes, int redRage) {
    heroRangeRedValue_ = redRage;
    campSpr->spriteName = Presentation::Instance().CampSpriteName[camp];
    classesSpr->spriteName = Presentation::Instance().ClassesSpriteName[classes];
}

void HpBarManager::OnFrame() {
    Follow();
    if (!moving_) return;
    oldHpBarPercent_ = MoveTowards(oldHpBarPercent_, newHpBarPercent_, Time::Delta() * barAnimSpeed);
    SetFill(*moving_, oldHpBarPercent_);
    // The exact comparison relies on MoveTowards stopping on its goal and not passing it.
    if (oldHpBarPercent_ == newHpBarPercent_) moving_ = {};
}

void HpBarManager::Follow() const {
    if (!posTransform_) return;
    Object().SetPosition(FightRenderer::Instance().rig.OverScene(posTransform_->Position()));
    Object().SetRotation(noRotation);
    // A local depth of 2 gives panel depth -20, and 0.5 gives -5, so the nearer bar lies on top.
    Object().Require<Panel>()->depth = Truncate(Object().LocalPosition().z * depthPerUnit);
}

void HpBarManager::OnFixedStep() {
    // Counted in fixed steps: the icon stays for showJewelCount of them and goes on the next.
    if (jewelSkillObj->IsActive() && ++showJewelIndex_ > showJewelCount) jewelSkillObj->SetActive(false);
}

void HpBarManager::SetHP(int64_t nowHp, int64_t maxHp) {
    constexpr float thousandths = 1000;
    // At least 1, so that the share is never divided by zero.
    MaxHp_ = std::max<int64_t>(maxHp, 1);
    // Rounded to thousandths: 1 of 3 becomes 0.333.
    const float share = std::round(static_cast<float>(nowHp) / static_cast<float>(MaxHp_) * thousandths) / thousandths;
    SetFill(*hpBar, share);
    SetFill(*hpAddBar, share);
    // Stops a slide still under way, which would otherwise pull a bar off the value just set.
    moving_ = {};
}

void HpBarManager::UpdateHp(int64_t dam, int64_t lastValue) {
    // The sign of `dam` only chooses the direction; the new share comes from `lastValue`.
    const bool heals = dam >= 0;
    oldHpBarPercent_ = hpBar->Object().LocalScale().x;
    newHpBarPercent_ = static_cast<float>(std::clamp<int64_t>(lastValue, 0, MaxHp_)) / static_cast<float>(MaxHp_);
    hpAddBar->color = heals ? Color::white : damageTint;
    // Damage from 100 to 60 of 100 cuts hpBar to 0.6 at once, and the red bar slides from 1 to
    // 0.6. A heal back to 100 puts the white bar at 1 at once, and hpBar grows up to it.
    SetFill(*(heals ? hpAddBar : hpBar), newHpBarPercent_);
    moving_ = heals ? hpBar : hpAddBar;
}

void HpBarManager::SetPower(int64_t nowPower) {
    for (int i = 0; i < std::ssize(powerBeans); ++i) {
        SceneObject& bean = At(powerBeans, i)->Object();
        // With 3 rage the first three beans show; from 4 on all do, and 6 adds the sprite "x6".
        bean.SetActive(i < nowPower || nowPower >= mostBeans);
        bean.Child(1)->SetActive(nowPower >= heroRangeRedValue_);
    }
    powerNumObj->SetActive(nowPower > mostBeans);
    if (nowPower <= mostBeans) return;
    powerNum->spriteName = fmt::format("x{}", nowPower);
    powerNum->MakePixelPerfect();
}

void HpBarManager::ShowJewelSkill(int jewelSkillGroupID) {
    if (jewelSkillGroupID <= 0) return;
    jewelSkillObj->SetActive(true);
    // Starting the count again gives a new skill its full time even if an icon is still showing.
    showJewelIndex_ = 0;
    const auto show = [this](const auto& row) {
        JewelTexture->ChangeTextureValue(row.icon);
        jewelTypeSpr->spriteName = CommonSettings::Instance().jewelTypeSprName[row.type];
    };
    // The id is looked up among jewels first, and among pets only if no jewel has it.
    if (const auto jewel = DataManager::GetJewelInfo(jewelSkillGroupID)) {
        show(*jewel);
    } else if (const auto pet = DataManager::GetPetInfo(jewelSkillGroupID)) {
        show(*pet);
    }
}

void HpBarManager::setBuff(bool add, int buffID, int buffIconID) {
    if (add) {
        buffIDList_.Add(buffID);
        // An icon number above the last one gets no entry, though its application is still listed.
        // Zero or less is entered with an empty name, which takes a place in the row but shows
        // nothing.
        if (!buffDic_.Contains(buffID) && buffIconID <= lastBuffIcon) {
            buffDic_.Set(buffID, buffIconID > 0 ? std::to_string(buffIconID) : "");
        }
    } else {
        buffIDList_.Remove(buffID);
        // The icon stays until the last application of the buff is gone.
        if (!buffIDList_.Contains(buffID)) buffDic_.Remove(buffID);
    }
    showBuffSpr();
}

void HpBarManager::ClearBuffSpr() {
    buffIDList_.Clear();
    buffDic_.Clear();
    showBuffSpr();
}

void HpBarManager::showBuffSpr() const {
    const auto icons = buffDic_.Values();
    // Goes through the sprites, not the icons: spare sprites are emptied, and icons beyond the
    // last sprite are not shown.
    for (int i = 0; i < std::ssize(buffSprList); ++i) {
        SpriteWidget& sprite = *At(buffSprList, i);
        sprite.spriteName = icons.HasIndex(i) ? icons[i] : "";
        sprite.SetEnabled(!sprite.spriteName.empty());  // an atlas that arrives later would give it its first sprite
    }
}

}  // namespace lantern
