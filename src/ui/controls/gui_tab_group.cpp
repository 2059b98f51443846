/*
 * Keeps a row of tabs in step with one selected index. `OnInit` refills `tabGroup` by the count
 * the list already has, so the layout must be loaded first. A choice goes through `SetTabIndex`,
 * which may ask `onChange_`, and ends in `Select`.
 */
#include "ui/controls/gui_tab_group.h"

#include "base/parse.h"
#include "base/text.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUITabGroup);
REGISTER_BIND_TYPE(GUITABGROUP, GUITabGroup);

void GUITabGroup::OnCreate() {
    if (!grid) grid = Object().Get<Grid>();
}

void GUITabGroup::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadCells(info, *grid);
    info.Read(Keys::INDEX1, grid->pivot);
    LoadGroupSize(info, tabGroup);
    info.Read(Keys::ARANGEMENT, grid->arrangement);
}

CtrlInfo GUITabGroup::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::RADIOCOUNT, tabGroup.Count());
    SaveCells(info, *grid);
    info.Put(Keys::INDEX1, grid->pivot);
    info.Put(Keys::ARANGEMENT, grid->arrangement);
    return info;
}

void GUITabGroup::OnInit(SceneObject& root) {
    GUIControl::OnInit(root);
    // A child that is missing or has no tab leaves a null entry, which `Select` skips.
    tabGroup = PartsOfChildren<GUITab>(Object(), tabGroup.Count());
    grid->Reposition();
    Select(0);
    // Moved, not copied: `onclick` is left empty, and `SetTabIndex` is what calls the function
    // from here on.
    if (onclick.luaObject) onChange_ = std::exchange(onclick, {});
}

void GUITabGroup::OnClear() {
    GUIControl::OnClear();
    onChange_ = {};
    tabGroup = {};  // the pool passes these tabs on
}

void GUITabGroup::Select(int index) {
    tabIndex = index;
    for (int i = 0; i < tabGroup.Count(); ++i) {
        if (tabGroup[i]) tabGroup[i]->SetSelected(i == index);
    }
}

void GUITabGroup::SetTabIndex(int index) {
    Select(onChange_ ? onChange_.Invoke<int>(index, tabIndex) : index);
}

void GUITabGroup::SetTabIndex(Ref<SceneObject> tab) {
    // "GUITab_2" becomes "2" and so chooses index 2.
    SetTabIndex(Parse<int>(ReplaceAll(tab->name, "GUITab_", "")));
}

}  // namespace lantern
