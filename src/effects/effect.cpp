/*
 * Turns a throw from `Start` into a disabled component, then passes the same exception on to the
 * caller.
 */
#include "effects/effect.h"

namespace lantern {

void Effect::OnStart() {
    try {
        Start();
    } catch (...) {
        SetEnabled(false);
        throw;
    }
}

}  // namespace lantern
