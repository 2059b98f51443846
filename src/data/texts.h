#pragma once

// The game's texts by id. Each throws for an id that its table lacks.

#include <string>

#include "config/rows/text.h"
#include "core/change_game.h"

namespace lantern {

/// The text of a note or a message box.
inline std::string MessageText(int id) {
    return ConfigText::Get(id)->text;
}

inline std::string UIText(int id) {
    return ConfigUIText::Get(id)->text;
}

/// As `UIText`, but the change-game mode has its own wording.
inline std::string UITextOfMode(int id) {
    const auto row = ConfigUIText::Get(id);
    return IsChangeGame() ? row->Changetip : row->text;
}

}  // namespace lantern
