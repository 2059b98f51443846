#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/list.h"
#include "base/ordered_map.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/widgets/pictures/sprite_widget.h"

namespace lantern {

class ChangeTexture;

/// The bar over an actor: hp, rage, camp and class, buff icons, and for a moment the jewel or pet skill that fired.
class HpBarManager : public Component {
public:
    /// The fill and the trail behind it. Both are scaled along x.
    Ref<SpriteWidget> hpBar;
    Ref<SpriteWidget> hpAddBar;
    Ref<SpriteWidget> campSpr;
    Ref<SpriteWidget> classesSpr;
    std::vector<Ref<SpriteWidget>> buffSprList;
    Ref<SceneObject> jewelSkillObj;
    Ref<ChangeTexture> JewelTexture;
    Ref<SpriteWidget> jewelTypeSpr;
    /// The second child of each is its glow.
    std::vector<Ref<SpriteWidget>> powerBeans;
    Ref<SpriteWidget> powerNum;
    Ref<SceneObject> powerNumObj;
    /// Bar lengths a second.
    float barAnimSpeed = 1;
    /// The fixed steps for which the jewel skill is shown.
    int showJewelCount = 20;

    void OnFrame() override;
    void OnFixedStep() override;

    /// Shows the hero or monster, and follows `point` from now on.
    void Init(int roleId, Ref<SceneObject> point);

    void SetHP(int64_t nowHp, int64_t maxHp);
    /// Damage drops the fill at once and lets a red trail follow; healing lets the fill grow into a white one.
    void UpdateHp(int64_t dam, int64_t lastValue);
    /// Up to four beans, and from five on a number too.
    void SetPower(int64_t nowPower);
    void ShowJewelSkill(int jewelSkillGroupID);

    /// A buff goes by its effect id, and keeps its icon until its last application is removed.
    void setBuff(bool add, int buffID, int buffIconID);
    void ClearBuffSpr();

private:
    void ShowRole(int camp, int classes, int redRage);
    void Follow() const;
    void showBuffSpr() const;

    Ref<SceneObject> posTransform_;
    int64_t MaxHp_ = 1;
    int heroRangeRedValue_ = 0;
    /// The one of the two that is on its way to `newHpBarPercent_`.
    Ref<SpriteWidget> moving_;
    float oldHpBarPercent_ = 1;
    float newHpBarPercent_ = 1;
    int showJewelIndex_ = 0;
    List<int> buffIDList_;
    OrderedMap<int, std::string> buffDic_;
};
BOOST_DESCRIBE_STRUCT(HpBarManager, (Component),
                      (hpBar, hpAddBar, campSpr, classesSpr, buffSprList, jewelSkillObj, JewelTexture, jewelTypeSpr,
                       powerBeans, powerNum, powerNumObj, barAnimSpeed, showJewelCount))

}  // namespace lantern
