/*
 * Holds the battle while a story, a cut-in or a boss introduction is on screen, and lets it go on
 * afterwards. Stories use the renderer's pause, the other two its show state. Both put the
 * battle's speed aside in `CommonSettings` and run at scale 1, so each opening needs its closing
 * call to bring the speed back. Inside a movie, a talk holds the movie's scene as well.
 */
#include "battle/view/story_hooks.h"

#include "assets/moive_manager.h"
#include "assets/set_env_sitting.h"
#include "battle/view/fight_renderer.h"
#include "config/rows/skill.h"
#include "config/rows/story.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "features/common/settings_stores.h"
#include "platform/engine/scene/time.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/window_calls.h"

namespace lantern::CommonFunManager {
namespace {

constexpr const char* talkWindow = "TalkUI";

bool IsInBattle() {
    const GameStatus status = GameManager::Instance().Status();
    return status == GameStatus::BATTLE || status == GameStatus::ARENA;
}

// There is room for one speed only. At speed 2 the first call stores 2; a second call before
// `RestoreFightSpeed` would store 1, and the battle would go on at normal speed.
void SetFightSpeedAside() {
    CommonSettings::Instance().fightTimeScale = Time::Scale();
    Time::SetScale(1);
}

void RestoreFightSpeed() {
    Time::SetScale(CommonSettings::Instance().fightTimeScale);
}

void ResumeBattle() {
    RestoreFightSpeed();
    FightRenderer::Instance().SetFightStatePause(false);
}

void ShowMiniChat() {
    if (const auto chat = GUIManager::Instance().FindWindow("MiniChatUI")) chat->Show();
}

void BeginShow() {
    SetFightSpeedAside();
    FightRenderer::Instance().SetFightShowState(true);
}

void EndShow() {
    // A show that outlives its battle must not leave the city at the battle's speed.
    if (FightRenderer::Instance().HasEnded()) return;
    RestoreFightSpeed();
    FightRenderer::Instance().SetFightShowState(false);
}

}  // namespace

void OpenStory(int storyId, int talkTaskId, int openRecord) {
    const auto story = ConfigStory::Find(storyId);
    if (!story) return;
    if (IsInBattle()) {
        // During a movie the speed has already been put aside, and saving again would overwrite it
        // with the movie's own.
        if (!MoiveManager::Instance().isPlayCG) SetFightSpeedAside();
        FightRenderer::Instance().SetFightStatePause(true);
    }
    if (story->type != 0) return MoiveManager::Instance().LoadMovie(story->param, openRecord);
    OpenThen(talkWindow, [=](const WindowScript& talk) {
        MoiveManager::Instance().ShowOverMovie(talkWindow);
        talk.Call("ShowTalkwords", storyId, openRecord);
        if (talkTaskId > 0) AddTalkTaskID(talkTaskId);
    });
}

// A talk within a movie only sets the movie going again; the battle stays paused until
// `ResumeAfterMovie`. After any other talk the battle itself goes on.
void TalkUICloseCheck() {
    const MoiveManager& movies = MoiveManager::Instance();
    if (movies.isPlayCG) {
        if (movies.scene) movies.scene->Play();
    } else if (IsInBattle()) {
        ResumeBattle();
        ShowMiniChat();
    }
}

void PlayCGStory(int storyId) {
    // Without a talk nothing would end the pause.
    if (IsChangeGame() || !ConfigStory::Find(storyId)) return;
    // Taken before the story opens, so that the scene paused below is the one that was running on
    // entry, even if the manager's scene changes meanwhile.
    const auto scene = MoiveManager::Instance().scene;
    OpenStory(storyId, 0, 0);
    if (scene) scene->Pause();
}

void CloseCG() {
    Close(talkWindow);  // first, as the end of the movie may open the next talk
    MoiveManager::Instance().StopScene();
    Close("CGOverUI");
}

void ResumeAfterMovie() {
    if (!IsInBattle()) return;
    if (const auto map = MapManager::Instance(); map && map->setEnv) map->setEnv->SetEnvValue();
    ResumeBattle();
    if (GameManager::Instance().Status() == GameStatus::BATTLE) ShowMiniChat();
}

int GetStorymodelLayer() {
    return LayerIndex(MoiveManager::Instance().isPlayCG ? Layer::CGStory : Layer::GUI);
}

// Touches the pause alone; the time scale stays as it is.
void ChangeFightState(int pause) {
    if (GameManager::Instance().Status() == GameStatus::BATTLE)
        FightRenderer::Instance().SetFightStatePause(pause == 1);
}

// The battle is held before the window opens, and stays held until `UseSkillOver` is called.
void UseSkill(std::shared_ptr<const ConfigSkill> skill, bool isme) {
    BeginShow();
    OpenWith("UseSkillUI").Call("ShowSkillUse", skill, isme);
}

void UseSkillOver() {
    EndShow();
}

void ShowBoss(int showId) {
    BeginShow();
    OpenWith("ShowBossUI").Call("ShowBoss", showId);
}

void ShowBossOver() {
    EndShow();
}

}  // namespace lantern::CommonFunManager
