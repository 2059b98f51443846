/*
 * Builds the overlay of a guide step under the window manager's object. `BuildGuideOverlay` first
 * looks for the control to press, then makes a root panel, and `Fill` puts a working copy of that
 * control and the `GuidePre` parts into it. The copy lies over the control and takes the press in
 * its place, so it has to be placed, scaled and given its scripts again. The caller gets a
 * complete overlay or null.
 */
#include "features/guide/overlay.h"

#include "base/log.h"
#include "base/parse.h"
#include "core/layers.h"
#include "effects/placers.h"
#include "features/common/objects.h"
#include "features/common/templates.h"
#include "features/guide/guid_pre.h"
#include "features/guide/step_actions.h"
#include "platform/engine/archive/resources.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "ui/controls/change_texture.h"
#include "ui/controls/click_relays.h"
#include "ui/controls/gui_image.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

constexpr int overlayDepth = 450;
constexpr int overlayOrder = 30;
constexpr Vec3 overlayPosition{0, 0, -500};

bool NeedsTarget(const ConfigGuidInfo& step) {
    // Every other value of `must`, 0 included, calls for a target.
    return step.must != GuidPre::opening && step.must != GuidPre::bareOpening;
}

Ref<SceneObject> UsableTarget(const std::string& path) {
    const auto target = path.empty() ? nullptr : GUIManager::Instance().GetUIManagerChild(path);
    if (!target || !target->IsActiveInHierarchy()) return nullptr;
    const auto button = target->Get<MobUIClickButton>();
    // A target without a `MobUIClickButton` counts as usable; a button that is switched off does
    // not.
    return button && !button->clickEnabled ? nullptr : target;
}

void ScrollToHeight(const SceneObject& target, const std::string& height) {
    if (const auto view = target.GetInParents<ScrollView>())
        view->MoveBy({0, static_cast<float>(Parse(height)) - target.Position().y});
}

Ref<SceneObject> NewRoot() {
    SceneObject& windows = GUIManager::Instance().Object();
    const auto root = SceneObject::Create("GuideOverlay", &windows);
    root->SetLocalPosition(overlayPosition);
    // Cancels the scale of the windows, so that `CopyOver` can set a target's world scale as a
    // local one: windows at 0.5 give the root 2, which makes 1 in the world.
    root->SetLocalScale(1.0F / windows.WorldScale());
    const auto panel = root->Add<Panel>();
    panel->depth = overlayDepth;
    panel->sortingOrder = overlayOrder;
    return root;
}

/// It stays on the target, and takes clicks but no drags.
Ref<SceneObject> CopyOver(SceneObject& target, SceneObject& root) {
    const auto copy = target.Copy(&root);
    copy->SetPosition({Vec2(target.Position()), root.Position().z});
    copy->SetRotation(target.Rotation());
    copy->SetLocalScale(target.WorldScale());
    copy->Add<SetObjPos>()->obj = &target;
    for (const auto& relay : copy->GetAllInChildren<DragScrollRelay>(Search::WithInactive)) relay->SetEnabled(false);
    if (const auto box = copy->Get<BoxCollider>()) box->SetEnabled(true);
    return copy;
}

/// Gives the copy what copying leaves behind: its script functions and its loaded pictures.
void Revive(SceneObject& copy) {
    for (const auto& control : copy.GetAllInChildren<GUIControl>(Search::WithInactive)) control->ReloadClick();
    for (const auto& picture : copy.GetAllInChildren<ChangeTexture>(Search::WithInactive)) picture->ReChange();
    if (const auto image = copy.GetInChildren<GUIImage>()) image->ReChange();
    if (const auto button = copy.GetInChildren<MobUIClickButton>()) button->ReloadClick();
    for (const auto& panel : copy.GetAllInChildren<Panel>(Search::WithInactive)) {
        // Copied panels still carry the original's values. One at depth 20 goes to 470, above the
        // root's 450, and the panels keep their order among themselves.
        panel->depth += overlayDepth;
        panel->sortingOrder += overlayOrder;
    }
    CommonFunManager::CheckLuaPlus(copy);
}

void Fill(SceneObject& root, const ConfigGuidInfo::Ptr& step, Ref<SceneObject> target) {
    // Scrolls before the copy is made, because `CopyOver` reads the target's position: a target at
    // 100 with a height of 250 moves by 150.
    if (target && step->ex == scrollToTarget) ScrollToHeight(*target, step->value2);
    if (step->ex == forgetWayBack) GUIManager::Instance().RecordClear();

    const auto copy = target ? CopyOver(*target, root) : nullptr;
    const auto parts = Resources::TemplateRoot("guide/GuidePre")->Copy(&root);
    parts->ResetLocalPose();
    parts->Require<GuidPre>()->SetGuideInfo(step, copy);
    if (copy) Revive(*copy);
    // Comes last, so that it reaches both the copy and the parts.
    CommonFunManager::ChangeLayerIncludeChildren(&root, LayerIndex(Layer::GUI));
}

}  // namespace

Ref<SceneObject> BuildGuideOverlay(const ConfigGuidInfo::Ptr& step) {
    Ref<SceneObject> target;
    if (NeedsTarget(*step)) {
        target = UsableTarget(step->targetPath);
        if (!target) return nullptr;
    }
    const auto root = NewRoot();
    // The root already hangs under the windows here, so a failed step has to take it away again.
    if (Guarded(fmt::format("the guide's step {}", step->id), [&] { Fill(*root, step, target); })) return root;
    root->DestroyNow();  // half an overlay would lock the screen
    return nullptr;
}

}  // namespace lantern
