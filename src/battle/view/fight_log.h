#pragma once

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/global.h"

namespace lantern {

/// A debug line that is written only with the setting `ShowFightData`.
template <class... Args>
void LogFight(fmt::format_string<Args...> format, Args&&... args) {
    if (GameManager::Instance().ShowFightData) Global::DebugLog(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace lantern
