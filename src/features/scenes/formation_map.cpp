/*
 * Shows a team's heroes on their slots and lets two of them change places. Buzhen loads the view
 * and copies it under a window; ShowFormationOn then records it in the session and fills it.
 * ShowTeamInfo starts one loading task for each hero and prepares one tween for each slot. It must
 * run before ChangePos, which relies on `posArr` and `tpList` having the same order.
 */
#include "features/scenes/formation_map.h"

#include "city/models.h"
#include "core/game_manager.h"
#include "data/avatar.h"
#include "data/session.h"
#include "data/teams.h"
#include "features/common/numbers.h"
#include "features/common/screen_measures.h"
#include "features/scenes/figures.h"
#include "net/messages/team.pb.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr const char* standInModel = "gunman";
constexpr float narrowFieldOfView = 56;

Task ShowHero(std::string modelName, Ref<SceneObject> parent) {
    co_await PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::ROLE, modelName);
    // The slot may have gone during the load, and the load may have brought no template.
    if (!parent || !PrefabsFactory::Instance().CheckPrefab(PrefabsFactory::ROLE, modelName)) co_return;
    const auto figure = IdleFigure(modelName, *parent, Layer::MAINCITY, "stand1");
    figure->SetLocalPosition(axisUp);
    figure->SetLocalScale(Vec3(1));
    LightFigure(*figure);
}

/// Where it stands, or is going to: a second swap must not leave a hero between two slots.
Vec3 RestingPlace(const PositionTween& tween) {
    return tween.IsEnabled() ? tween.to : tween.Object().LocalPosition();
}

// Starts from where the object is now, so a swap in the middle of a move turns it round without a
// jump.
void SetCourse(PositionTween& tween, Vec3 to) {
    tween.from = tween.Object().LocalPosition();
    tween.to = to;
    tween.ResetToBeginning();
}

Task ShowInWindow(Ref<SceneObject> parent) {
    constexpr const char* name = "buzhengPrefab";
    co_await PrefabsFactory::Instance().LoadPrefabIfMissing(PrefabsFactory::UIPREFAB, name);
    const auto model = PrefabsFactory::Instance().GetGUIPrefab(name);
    // Both are checked after the wait, since the window may have closed meanwhile.
    if (!model || !parent) co_return;
    const auto map = model->Copy();
    map->SetPosition({});
    map->SetParent(parent);
    ShowFormationOn(*map);
}

}  // namespace

REGISTER_COMPONENT(BuzhengMapManager);

void BuzhengMapManager::ShowTeamInfo() {
    const auto team = Database::ShownTeam();
    for (int slot = 0; slot < team->formation.Count(); ++slot) {
        // The formation holds indexes into the team's list, not hero numbers. A hero number of 0
        // leaves the slot empty.
        const int hero = team->list[team->formation[slot]]->hid();
        // The player's own figure comes from the fashion worn, which is a role resource and so
        // skips the hero table.
        if (CommonFunManager::CheckIsPlayer(hero)) {
            AddShowModelUseResourceID(Database::GetHeroFashionID(), posArr[slot]);
        } else if (hero > 0) {
            AddShowModel(hero, posArr[slot]);
        }
    }
    tpList.Clear();
    for (const auto& position : posArr) {
        tpList.Add(position->Require<PositionTween>());
        // Start and end are the same, so the tween rests on its slot until a swap gives it a new
        // end.
        SetCourse(*tpList.Last(), position->LocalPosition());
    }
    FitNarrowScreen(Object().GetInChildren<Camera>(), narrowFieldOfView);
}

void BuzhengMapManager::AddShowModel(int modelID, Ref<SceneObject> parent) {
    StartTask(ShowHero(HeroModelOr(modelID, standInModel), std::move(parent)));
}

void BuzhengMapManager::AddShowModelUseResourceID(int resourceID, Ref<SceneObject> parent) {
    StartTask(ShowHero(ModelNameOr(resourceID, standInModel), std::move(parent)));
}

void BuzhengMapManager::ChangePos(int pos1, int pos2) {
    auto& a = tpList[pos1 - 1];
    auto& b = tpList[pos2 - 1];
    // Read before the next line overwrites the end of `a`. With slots at x 0 and 4, `a` is sent to
    // 4 and `b` to 0; a second swap on the way reads those ends, not the points reached.
    const Vec3 placeOfA = RestingPlace(*a);
    SetCourse(*a, RestingPlace(*b));
    SetCourse(*b, placeOfA);
    a->PlayForward();
    b->PlayForward();
    // Both lists follow the heroes, so an index still means the slot and the next swap finds
    // whoever stands there now.
    std::swap(posArr[pos1 - 1], posArr[pos2 - 1]);
    std::swap(a, b);
}

void ShowFormationOn(SceneObject& map) {
    const auto view = map.Require<BuzhengMapManager>();
    Session()->buzhengMapInfo = view;
    view->ShowTeamInfo();
}

void CommonFunManager::Buzhen(SceneObject& obj) {
    GameManager::Instance().StartTask(ShowInWindow(obj));
}

}  // namespace lantern
