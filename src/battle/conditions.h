#pragma once

#include "battle/skill_event.h"

namespace lantern {

/// Whether all the event's conditions hold for its target. They are tested in order, up to the first that fails.
bool CheckSccess(const SkillEvent& event, const ChainState& before);

}  // namespace lantern
