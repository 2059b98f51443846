#include "battle/view/story_hooks.h"

#include "battle/view/fight_renderer.h"
#include "config/rows/skill.h"
#include "config/rows/story.h"
#include "core/game_manager.h"
#include "features/common/settings_stores.h"
#include "platform/engine/scene/time.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/window_calls.h"

namespace lantern::CommonFunManager {
namespace {

bool IsInBattle() {
    const GameStatus status = GameManager::Instance().Status();
    return status == GameStatus::BATTLE || status == GameStatus::ARENA;
}

void SetFightSpeedAside() {
    CommonSettings::Instance().fightTimeScale = Time::Scale();
    Time::SetScale(1);
}

void RestoreFightSpeed() {
    Time::SetScale(CommonSettings::Instance().fightTimeScale);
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
    // TODO(movies): a story whose type is not 0 is MoiveManager.LoadMovie(story->param, openRecord), and while
    // MoiveManager.isPlayCG the speed is not set aside
    if (IsInBattle()) {
        SetFightSpeedAside();
        FightRenderer::Instance().SetFightStatePause(true);
    }
    OpenThen("TalkUI", [=](const WindowScript& talk) {
        talk.Call("ShowTalkwords", storyId, openRecord);
        if (talkTaskId > 0) AddTalkTaskID(talkTaskId);
    });
}

void TalkUICloseCheck() {
    // TODO(movies): while MoiveManager.isPlayCG, only let MoiveManager.scene go on
    if (!IsInBattle()) return;
    RestoreFightSpeed();
    FightRenderer::Instance().SetFightStatePause(false);
    if (const auto chat = GUIManager::Instance().FindWindow("MiniChatUI")) chat->Show();
}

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
