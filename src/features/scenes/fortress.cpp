/*
 * Aims the main camera at the fortress, turns it by drags, and shows each fort in one of three
 * looks. SetFort applies the session's counts to all forts they cover, while the three methods by
 * position set a single fort. Both ways end in Show, which leaves just one look active.
 */
#include "features/scenes/fortress.h"

#include "core/game_manager.h"
#include "data/session.h"
#include "features/common/screen_measures.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

// The values are child indexes, so the children of a fort must stand in this order.
enum FortLook { intact, underAttack, destroyed };

void Show(SceneObject& fort, FortLook shown) {
    for (const FortLook look : {intact, underAttack, destroyed}) fort.Child(look)->SetActive(look == shown);
}

}  // namespace

REGISTER_COMPONENT(PengLaiManager);

void PengLaiManager::OnStart() {
    MainCamerObj = GameManager::Instance().mainCamera->Object();
    GUICamera = GameManager::Instance().guiCamera;
    MainCamerObj->SetLocalPosition(maincamerposition);
    MainCamerObj->SetLocalEuler(maincamerEulerAngles);
    // A fort that the last answer does not name shows nothing.
    for (const auto& fort : Pos) {
        for (const auto& look : fort->Children()) look->SetActive(false);
    }
    // Must follow the loop above, which would hide the looks it sets.
    Database::SetFort(false);
}

void PengLaiManager::OnDrag(Vec2 delta) {
    const float degrees = delta.x * selMoveSpeed * Time::Delta() * CommonFunManager::GetZoomValue();
    // Turning about its own position changes only where the camera looks. At zoom 1, a drag of 10
    // in a frame of 0.02 seconds gives 10 * 100 * 0.02 = 20 degrees.
    MainCamerObj->RotateAround(MainCamerObj->Position(), axisUp, -degrees);
}

void PengLaiManager::HaveNoDestroy(int pos) {
    Show(*Pos[pos], intact);
}

void PengLaiManager::IsDestroying(int pos) {
    Show(*Pos[pos], underAttack);
}

void PengLaiManager::HaveDestroyed(int pos) {
    Show(*Pos[pos], destroyed);
}

void Database::SetFort(bool flag) {
    const auto session = Session();
    if (!session->fort) return;
    const auto fortress = session->fort->Require<PengLaiManager>();
    for (int pos = 0; pos < session->fortPos.Count(); ++pos) {
        // With counts 3 and 0, the first fort is intact whatever `flag` is, and only the second
        // depends on it.
        Show(*fortress->Pos[pos], session->fortPos[pos] >= 1 ? intact : flag ? underAttack : destroyed);
    }
}

}  // namespace lantern
