/*
 * Keeps one flag for the whole program in a singleton private to this source, reached through two
 * free functions.
 */
#include "core/change_game.h"

#include "base/singleton.h"

namespace lantern {
namespace {

struct Presentation : Singleton<Presentation> {
    bool isChangeGame = false;
};

}  // namespace

bool IsChangeGame() {
    return Presentation::Instance().isChangeGame;
}

void SetChangeGame(bool on) {
    Presentation::Instance().isChangeGame = on;
}

}  // namespace lantern
