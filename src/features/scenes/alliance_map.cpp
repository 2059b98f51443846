/*
 * Pans the camera as the player drags, and tells the window's script at most once a frame, however
 * many drags came in.
 */
#include "features/scenes/alliance_map.h"

#include "data/session.h"
#include "platform/engine/scene/register_component.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

/// Scripts set the limits, so they may cross.
float Limited(float value, float least, float most) {
    // With crossed limits of 10 and 3, a value of 5 gives 3 and a value of 1 gives 10;
    // `std::clamp` would be undefined there.
    return value >= most ? most : std::max(value, least);
}

}  // namespace

REGISTER_COMPONENT(AlliancMovePrefab);

void AlliancMovePrefab::OnDrag(Vec2 vec) {
    const auto session = Session();
    const Vec3 wanted = guiCamera->LocalPosition() + Vec3(vec * session->AllianceSpeed, 0);
    guiCamera->SetLocalPosition({Limited(wanted.x, session->AllianceXMin, session->AllianceXMax),
                                 Limited(wanted.y, session->AllianceYMin, session->AllianceYMax), wanted.z});
    moveboo = true;
}

void AlliancMovePrefab::OnFrame() {
    if (!moveboo) return;
    // The flag stays set while the window is not open, so the move is told later.
    if (const auto window = IfOpen("AllianceUI")) {
        moveboo = false;
        window.Call("SetPos");
    }
}

}  // namespace lantern
