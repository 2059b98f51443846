/*
 * Turns an object at a speed scaled by the frame time, once its delay is over.
 */
#include "effects/spinners.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(rotatingX);
REGISTER_COMPONENT(rotatingY);
REGISTER_COMPONENT(rotatingZ);

void Spinner::Spin(Vec3 degreesPerSecond) {
    if (spinning_) {
        Object().Rotate(degreesPerSecond * Time::Delta());
    } else {
        // The frame that ends the delay only sets the flag.
        spinning_ = timer_.Tick(delay);
    }
}

}  // namespace lantern
