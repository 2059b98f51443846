/*
 * Lets the player carry an item to another and reports the drop to a script. UIDragDropInfo
 * receives the toolkit's drag events: at the start it has the GUIDragDropItem on its object lift
 * the first child onto a panel, and at release it sends a message, by default to
 * OnDragDropReleaseToLua. That method calls the script's handler and then takes the panels off
 * again.
 */
#include "ui/controls/gui_drag_drop_item.h"

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/panel.h"

namespace lantern {
namespace {

constexpr int carriedDepthRaise = 50;

void DragDropEndClear(const Ref<SceneObject>& item) {
    // The handler may have emptied the item, so the first child is asked for only after the count.
    if (!item || item->ChildCount() == 0) return;
    if (const auto panel = item->Child(0)->Get<Panel>()) panel->Destroy();
}

}  // namespace

REGISTER_COMPONENT(UIDragDropInfo);
REGISTER_COMPONENT(GUIDragDropItem);
REGISTER_BIND_TYPE(GUIDRAGDROPITEM, GUIDragDropItem);

void UIDragDropInfo::OnDragDropStart() {
    DragDropItem::OnDragDropStart();
    if (const auto control = Object().Get<GUIDragDropItem>()) control->StartDrag();
}

void UIDragDropInfo::OnDragDropRelease(Ref<SceneObject> surface) {
    const Ref<SceneObject> dragged = Object();
    // The drag ends first: were the drop's handler to hide a carried item, the toolkit would put it back.
    OnDragDropEnd();
    // On a surface that is no GUIDragDropItem, the item is told of its own drop, and so is both
    // the dragged one and the receiver. With no surface, no message goes out.
    if (surface)
        (surface->Get<GUIDragDropItem>() ? surface : dragged)->SendMessage(std::string(messageHandler), dragged);
    // Done without a surface too, so that an item dropped on nothing can be picked up again. The
    // handler has run by now, hence the new check of `dragged`.
    if (const auto collider = dragged ? dragged->Get<BoxCollider>() : nullptr) collider->SetEnabled(true);
}

void GUIDragDropItem::OnCreate() {
    if (!uiDragDropInfo) uiDragDropInfo = Object().Get<UIDragDropInfo>();
    if (!boxCollider) boxCollider = Object().Get<BoxCollider>();
}

void GUIDragDropItem::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Read(Keys::VECTOR3_1, boxCollider->size);
    info.Read(Keys::VECTOR3_2, boxCollider->center);
    info.Read(Keys::SHOW1, uiDragDropInfo->cloneOnDrag);
    info.Read(Keys::INDEX1, uiDragDropInfo->restriction);
    if (uiwidget) info.Read(Keys::UILABELDEPTH, uiwidget->depth);
}

CtrlInfo GUIDragDropItem::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::VECTOR3_1, boxCollider->size);
    info.Put(Keys::VECTOR3_2, boxCollider->center);
    info.Put(Keys::SHOW1, uiDragDropInfo->cloneOnDrag);
    info.Put(Keys::INDEX1, uiDragDropInfo->restriction);
    if (uiwidget) info.Put(Keys::UILABELDEPTH, uiwidget->depth);
    return info;
}

void GUIDragDropItem::OnClear() {
    // The next use has to look up the function in its own script.
    ondrop_ = {};
    // After a drop on nothing it is still there, and would go into the pool with the child.
    if (dragPanel_) dragPanel_->DestroyNow();
    GUIControl::OnClear();
}

void GUIDragDropItem::StartDrag() {
    // An empty slot, or one whose content is hidden, has nothing to lift.
    if (Object().ChildCount() == 0 || !Object().Child(0)->IsActive()) return;
    const auto below = Object().GetInParents<Panel>();
    if (!below) return;
    const Ref<SceneObject> content = Object().Child(0);
    // Only a panel added here is remembered for OnClear; one that the content already had is
    // reused.
    if (!content->Get<Panel>()) dragPanel_ = content->Add<Panel>();
    const auto panel = content->Get<Panel>();
    // Over a list at depth 10 and sorting order 2, the carried child gets depth 60 and order 3.
    panel->depth = below->depth + carriedDepthRaise;
    panel->sortingOrder = below->sortingOrder + 1;
}

void GUIDragDropItem::OnDragDropReleaseToLua(Ref<SceneObject> dragged) {
    // Looked up at the first drop and then kept; a failed search is repeated at the next drop.
    if (!ondrop_.luaObject) ondrop_ = TargetFunction(dropHandler);
    if (!ondrop_.luaObject || dragged->ChildCount() == 0) return;
    const Ref<SceneObject> receiver = Object();
    ondrop_.CallIfDefined(dragged, receiver);
    // Both items are cleared, and only after the call, because the handler may have moved the
    // carried child, panel included, from one to the other.
    DragDropEndClear(dragged);
    DragDropEndClear(receiver);
}

}  // namespace lantern
