#pragma once

#include "battle/skill_event.h"

namespace lantern {

/// Heals the event's target.
AtkResult CureSkillFun(const SkillEvent& event);

}  // namespace lantern
