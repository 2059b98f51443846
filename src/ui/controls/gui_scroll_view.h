#pragma once

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "ui/gui_control.h"

namespace lantern {

/// Clips its children and scrolls them. The drags come from a `GUIDragScrollView`, or from the children.
struct GUIScrollView : GUIControl {
    GUIScrollView() : GUIControl(GUIType::GUI_SCROLLVIEW) {}

    Ref<ScrollView> scrollView;
    Ref<Panel> uiPanel;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;

    void SetScrollViewPivot(Pivot pivot) { scrollView->contentPivot = pivot; }
    /// About the same centre.
    void SetScrollViewSize(float x, float y) { uiPanel->clipRegion = {Vec2(uiPanel->clipRegion), x, y}; }
};
BOOST_DESCRIBE_STRUCT(GUIScrollView, (GUIControl), (scrollView, uiPanel, SetScrollViewPivot, SetScrollViewSize))

/// A touch area that drags a scroll view elsewhere in the window.
struct GUIDragScrollView : GUIControl {
    GUIDragScrollView() : GUIControl(GUIType::GUI_DRAGSCROLLVIEW) {}

    Ref<DragScrollRelay> dragsv;
    Ref<BoxCollider> boxCol;
    Ref<Widget> widget;
    /// The path of the object on or below which the scroll view lies, and that object.
    std::string targetName;
    Ref<SceneObject> messTarget;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    /// Finds the scroll view and does nothing else: it takes no script or click, and initialises no children.
    void OnInit(SceneObject& root) override;
    void OnClear() override;
};
BOOST_DESCRIBE_STRUCT(GUIDragScrollView, (GUIControl), (dragsv, boxCol, widget, targetName, messTarget))

}  // namespace lantern
