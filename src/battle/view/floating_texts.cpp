/*
 * Shows short-lived numbers and words over actors, and the banner for skills. A hit or heal is
 * first turned into a Look, which says what sprite, text and style to use; CreateText then copies
 * a template under the battle's font root, and the copy is placed over the actor's point in the
 * scene. The camera rig and the scene roots must therefore exist before a text is asked for.
 */
#include "battle/view/floating_texts.h"

#include "assets/prefabs_factory.h"
#include "battle/view/fight_renderer.h"
#include "core/layers.h"
#include "data/texts.h"
#include "features/common/numbers.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "ui/template_binding.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr float lifeSeconds = 3;
constexpr float depthPerUnit = 0.01F;

/// Of the label-style table.
enum Style { damageStyle = 33, healStyle = 35, criticalStyle = 36, immuneStyle = 86, rageStyle = 87 };
/// Rows of `ConfigText`.
enum Text { noControlText = 311, shieldText = 312, noDamageText = 313, rageText = 314 };

/// An empty sprite or text is hidden.
struct Look {
    std::string sprite;
    std::string text;
    int style = 0;
};

Look LookOf(AtkShowType kind, int64_t delta) {
    // Zero counts as a loss, so a plain hit of 0 gets the damage style.
    const bool gains = delta > 0;
    const std::string number = std::to_string(delta);
    switch (kind) {
        // A change of -120 reads "-120" in the damage style, and 250 reads "250" in the heal
        // style.
        case AtkShowType::baseAtk: return {"", number, gains ? healStyle : damageStyle};
        case AtkShowType::baojiAtk:
            return {gains ? "critGreen" : "critGold", number, gains ? healStyle : criticalStyle};
        case AtkShowType::gedang: return {.sprite = "block"};
        case AtkShowType::shanbi: return {.sprite = "miss"};
        case AtkShowType::nodam: return {"", MessageText(noDamageText), immuneStyle};
        case AtkShowType::nocontrol: return {"", MessageText(noControlText), immuneStyle};
        case AtkShowType::shield: return {"", MessageText(shieldText), immuneStyle};
        // A loss brings its own minus sign, so only a gain needs one added: 25 ends in "+25".
        case AtkShowType::power: return {"", MessageText(rageText) + (gains ? "+" : "") + number, rageStyle};
    }
    return {};
}

SceneObject& CreateText(const std::string& name) {
    const auto model = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::PREFAB, name);
    SceneObject& object = *model->Copy(FightRenderer::Instance().roots.FontManager);
    object.SetLayerInChildren(LayerIndex(Layer::GUI));
    // The end is scheduled at creation, so callers need not keep or remove the object.
    object.Destroy(lifeSeconds);
    InitGUIPrefab(object);
    return object;
}

/// What lies behind the camera is put out of sight.
Vec3 PlaceOver(Vec3 point) {
    const CameraRig& rig = FightRenderer::Instance().rig;
    const Vec3 inView = rig.MainCamera->WorldToViewport(point);
    if (inView.z < 0) return rig.MainCamera->ViewportToWorld({inView.x, inView.y, rig.MainCamera->farClip});
    // The depth grows with the distance from the camera: 20 units give 0.2, and anything nearer
    // than 1 gives 0.01.
    return {Vec2(rig.OverScene(point)), depthPerUnit * std::max(inView.z, 1.0F)};
}

}  // namespace

void AddDamFont(int64_t deltaValue, bool isMine, const SceneObject& target, AtkShowType kind) {
    const Look look = LookOf(kind, deltaValue);
    SceneObject& object = CreateText("NorFont");
    object.SetPosition(PlaceOver(target.Position()));
    object.Require<AnimationPlayer>()->Play(isMine ? "nor_L" : "nor_R");

    // The search includes inactive children, since a sprite or label that is switched off must
    // still be found to be set.
    const auto sprite = object.GetInChildren<SpriteWidget>(Search::WithInactive);
    sprite->spriteName = look.sprite;
    sprite->Object().SetActive(!look.sprite.empty());
    const auto label = object.GetInChildren<Label>(Search::WithInactive);
    label->text = look.text;
    label->Object().SetActive(!look.text.empty());
    // A look without text has no style of its own, only the default 0, which is not applied.
    if (!look.text.empty()) label->SetStyleIndex(look.style);
}

void AddSubBuff(const ShowActor& actor, const std::string& buffName) {
    // Tested before the copy is made, so an actor without a bar leaves no unplaced text behind.
    if (!actor.hpBarTransform) return;
    SceneObject& object = CreateText("buffTips");
    object.GetInChildren<Label>()->text = buffName;
    object.SetPosition(FightRenderer::Instance().rig.OverScene(actor.hpBarTransform->Position()));
}

void ShowSkill(const ShowActor& actor, const std::string& skillName, const std::string& skillIcon, int type) {
    // Either condition is enough: a formation position, or a role that counts as a hero.
    if (!IsFormationPosition(actor.TmpID) && !CommonFunManager::CheckHeroMonster(actor.roleID)) return;
    OpenWith("FightUI_ShowSkillName").Call("SetShowInfo", skillName, actor.isMine, skillIcon, type);
}

}  // namespace lantern
