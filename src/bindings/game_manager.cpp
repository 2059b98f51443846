/*
 * Gives Lua the game manager, the music manager and the effects module through their `Instance`
 * variables, plus the enums scripts use to name game states, special windows and object layers.
 */
#include "core/game_manager.h"

#include "assets/music_manager.h"
#include "bindings/delegates.h"
#include "core/layers.h"
#include "core/vx_module.h"
#include "features/chat/chat_manager.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/render/camera.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(GameManager) {
    // The two atlas calls are free functions in C++. The lambdas take a manager they don't use, so
    // that scripts can call them as its methods, and they return nothing.
    lua::Class<GameManager>(state, "GameManager")
        .Variable("Instance", &GameManager::Instance)
        .Static("CheckNextRecordAttackDelegeta", &Wrapped)
        .Method("GetbubbleAtlas", [](GameManager&, const std::string& name) { GetbubbleAtlas(name); })
        .Method("GetEmojiAtlas", [](GameManager&) { GetEmojiAtlas(); });
    lua::Class<MusicManager>(state, "MusicManager").Variable("Instance", &MusicManager::Instance);
    lua::Class<VxModule>(state, "VxModule").Variable("Instance", &VxModule::Instance);
    lua::Enum<GameStatus>(state, "GameStatus");
    lua::Enum<SpecialUIs>(state, "SpecialUIs");
    lua::Enum<GameObjectLayerEnum>(state, "GameObjectLayerEnum");
}

}  // namespace lantern
