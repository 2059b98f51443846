/*
 * Makes children from templates, hands them out at once, and leaves a task to bind their sprites
 * and call back. Each task walks its own copy of the list, and checks each child, since one may be
 * destroyed while the task waits. `loadId` ties the tasks of `AsyncInitPrefabEx` to the latest
 * change: clearing advances it, as do some of the adding and removing calls. The other tasks do
 * not look at it.
 */
#include "ui/controls/item_lists.h"

#include <limits>

#include "core/game_manager.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/widget_keys.h"
#include "ui/template_binding.h"

namespace lantern {

REGISTER_COMPONENT(GUIGrid);
REGISTER_COMPONENT(GUITable);
REGISTER_BIND_TYPE(GUIGRID, GUIGrid);
REGISTER_BIND_TYPE(GUITABLE, GUITable);

Items ItemListControl::AddChildren(const Ref<SceneObject>& obj, const List<std::string>& names) {
    Items children;
    // The loop runs over a copy, so a change to the caller's list while children are made does not
    // disturb it.
    for (const std::string& name : names.Clone()) children.Add(AddChild(obj, name));
    return children;
}

Items ItemListControl::GUIAddChildEx(Ref<SceneObject> obj, const List<std::string>& names, ItemCallback callback) {
    const Items children = AddChildren(obj, names);
    // The task gets the new id, so of two calls only the later one's task still matches if neither
    // has begun.
    Host(AsyncInitPrefabEx(children, std::move(callback), AdvanceLoadId()));
    return children;
}

// Past its first step it does not touch the control, which may be gone by then.
Task ItemListControl::AsyncInitPrefabEx(Items gos, ItemCallback callback, int id) {
    // Checked only here: a task that has passed this line runs to its end, even if `loadId` moves
    // on.
    if (id != loadId) co_return;
    const bool fillsLabels = FillsLabels();
    const auto atlases = std::make_shared<AtlasNames>();
    int number = 0;
    for (const Items children = gos.Clone(); const auto& child : children) {
        // Counts destroyed children too, so the number stays the place in the list. If the second
        // of three is gone, the callback gets 1 and 3.
        ++number;
        if (child) co_await BindSprites(child, atlases);
        // Checked again, because the child may have been destroyed during the wait above.
        if (!child) continue;
        if (fillsLabels) CheckLabel(*child);
        if (callback) callback(number, child);
    }
}

int ItemListControl::AdvanceLoadId() {
    // Adding 1 to 2147483647 would overflow, which is undefined for an int, so 0 follows it. Ids
    // are only compared for equality, so their order does not matter.
    return loadId = loadId == std::numeric_limits<int>::max() ? 0 : loadId + 1;
}

void GridControl::OnCreate() {
    if (!uiGrid) uiGrid = Object().Get<Grid>();
}

void GridControl::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadCells(info, *uiGrid);
    info.Read(Keys::PIVOT, uiGrid->pivot);
    info.Read(Keys::ARANGEMENT, uiGrid->arrangement);
}

CtrlInfo GridControl::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    SaveCells(info, *uiGrid);
    info.Put(Keys::PIVOT, uiGrid->pivot);
    info.Put(Keys::ARANGEMENT, uiGrid->arrangement);
    return info;
}

void GridControl::OnClear() {
    GUIControl::OnClear();
    // Destroys the children instead of pooling them.
    ClearActivedChild(/*intoPool=*/false);
}

Ref<SceneObject> GridControl::AddChild(const Ref<SceneObject>& obj, const std::string& name) {
    return uiGrid->AddChildFromTemplatePool(obj, name);
}

Items GridControl::GUIAddChild(Ref<SceneObject> obj, const List<std::string>& names, ItemsCallback callback) {
    const Items children = AddChildren(obj, names);
    // Stops tasks of `GUIAddChildEx` that have not begun. The task started below takes no id, so
    // later changes do not stop it.
    AdvanceLoadId();
    Host(AsyncInitPrefab(children, std::move(callback)));
    return children;
}

Task GridControl::AsyncInitPrefab(Items gos, ItemsCallback callback) {
    for (const Items children = gos.Clone(); const auto& child : children) {
        if (child) co_await BindSprites(child);
    }
    // Called even if the list is empty or children were lost. It gets `gos` itself, so it must
    // check the entries.
    if (callback) callback(gos);
}

void GridControl::ClearActivedChild(bool intoPool) {
    AdvanceLoadId();
    uiGrid->ClearActivedChild(intoPool);
}

TaskHandle GUIGrid::Host(Task task) {
    // The task can outlive the grid here, so it must not use the grid after its first wait.
    return GameManager::Instance().StartTask(std::move(task));
}

void GUIGrid::RemoveChild(const std::string& name, bool intoPool) {
    AdvanceLoadId();
    uiGrid->RemoveChild(name, intoPool);
}

void GUITable::OnCreate() {
    if (!uiTable) uiTable = Object().Get<Table>();
}

void GUITable::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Read(Keys::TABLEPIVOT, uiTable->pivot);
    info.Read(Keys::TABLEPADDING, uiTable->padding);
    info.Read(Keys::TABLECOLUMNS, uiTable->columns);
    info.Read(Keys::CELLALIGNMENT, uiTable->cellAlignment);
    // Goes to the same field as `TABLEPIVOT`, so when a layout has both keys, this later one wins.
    // `OnSave` writes the one value under both.
    info.Read(Keys::PIVOT, uiTable->pivot);
    LoadPosition(info, Keys::VECTOR3_1, *uiTable);
    info.Read(Keys::TABDIRECTION, uiTable->direction);
}

CtrlInfo GUITable::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::TABLECOLUMNS, uiTable->columns);
    info.Put(Keys::TABLEPADDING, uiTable->padding);
    info.Put(Keys::TABLEPIVOT, uiTable->pivot);
    info.Put(Keys::CELLALIGNMENT, uiTable->cellAlignment);
    info.Put(Keys::PIVOT, uiTable->pivot);
    info.Put(Keys::VECTOR3_1, uiTable->Object().LocalPosition());
    info.Put(Keys::TABDIRECTION, uiTable->direction);
    return info;
}

void GUITable::OnClear() {
    GUIControl::OnClear();
    ClearActivedChild();
}

Ref<SceneObject> GUITable::AddChild(const Ref<SceneObject>& obj, const std::string& name) {
    return uiTable->AddChildFromTemplatePool(obj, name);
}

Items GUITable::GUIAddChild(Ref<SceneObject> obj, const List<std::string>& names, ItemsCallback callback) {
    // Set before the task starts, since the task takes its callback from this field and not from
    // an argument.
    onLoadPrefab = std::move(callback);
    const Items children = AddChildren(obj, names);
    Host(AsyncInitPrefab(children));
    return children;
}

Task GUITable::AsyncInitPrefab(Items gos) {
    for (const Items children = gos.Clone(); const auto& child : children) {
        if (child) co_await LoadGUIPrefabAssets(child);
    }
    // Read only now, so whatever callback the field holds at the end is called. The local copy
    // keeps the function alive if it replaces `onLoadPrefab` while it runs.
    if (const ItemsCallback callback = onLoadPrefab) callback(gos);
}

void GUITable::ClearActivedChild() {
    AdvanceLoadId();
    uiTable->ClearActivedChild();
}

}  // namespace lantern
