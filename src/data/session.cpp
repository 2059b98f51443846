/*
 * Creates and drops the one session root that `Session()` hands out.
 */
#include "data/session.h"

#include <utility>

namespace lantern {

Held<GameData> Session() {
    if (!Database::HasSession()) throw Error("there is no session: the player has not logged in");
    return Database::Fields::Instance().game;
}

void Database::OnEnterGame() {
    if (HasSession()) return;
    const auto root = std::make_shared<GameData>();
    root->OnEnter();
    // The root is stored only after `OnEnter`, so `Session()` still throws during that call.
    Fields::Instance().game = root;
}

void Database::OnExitGame() {
    // The field is emptied first, so `Session()` already throws while `OnExit` runs.
    if (const auto root = std::exchange(Fields::Instance().game, nullptr)) root->OnExit();
}

}  // namespace lantern
