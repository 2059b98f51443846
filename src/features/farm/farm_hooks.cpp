/*
 * Handlers that a clip or a script calls by name on the farm: they report the end of its guide,
 * open its windows and set the speed of the windmill's spinner.
 */
#include "features/farm/farm_hooks.h"

#include "data/session.h"
#include "effects/spinners.h"
#include "features/guide/guide_events.h"
#include "platform/engine/scene/register_component.h"
#include "ui/window_calls.h"

namespace lantern {

REGISTER_COMPONENT(ManorAniEvent);
REGISTER_COMPONENT(ManorFindWindCar);

void ManorAniEvent::SetGuideOver() {
    TellGuide("ManorGuideOver");
}

void ManorAniEvent::OpenManorFarm() {
    Open("Manor_FarmUI");
}

void ManorAniEvent::OpenManorWindmill() {
    OpenWith("Manor_WindmillUI").Call("SetParame", Session()->manorinfoshow);
}

// The first spinner found, in the order X, Y, Z, takes the speed and the others stay as they are.
// About X the sign is turned round, so 30 becomes -30. Without a spinner nothing happens.
void ManorFindWindCar::SetWindCar(int num) {
    const auto speed = static_cast<float>(num);
    if (const auto aboutX = Object().Get<rotatingX>()) {
        aboutX->XrotaSpeed = -speed;
    } else if (const auto aboutY = Object().Get<rotatingY>()) {
        aboutY->YrotaSpeed = speed;
    } else if (const auto aboutZ = Object().Get<rotatingZ>()) {
        aboutZ->ZrotaSpeed = speed;
    }
}

}  // namespace lantern
