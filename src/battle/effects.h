#pragma once

#include <optional>

#include "battle/skill_event.h"

namespace lantern {

/// Applies the event's effect to its target. Only hits, cures and kills have a result.
std::optional<AtkResult> SetEventEffect(const SkillEvent& event);

}  // namespace lantern
