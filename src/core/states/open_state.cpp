#include "core/states/open_state.h"

#include "battle/view/story_hooks.h"
#include "config/rows/story.h"
#include "core/game_manager.h"
#include "ui/gui_manager.h"

namespace lantern {

void OpenState::Enter(GameStatus) {
    GameManager& game = GameManager::Instance();
    GUIManager::Instance().RecordClear();
    GUIManager::Instance().CloseAllUI();
    if (!ConfigStory::Find(game.openingStory)) return game.SwitchThroughChange(GameStatus::HOME);
    // With no window on record, the way back leads home.
    CommonFunManager::OpenStory(game.openingStory, 0, /*openRecord=*/1);
}

}  // namespace lantern
