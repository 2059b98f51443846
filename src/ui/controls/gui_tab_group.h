#pragma once

#include "platform/widgets/layout/grid.h"
#include "ui/controls/gui_tab.h"

namespace lantern {

/// Lays out its children, which are tabs, and selects one of them; at first the first. The function that the layout
/// binds to the group is asked on every choice: it gets the chosen and the current index, and answers the one to
/// select.
class GUITabGroup : public GUIControl {
public:
    GUITabGroup() : GUIControl(GUIType::GUI_TABGROUP) {}

    List<Ref<GUITab>> tabGroup;
    Ref<Grid> grid;
    int tabIndex = 0;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnInit(SceneObject& root) override;
    void OnClear() override;

    /// Without asking. An index that no tab has deselects all.
    void Select(int index);
    void SetTabIndex(int index);
    /// By the name "GUITab_<index>", so a tab's click can be bound to it. Throws for another name.
    void SetTabIndex(Ref<SceneObject> tab);

private:
    LuaPlusDelegate onChange_;
};
BOOST_DESCRIBE_STRUCT(GUITabGroup, (GUIControl),
                      (tabGroup, grid, tabIndex, (void(int))SetTabIndex, (void(Ref<SceneObject>))SetTabIndex))

}  // namespace lantern
