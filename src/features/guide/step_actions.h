#pragma once

namespace lantern {

/// What a step of the guide does besides: its column `ex`.
enum GuideAction { pauseBattle = 1, keepBattlePaused, scrollToTarget, forgetWayBack };

}  // namespace lantern
