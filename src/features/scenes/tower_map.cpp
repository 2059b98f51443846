/*
 * Puts the enemies of the current tower floor on the map, with markers for the dead and bars
 * placed through the windows' camera. The map component holds the scene's objects, and the manager
 * holds the state: `enemyids` by slot, `allmonsters` by slot plus one. QueueEnemies has the models
 * loaded first, then AddEnemys places them and fills `enemyids`, which ShowMonsterAtts needs for
 * its bars. Refreshhps puts bars over the heads again from the slots' present positions.
 */
#include "features/scenes/tower_map.h"

#include "assets/load_manager.h"
#include "city/models.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "config/rows/tower.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "data/session.h"
#include "model/guild_war.h"
#include "net/messages/guild_war.pb.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/click_relays.h"

namespace lantern {
namespace {

/// The role resources of the current floor's enemies, by slot.
OrderedMap<int, int> EnemiesOfFloor() {
    const auto floor = ConfigGuildTower::Get(Session()->armygrouptowerinfo->towerinfo->fight());
    // The boss takes slot 0 and the others follow. A 0 leaves its slot out without moving the
    // rest: boss 5 with monsters 0 and 9 fills slots 0 and 2.
    List<int> monsters{floor->boss};
    for (const auto& monster : floor->monster) monsters.Add(monster.x);

    OrderedMap<int, int> enemies;
    for (int slot = 0; slot < monsters.Count(); ++slot) {
        if (monsters[slot] != 0) enemies.Set(slot, ConfigMonster::Get(monsters[slot])->resourceID);
    }
    return enemies;
}

bool IsDead(int slot) {
    // A slot that the record does not name counts as alive.
    bool dead = false;
    for (const auto& monster : Session()->armygrouptowerinfo->towerinfo->monsters()) {
        if (monster.index() == slot) dead = monster.lastb() == 0;
    }
    return dead;
}

template <class Meshes>
void ShowInTower(SceneObject& figure) {
    for (const auto& mesh : figure.GetAllInChildren<Meshes>(Search::WithInactive)) {
        mesh->sortingOrder = roleSortingOrder;
        mesh->Object().SetLayer(LayerIndex(Layer::UI3D));
    }
}

void DestroyIfThere(const Ref<SceneObject>& object) {
    if (object) object->Destroy();
}

}  // namespace

REGISTER_COMPONENT(ArmyGroupMapMag);
REGISTER_COMPONENT(ArmyGTDragCamera);

void ArmyGroupMapMag::OnCreate() {
    // The manager's SetCamerapos moves this object, so the map must be created before that call.
    ArmyGroupTowerMag::Instance().MainCamerObj = CameraObj;
}

void ArmyGroupMapMag::Getenemypos() {
    // Taken in child order, so the index of a child is its slot.
    enemyposlist = List<Ref<SceneObject>>(EnemyposObj->Children());
    enemyattriconposlist = List<Ref<SceneObject>>(enemyattriconposprefab->Children());
}

void ArmyGroupMapMag::Refreshhps() {
    constexpr float headHeight = 2;
    constexpr Vec3 aboveTheHead{0, 30, 0};
    constexpr Vec3 overTheBody{0, -91.03F, 0};
    const auto bars = ArmyGroupTowerMag::Instance().hpobjs;
    for (int slot = 0; slot < bars.Count() && bars[slot]; ++slot) {
        EnemyposObj->Child(slot)->SetRotation(noRotation);
        if (const auto box = bars[slot]->Get<BoxCollider>()) box->center = overTheBody;
        bars[slot]->SetPosition(OverSlot(slot, headHeight) + aboveTheHead);
    }
}

Vec3 ArmyGroupMapMag::OverSlot(int slot, float height) const {
    // The bars belong to another camera, so the point passes through the viewport, which both
    // share. A slot seen in the middle, at 0.5 and 0.5, gets its bar in the middle of the windows'
    // view.
    const Vec3 seen =
        CameraObj->Require<Camera>()->WorldToViewport(EnemyposObj->Child(slot)->Position() + axisUp * height);
    return GameManager::Instance().guiCamera->ViewportToWorld(seen);
}

void ArmyGroupTowerMag::QueueEnemies(LoadManagerEx& batch) {
    const GameManager& game = GameManager::Instance();
    // The same enemies that AddEnemys will place, including those already dead.
    for (const int resourceID : EnemiesOfFloor().Values()) batch.Add(LoadType::ROLE, game.ModelName(resourceID));
    // Queued as well because PlaceEnemy falls back to this hero when an enemy has no model.
    if (const auto standIn = ConfigHero::Find(game.defaultHeroID)) {
        batch.Add(LoadType::ROLE, game.ModelName(standIn->resourceID));
    }
}

void ArmyGroupTowerMag::SetCamerapos() {
    GUICamera = GameManager::Instance().guiCamera;
    MainCamerObj->SetParent(mapmag->CameraRotatepos);
}

void ArmyGroupTowerMag::AddEnemys() {
    mapdeadObjs = mapmag->deadObjs;
    // All are hidden first, since markers from an earlier round may still be showing.
    for (const auto& marker : mapdeadObjs) marker->SetActive(false);
    allmonsters.Clear();
    // Fills `enemyposlist`, which PlaceEnemy reads below.
    mapmag->Getenemypos();

    enemyids = EnemiesOfFloor();
    for (const auto& [slot, resourceID] : enemyids.Clone()) {
        if (IsDead(slot)) {
            mapdeadObjs[slot]->SetActive(true);
        } else {
            PlaceEnemy(slot, resourceID);
        }
    }
}

void ArmyGroupTowerMag::PlaceEnemy(int slot, int resourceID) {
    const GameManager& game = GameManager::Instance();
    const auto model = game.GetModelResource(resourceID);
    const auto figure =
        StandUnder(model ? model : game.GetModelPrefab(game.defaultHeroID), *mapmag->enemyposlist[slot]);
    // Counts from 1, like the key in `allmonsters`: the boss in slot 0 is "monster_1".
    figure->name = fmt::format("monster_{}", slot + 1);
    figure->SetLocalScale(Vec3(1));
    allmonsters.Set(slot + 1, figure);
    if (const auto player = figure->Get<AnimationPlayer>()) player->Play("stand1");
    // Both kinds of renderer are handled, because a figure may mix skinned parts with rigid ones
    // such as a weapon.
    ShowInTower<SkinnedMeshRenderer>(*figure);
    ShowInTower<MeshRenderer>(*figure);
}

void ArmyGroupTowerMag::Refreshallmonster() {
    // Comes before AddEnemys, which clears the map and with it the only record here of the old
    // figures.
    for (const auto& monster : allmonsters.Values()) DestroyIfThere(monster);
    AddEnemys();
}

void ArmyGroupTowerMag::Removeenemy(int index) {
    const auto monster = allmonsters.ValueOr(index);
    if (!monster) return;
    monster->Destroy();
    // `index` counts from 1 and the markers from 0, so index 3 shows the marker of slot 2. An
    // index without a figure has already returned above.
    mapdeadObjs[index - 1]->SetActive(true);
}

void ArmyGroupTowerMag::ShowMonsterAtts() {
    constexpr float footHeight = -0.5F;
    constexpr Vec3 aboveTheFeet{0, 50, 0};
    const auto model = Resources::TemplateRoot("ArmyGroupTower/ArmyGTowermonsterHpPrefab");
    // At once, since the script goes on to find the new bars by name.
    if (bars_) bars_->DestroyNow();
    bars_ = SceneObject::Create("Monsterhps");
    for (const int slot : enemyids.Keys()) {
        const auto bar = model->Copy(bars_);
        // Numbered by slot from 0, unlike the figures: "monsterhp_0" belongs to "monster_1". Dead
        // enemies get a bar too, since `enemyids` keeps them.
        bar->name = fmt::format("monsterhp_{}", slot);
        bar->SetPosition(mapmag->OverSlot(slot, footHeight) + aboveTheFeet);
        bar->Require<ClickRelay>()->SetSendMessageObj(mapmag->TargetUI);
    }
}

void ArmyGroupTowerMag::OnExit() {
    MainCamerObj = nullptr;
    DestroyIfThere(dragUIChildObj);
    // The bars are children of this object and go with it.
    DestroyIfThere(bars_);
}

}  // namespace lantern
