/*
 * Builds and takes down the parent objects of a battle's scene; Create first destroys an earlier
 * set, and Destroy leaves every reference empty, so both can be called repeatedly.
 */
#include "battle/view/scene_roots.h"

#include "core/layers.h"
#include "platform/widgets/panel.h"

namespace lantern {
namespace {

constexpr Vec3 barRootPosition{0, 0, -340};
constexpr float barScale = 0.7F;
constexpr int fontDepth = 5;
constexpr int fontSortingOrder = 10;

}  // namespace

void SceneRoots::Create() {
    Destroy();
    RoleManager = SceneObject::Create("RoleManager");
    myTeamFrontRoot = SceneObject::Create("myTeamFrontRoot", RoleManager);
    myTeamBackRoot = SceneObject::Create("myTeamBackRoot", RoleManager);
    RoleManagerMoveRoot = SceneObject::Create("RoleManagerMoveRoot", RoleManager);
    EffectManager = SceneObject::Create("EffectManager");

    HpBarManager = SceneObject::Create("HpBarManager");
    HpBarManager->SetPosition(barRootPosition);
    HpBarManager->SetLocalScale(Vec3(barScale));

    FontManager = SceneObject::Create("FontManager");
    FontManager->SetLayer(LayerIndex(Layer::GUI));
    const auto panel = FontManager->Add<Panel>();
    panel->depth = fontDepth;
    panel->sortingOrder = fontSortingOrder;
}

// The two team rows are not in the loop because they are children of RoleManager and go with it.
// The moving root is listed by itself, since it may hang elsewhere by then.
void SceneRoots::Destroy() {
    // The moving root may be on an elevator.
    for (const auto& root : {RoleManagerMoveRoot, RoleManager, EffectManager, HpBarManager, FontManager}) {
        // Before the first Create all the roots are empty, and Create itself passes through here.
        if (!root) continue;
        root->SetActive(false);  // nothing below it takes another step in this frame
        root->Destroy();
    }
    *this = {};
}

}  // namespace lantern
