/*
 * Shows the team's heroes on six stands and swaps the two rows on request. `ChangeRole` flips
 * `showFront` and fades the present models out; `OnFixedStep` waits for the fade and calls
 * `CreateHero`, which empties each stand and orders the new models, and each order ends in
 * `CreateMineHero`. The models, labels, ids and orders share one index, the stand.
 */
#include "city/team_display.h"

#include "config/rows/hero.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "data/session.h"
#include "data/teams.h"
#include "features/common/objects.h"
#include "features/common/presentation.h"
#include "features/common/screen_measures.h"
#include "model/player_info.h"
#include "net/messages/team.pb.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr int stepsToLeave = 6;
constexpr int rowLength = 3;
constexpr Vec3 changeGameShift{0, -100, 0};
constexpr Vec3 modelOffset{0, 150, -100};
constexpr float modelScale = 118;

}  // namespace

REGISTER_COMPONENT(XJMainCity);

void XJMainCity::OnStart() {
    camera->orthographicSize = GameManager::Instance().guiCamera->orthographicSize;
    const auto screen = CommonFunManager::GetScreenSize();
    const int width = Truncate<int>(screen[0]);
    const int height = Truncate<int>(screen[1]);
    const bool changed = IsChangeGame();
    for (const Ref<Widget>& part : std::initializer_list<Ref<Widget>>{bg1, bg2, bg3, bg4}) {
        part->Object().SetActive(!changed);
    }
    for (const auto& part : {skybg, cloud_1, cloud_2}) part->SetActive(!changed);
    for (const auto& half : {bg_change1, bg_change2}) half->Object().SetActive(changed);
    if (changed) {
        for (const auto& half : {bg_change1, bg_change2}) half->SetSize(width / 2, height);
        HerosPos->SetLocalPosition(HerosPos->LocalPosition() + changeGameShift);
    } else {
        bg1->SetHeight(height);
        bg2->SetWidth(height);
    }
}

void XJMainCity::ChangeRole() {
    // Raises the flag and learns whether it was up already. A call during a swap is dropped, so
    // `showFront` cannot flip back halfway.
    if (std::exchange(playChange, true)) return;
    changeTime = 0;
    showFront = !showFront;
    PlayOut();
}

void XJMainCity::PlayOut() {
    for (const auto& model : HeroModel) {
        if (const auto clips = model ? model->Get<AnimationPlayer>() : nullptr) clips->CrossFade("out");
    }
}

void XJMainCity::OnFixedStep() {
    // Counts while a swap runs: the first five steps return, and the sixth replaces the models.
    if (!playChange || ++changeTime < stepsToLeave) return;
    playChange = false;
    CreateHero();
}

void XJMainCity::CreateHero() {
    const auto team = Database::ShownTeam()->list;
    rolePos.Clear();
    for (int pos = 0; pos < standCount; ++pos) {
        // With the back row in front, stand 0 shows place 3 and stand 3 shows place (3 + 3) % 6 =
        // 0.
        const int place = showFront ? pos : (pos + rowLength) % standCount;
        // A place beyond the end of the list counts as empty, like one whose id is 0.
        const int heroID = team.HasIndex(place) ? team[place]->hid() : 0;
        rolePos.Add(heroID);
        // Comes before the check of the id, so that a stand that becomes empty loses its old model
        // too.
        ClearStand(pos);
        HeroLab[pos]->text.clear();
        if (heroID <= 0) continue;
        if (pos == 0) ChangePlayerTitle();  // over an empty first stand, the plate stays as it was
        const std::string name = ModelNameOr(ConfigHero::Get(heroID)->resourceID, "velko");
        At(orders_, pos).Place(*this, PrefabsFactory::ROLE, name, [=, this] { CreateMineHero(name, pos); });
    }
}

void XJMainCity::ClearStand(int pos) {
    // Without this, an order from an earlier team could still put its model on the stand.
    At(orders_, pos).Cancel();
    if (const auto shown = std::exchange(HeroModel[pos], nullptr)) shown->Destroy();
}

void XJMainCity::CreateMineHero(const std::string& modelName, int pos) {
    const PrefabsFactory& prefabs = PrefabsFactory::Instance();
    const auto source = prefabs.GetRolePrefab(modelName);
    if (!source) return;
    // A direct call may find the stand occupied.
    ClearStand(pos);
    const auto model = HeroModel[pos] = StandUnder(source, *HeroPos[pos]);
    model->SetPosition(model->Position() + modelOffset);
    model->SetRotation(AngleAxis(180, axisUp) * source->LocalRotation());
    // Multiplies the template's own scale, which keeps heroes in proportion: 1 becomes 118 and 0.5
    // becomes 59.
    model->SetLocalScale(source->LocalScale() * modelScale);
    if (const auto clips = model->Get<AnimationPlayer>()) {
        clips->Play("appear");
        clips->CrossFadeQueued("stand1");
        clips->defaultClip = "stand1";
    }
    if (const auto shadow = prefabs.GetEffectPrefab("#general/actor_shadow")) shadow->Copy(model)->SetLocalPosition({});
    StopEmission(*model);
    SetToonLight(*model, Presentation::Instance().ShowRoleLightPos[static_cast<int>(ShowRoleLightEnum::City)]);
    // Done after the shadow is attached, since the shadow is a child of the model and must change
    // layer with it.
    CommonFunManager::ChangeLayerIncludeChildren(model, LayerIndex(Layer::MAINCITY));
}

void XJMainCity::ChangePlayerTitle() {
    const int title = Session()->player->attrs[PlayerAttrEnum::TITLE];
    if (title <= 0 || !showFront) return PlayerTitle->SetActive(false);
    // While the panel is inactive, the plate is left as it was.
    if (!Object().IsActive()) return;
    PlayerTitle->SetActive(true);
    PlayerTitle->Require<HeadTitle>()->loadTitle(title);
}

}  // namespace lantern
