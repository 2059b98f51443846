/*
 * Carries the settings of two controls between the saved `CtrlInfo` and the widgets, and ties the
 * two together. A `GUIScrollView` moves and clips content through its scroll view and panel, which
 * `OnCreate` finds and the other methods use without a check. A `GUIDragScrollView` loads only the
 * path of its target; `OnInit` turns that path into an object and hands the scroll view there to
 * the relay, so it has to run after `OnLoad`.
 */
#include "ui/controls/gui_scroll_view.h"

#include "platform/engine/scene/register_component.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"
#include "ui/object_paths.h"

namespace lantern {

REGISTER_COMPONENT(GUIScrollView);
REGISTER_COMPONENT(GUIDragScrollView);
REGISTER_BIND_TYPE(GUISCROLLVIEW, GUIScrollView);

void GUIScrollView::OnCreate() {
    FindPart(scrollView, Object());
    FindPart(uiPanel, Object());
}

void GUIScrollView::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Read(Keys::PANELDEPTH, uiPanel->depth);
    LoadClipRegion(info, *uiPanel);
    info.Read(Keys::PIVOT, scrollView->contentPivot);
    info.Read(Keys::MOVEMENT, scrollView->movement);
    info.Read(Keys::INDEX1, scrollView->dragEffect);
    info.Read(Keys::MOVE3, uiPanel->clipSoftness);
    if (const auto ownPanel = Object().Get<Panel>()) info.Read(Keys::INDEX2, ownPanel->sortingOrder);
}

CtrlInfo GUIScrollView::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::PANELDEPTH, uiPanel->depth);
    SaveClipRegion(info, *uiPanel);
    info.Put(Keys::MOVE2, Vec2(uiPanel->FinalClipRegion()));
    info.Put(Keys::PIVOT, scrollView->contentPivot);
    info.Put(Keys::MOVEMENT, scrollView->movement);
    info.Put(Keys::INDEX1, scrollView->dragEffect);
    info.Put(Keys::MOVE3, uiPanel->clipSoftness);
    info.Put(Keys::INDEX2, uiPanel->sortingOrder);
    return info;
}

void GUIScrollView::OnClear() {
    GUIControl::OnClear();
    // Position and clip offset go back to zero together, so that content and clip window start out
    // aligned for the next use.
    scrollView->Object().SetPosition({});
    scrollView->GetPanel()->clipOffset = {};
    // These would call the script of a window that is gone.
    scrollView->ForgetHandlers();
    uiPanel->depth = 0;
    uiPanel->sortingOrder = 0;
}

void GUIDragScrollView::OnCreate() {
    FindPart(dragsv, Object(), Search::WithInactive);
    FindPart(boxCol, Object(), Search::WithInactive);
    FindPart(widget, Object(), Search::WithInactive);
}

void GUIDragScrollView::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Read(Keys::BIND2, targetName);
    info.Read(Keys::VECTOR3_1, boxCol->center);
    info.Read(Keys::VECTOR3_2, boxCol->size);
    LoadSize(info, Keys::MOVE2, *widget);
    info.Read(Keys::INDEX2, widget->depth);
}

CtrlInfo GUIDragScrollView::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    // The path is worked out anew from the object, not copied from `targetName`; without a
    // resolved target none is written.
    if (messTarget) info.Put(Keys::BIND2, GameUtils::GetRelativeHierarchy(root, *messTarget));
    info.Put(Keys::VECTOR3_1, boxCol->center);
    info.Put(Keys::VECTOR3_2, boxCol->size);
    FindPart(widget, Object(), Search::WithInactive);
    info.Put(Keys::MOVE2, widget->Size());
    info.Put(Keys::INDEX2, widget->depth);
    return info;
}

void GUIDragScrollView::OnInit(SceneObject& root) {
    if (targetName.empty()) return;
    // A path that leads nowhere leaves `messTarget` as it was, and the link below is then made
    // from that object.
    if (const auto target = GameUtils::FindGameObject(root, targetName)) messTarget = target;
    if (messTarget) dragsv->scrollView = messTarget->GetInChildren<ScrollView>(Search::WithInactive);
}

// Cuts the link to the scroll view, which `OnInit` makes again from the path.
void GUIDragScrollView::OnClear() {
    GUIControl::OnClear();
    dragsv->scrollView = nullptr;
}

}  // namespace lantern
