#pragma once

// What the rest of the client tells the guide.

#include <string>

#include "base/describe.h"

namespace lantern {

/// The events that finish a step: the column `over`.
BOOST_DEFINE_ENUM_CLASS(GuidFinType, GuidFin_BtnPressOver, GuidFin_BtnPressAny, GuidFin_OpenSysBroad, GuidFin_SetValue,
                        GuidFin_OpenWindow, GuidFin_CloseWindow, GuidFin_OpenWindowOver)

/// Finishes the current step if it waits for this. The guide may close windows and call scripts before it returns; its
/// errors are logged, so that the reporter always goes on.
void TellGuide(GuidFinType event, const std::string& name);

/// An agreed word.
inline void TellGuide(const std::string& word) {
    TellGuide(GuidFinType::GuidFin_SetValue, word);
}

}  // namespace lantern
