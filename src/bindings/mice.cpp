/*
 * Lets Lua start and stop the mice game and pass hits to it, through the game object remembered in
 * the session.
 */
#include "data/session.h"
#include "features/mice/hit_mice.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Mice) {
    lua::Class<HitMice>(state, "HitMice");
    lua::Facade(state, "Database")
        .Op("StartMiceGame",
            [](SceneObject& obj, bool flag) {
                // Stores what it finds before testing it, so an object without a `HitMice` also
                // clears the game held so far.
                if (const auto game = Session()->hitMice = obj.Get<HitMice>())
                    flag ? game->StartGame() : game->StopGame();
            })
        .Op("HitMice",
            [](int pos, int64_t roundID) {
                // Hits are ignored while the session holds no game.
                if (const auto game = Session()->hitMice) game->HaveHitMice(pos, roundID);
            })
        .Op("ResetOnClickEnable", [] {
            if (const auto game = Session()->hitMice) game->CancelOnclickEnable();
        });
}

}  // namespace lantern
