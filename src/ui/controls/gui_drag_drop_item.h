#pragma once

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/pointer/drag_drop_item.h"
#include "platform/widgets/widget.h"
#include "ui/gui_control.h"

namespace lantern {

/// Reports a drop to the `GUIDragDropItem` under the finger, or else to its own. The item stays where it was dropped.
class UIDragDropInfo : public DragDropItem {
public:
    std::string messageHandler = "OnDragDropReleaseToLua";

private:
    void OnDragDropStart() override;
    void OnDragDropRelease(Ref<SceneObject> surface) override;
};
BOOST_DESCRIBE_STRUCT(UIDragDropInfo, (DragDropItem), (messageHandler))

/// An item that the player carries, and drops on another. Its first child is what it shows.
class GUIDragDropItem : public GUIControl {
public:
    GUIDragDropItem() : GUIControl(GUIType::GUI_DRAGDROPITEM) {}

    Ref<UIDragDropInfo> uiDragDropInfo;
    Ref<BoxCollider> boxCollider;
    /// Optional; it gives the collider a depth.
    Ref<Widget> uiwidget;
    /// The function of the target's script that gets the dropped item and this one.
    std::string dropHandler = "OnDrop";

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;

    /// Lifts its first child above the list that it comes from, until a drop has been reported.
    void StartDrag();
    /// For scripts; the end of a drag needs nothing done.
    void DragDropEnd() {}
    void OnDragDropReleaseToLua(Ref<SceneObject> dragged);

private:
    LuaPlusDelegate ondrop_;
    /// The panel that `StartDrag` added.
    Ref<Component> dragPanel_;
};
BOOST_DESCRIBE_STRUCT(GUIDragDropItem, (GUIControl),
                      (uiDragDropInfo, boxCollider, uiwidget, dropHandler, StartDrag, DragDropEnd,
                       OnDragDropReleaseToLua))

}  // namespace lantern
