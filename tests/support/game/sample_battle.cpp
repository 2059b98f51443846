/*
 * Sets up a battle from the packed sample's own tables and runs it through the real game states.
 * The constructor copies and mounts the package first, because the heroes, monsters and dungeon
 * are then looked up in its tables to fill the game settings. `Enter` and `Leave` switch states
 * and step frames until the switch is complete.
 */
#include "support/game/sample_battle.h"

#include "assets/texture_factory.h"
#include "battle/setup/fight_manager.h"
#include "config/rows/dungeon.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "core/game_manager.h"
#include "core/states/states.h"
#include "data/data_manager.h"
#include "support/engine/frames.h"
#include "support/game/sample_package.h"
#include "ui/label_styles.h"

namespace lantern {
namespace {

// One hero for each slot, in slot order; the constructor reads an entry for every slot up to
// `slotCount`.
constexpr int startingTeam[] = {20102, 20101, 20107, 20001, 20104, 20105};
constexpr int lanternRain = 101;

TestRoleInfo ListedHero(int id, int slot) {
    const auto hero = ConfigHero::Get(id);
    return {.id = id,
            .pos = slot,
            .rage = hero->initRage,
            .atkid = DataManager::GetSkill(hero->attckId, 0)->id,
            .skillid = DataManager::GetSkill(hero->spellId, 0)->id,
            .tianid = 0};
}

// An id without a monster row leaves its slot empty, and those after it keep their places: if only
// the second of two ids is known, the wave has one monster, in slot 1.
List<TestRoleInfo> ListedWave(const List<int>& ids) {
    List<TestRoleInfo> wave;
    for (int slot = 0; slot < ids.Count(); ++slot) {
        const auto monster = ConfigMonster::Find(ids[slot]);
        if (!monster) continue;
        wave.Add({monster->id, slot, monster->initRage, monster->normalSkill, monster->rangeSkill, 0, {}});
    }
    return wave;
}

void SwitchTo(GameStatus status) {
    GameManager::Instance().SwitchThroughChange(status);
    SampleBattle::StepUntil([&] { return GameManager::Instance().Status() == status; });
}

}  // namespace

SampleBattle::SampleBattle(int dungeonId) {
    using std::filesystem::copy_options;
    // Without `skip_existing` the copy would throw at the first file that is already in the
    // package folder; with it, that file stays as it is.
    std::filesystem::copy(SamplePackage(), windows.package.Path(),
                          copy_options::recursive | copy_options::skip_existing);
    MountSample(windows.package.Path());
    for (const char* name : {"LoadingUI", "FightUI", "FightDragCameraUI", "FightUI_ShowSkillName"}) {
        windows.AddRecorder(name);
    }
    RunTask(TextureFactory::Instance().LoadAtlas("CommonAtlas"));
    RunTask(PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::PREFAB, "FontColor"));
    Global::setFontColorManager();
    InstallGameStates();
    GameManager::Instance().SetState(std::make_shared<GameState>(GameStatus::HOME));  // the city needs a server

    GameSettings& settings = GameManager::Instance();
    const auto dungeon = ConfigDungeon::Get(dungeonId);
    const auto enemies = ConfigMonsterGroup::Get(dungeon->monster);
    settings.ShowType = GameSceneType::CeHua;
    settings.fightStages = {{.mapName = dungeon->mapName, .sceneName = dungeon->sceneName}};
    for (int slot = 0; slot < slotCount; ++slot) settings.Attacks.Add(ListedHero(At(startingTeam, slot), slot));
    settings.AFormation = {lanternRain};
    settings.Defenders1 = ListedWave(enemies->enemy1);
    settings.Defenders2 = ListedWave(enemies->enemy2);
    settings.Defenders3 = ListedWave(enemies->enemy3);
}

// The seed is set before the switch, so that numbers drawn while the battle starts already follow
// from it. Automatic skills are turned on only once `BATTLE` has been reached.
void SampleBattle::Enter(int seed) const {
    FightManager::Instance().Random().SetSeed(seed);
    SwitchTo(GameStatus::BATTLE);
    FightManager::Instance().Attackers().autoUseSkill = true;
}

void SampleBattle::Leave() const {
    SwitchTo(GameStatus::HOME);
}

// Needs no instance, which lets `SwitchTo` above use it too. The condition is checked before each
// step, so nothing advances if it already holds.
void SampleBattle::StepUntil(const std::function<bool()>& holds) {
    for (int frames = 0; !holds(); ++frames) {
        if (frames == 600 * Time::framesPerSecond) throw Error("the battle is stuck");
        StepFrames();
    }
}

}  // namespace lantern
