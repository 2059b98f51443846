/*
 * Shows one feature scene at a time. A table pairs a scene's id with its asset, its set-up step
 * and the way its window opens. QueueAssets and Enter look up the same id, so that the prefab
 * Enter copies has been queued beforehand. Enter sets the copy up and only then opens the window;
 * Exit destroys the copy and does what the tower and the formation need on leaving.
 */
#include "core/states/special_ui_state.h"

#include "assets/load_manager.h"
#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "features/common/screen_measures.h"
#include "features/scenes/fairyland_map.h"
#include "features/scenes/formation_map.h"
#include "features/scenes/tower_map.h"
#include "ui/gui_manager.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr const char* formationWindow = "BuZhengUI";
constexpr float narrowGuildFieldOfView = 77;

void SetUpTower(SceneObject& map) {
    ArmyGroupTowerMag& tower = ArmyGroupTowerMag::Instance();
    tower.mapmag = map.Require<ArmyGroupMapMag>();
    tower.SetCamerapos();
    tower.AddEnemys();
}

void OpenFairylandWindow() {
    const auto map = FairylandMap::Instance();
    if (IsOpen(FairylandMap::window)) {
        // A failure in the refresh is caught here, so the camera below is still placed.
        Guarded(FairylandMap::window, [] { IfOpen(FairylandMap::window).Call("ShowInfo"); });
    } else {
        Open(FairylandMap::window);
    }
    map->SetCamerapos();
}

void OpenGuildWindow() {
    constexpr const char* window = "GuildUI";
    if (IsOpen(window)) return IfOpen(window).Call("ShowInfo");
    // The exchange empties the way back while reading it, so it serves once: the next opening,
    // with no new record set, goes to the guild's own window.
    const std::string wayBack = std::exchange(Session()->backguildUI, "");
    if (wayBack.empty()) return Open(window);
    GUIManager::Instance().OpenRecord(wayBack);
}

// A hero that was won elsewhere has its window up already, and needs only the stage.
void OpenCardWindow() {
    constexpr const char* prizeWindow = "ShowBoxModelUI";
    const GUIManager& windows = GUIManager::Instance();
    Open(windows.IsWindowOpen(prizeWindow) || windows.IsWindowOpening(prizeWindow) ? prizeWindow : "GetCardUI");
}

struct FeatureScene {
    SpecialUIs id;
    /// `MAPPREFAB` or `SCENE`.
    LoadType kind;
    // Names the asset both when it is queued and when its prefab is looked up, so the two cannot
    // drift apart.
    const char* name;
    void (*setUp)(SceneObject& scene);
    void (*openWindow)();
};

// The escort is not among them: its route is part of its window.
constexpr FeatureScene featureScenes[] = {
    {SpecialUIs::ARMYGROUPTOWER, LoadType::MAPPREFAB, "map_ArmygroupTower", SetUpTower,
     [] { Open("ArmygroupTowerUI"); }},
    {SpecialUIs::FAIRYLAND, LoadType::MAPPREFAB, "map_Fairyland", [](SceneObject&) {}, OpenFairylandWindow},
    {SpecialUIs::PENGLAI, LoadType::SCENE, "bg_fortressB", [](SceneObject& scene) { Session()->fort = scene; },
     [] { Open("PenglaiUI_HomeUI"); }},
    {SpecialUIs::BUZHENG, LoadType::MAPPREFAB, "buzhengMap", ShowFormationOn, [] { Open(formationWindow); }},
    {SpecialUIs::GUILD, LoadType::SCENE, "bg_guild",
     [](SceneObject& scene) { FitNarrowScreen(scene.GetInChildren<Camera>(), narrowGuildFieldOfView); },
     OpenGuildWindow},
    {SpecialUIs::GETCARD, LoadType::SCENE, "bg_calling", [](SceneObject& scene) { scene.name = "GetCardScene"; },
     OpenCardWindow},
};

// Null means that the id has no row: nothing is queued for it, and Enter stops before making a
// scene.
const FeatureScene* FindScene(SpecialUIs id) {
    const auto* found = std::ranges::find(featureScenes, id, &FeatureScene::id);
    return found == std::end(featureScenes) ? nullptr : found;
}

// Set-up steps rename or change the scene and Exit destroys it, so they work on a copy and leave
// the cached prefab for the next visit.
Ref<SceneObject> CopyAtOrigin(const FeatureScene& feature) {
    const auto cache = feature.kind == LoadType::SCENE ? PrefabsFactory::SCENE : PrefabsFactory::MAPPREFAB;
    const auto scene = PrefabsFactory::Instance().RequirePrefab(cache, feature.name)->Copy();
    scene->SetPosition({});
    return scene;
}

}  // namespace

void SpecialUIState::QueueAssets(LoadManagerEx& batch) {
    const SpecialUIs next = GameManager::Instance().nowspecialUI;
    if (const FeatureScene* feature = FindScene(next)) batch.Add(feature->kind, feature->name);
    // The table names only the tower's map; its enemies are queued in addition, before SetUpTower
    // adds them.
    if (next == SpecialUIs::ARMYGROUPTOWER) ArmyGroupTowerMag::QueueEnemies(batch);
}

void SpecialUIState::Enter(GameStatus) {
    shown_ = GameManager::Instance().nowspecialUI;
    const FeatureScene* feature = FindScene(shown_);
    if (!feature) return;
    const bool standing = Guarded(feature->name, [&] {
        // The copy is stored before the set-up runs, so if that step fails Exit can still find the
        // copy and destroy it.
        scene_ = CopyAtOrigin(*feature);
        feature->setUp(*scene_);
    });
    // Without the scene's window there would be no way out.
    if (!standing) return GameManager::Instance().SwitchThroughChange(GameStatus::HOME);
    feature->openWindow();
}

void SpecialUIState::Exit(GameStatus) {
    if (scene_) scene_->Destroy();
    if (shown_ == SpecialUIs::ARMYGROUPTOWER) ArmyGroupTowerMag::Instance().OnExit();
    // The state may be left when the session is already gone, so its presence is tested before the
    // flag is written.
    if (shown_ == SpecialUIs::BUZHENG && Database::HasSession()) Session()->HomeStateFlag = formationWindow;
}

}  // namespace lantern
