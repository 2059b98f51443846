/*
 * Lets scripts drive stories, skill and boss scenes and music, through operations added to the
 * CommonFunManager facade, and reach the MoiveManager instance.
 */
#include "assets/moive_manager.h"
#include "assets/music_manager.h"
#include "battle/view/story_hooks.h"
#include "config/rows/skill.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Stories) {
    using namespace CommonFunManager;
    lua::Class<MoiveManager>(state, "MoiveManager").Variable("Instance", &MoiveManager::Instance);
    // PlayMusic needs a lambda because it is called on the MusicManager instance; the other
    // operations are bound as they are.
    lua::Facade(state, "CommonFunManager")
        .Op("OpenStory", &OpenStory)
        .Op("TalkUICloseCheck", &TalkUICloseCheck)
        .Op("PlayCGStory", &PlayCGStory)
        .Op("CloseCG", &CloseCG)
        .Op("GetStorymodelLayer", &GetStorymodelLayer)
        .Op("UseSkill", &UseSkill)
        .Op("UseSkillOver", &UseSkillOver)
        .Op("ShowBoss", &ShowBoss)
        .Op("ShowBossOver", &ShowBossOver)
        .Op("ChangeFightState", &ChangeFightState)
        .Op("PlayMusic", [](int type) { MusicManager::Instance().PlayMusic(type); });
}

}  // namespace lantern
