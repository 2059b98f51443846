#pragma once

// Controls whose children scripts make from templates at run time.

#include <functional>
#include <string>

#include "platform/widgets/layout/grid.h"
#include "platform/widgets/layout/table.h"
#include "ui/gui_control.h"

namespace lantern {

using Items = List<Ref<SceneObject>>;
using ItemsCallback = std::function<void(Items gos)>;
/// `number` counts from 1.
using ItemCallback = std::function<void(int number, Ref<SceneObject> child)>;

/// The adding operations make one child for each name and answer them at once, unarranged. A task then binds their
/// sprites and calls back; it skips a child that has been destroyed meanwhile.
class ItemListControl : public GUIControl {
public:
    using GUIControl::GUIControl;

    /// Only a table calls it.
    ItemsCallback onLoadPrefab;
    /// A task that is started with an older one does nothing.
    int loadId = 0;

    /// Calls back for each child as soon as that is bound.
    Items GUIAddChildEx(Ref<SceneObject> obj, const List<std::string>& names, ItemCallback callback);
    Task AsyncInitPrefabEx(Items gos, ItemCallback callback, int id);
    /// Runs one of this control's tasks where it runs them itself.
    virtual TaskHandle Host(Task task) { return StartTask(std::move(task)); }

protected:
    Items AddChildren(const Ref<SceneObject>& obj, const List<std::string>& names);
    /// Wraps from the largest int to 0.
    int AdvanceLoadId();

private:
    virtual Ref<SceneObject> AddChild(const Ref<SceneObject>& obj, const std::string& name) = 0;
    virtual bool FillsLabels() const { return true; }
};
BOOST_DESCRIBE_STRUCT(ItemListControl, (GUIControl), (loadId, GUIAddChildEx))

/// Children of one size, which come from the item pool.
class GridControl : public ItemListControl {
public:
    using ItemListControl::ItemListControl;

    Ref<Grid> uiGrid;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;

    /// Calls back once, when all are bound. It fills no labels.
    Items GUIAddChild(Ref<SceneObject> obj, const List<std::string>& names, ItemsCallback callback);
    static Task AsyncInitPrefab(Items gos, ItemsCallback callback);
    Task AsyncInitPrefab(Ref<SceneObject> go, int id) { return AsyncInitPrefabEx({std::move(go)}, {}, id); }
    /// Gives the added children back to the pool, or else destroys them.
    void ClearActivedChild(bool intoPool);

private:
    Ref<SceneObject> AddChild(const Ref<SceneObject>& obj, const std::string& name) override;
};
BOOST_DESCRIBE_STRUCT(GridControl, (ItemListControl), (uiGrid, GUIAddChild, ClearActivedChild))

struct GUIGrid : GridControl {
    GUIGrid() : GridControl(GUIType::GUI_ASYNCGRID) {}

    /// On the main behaviour, so that it goes on while the grid is hidden.
    TaskHandle Host(Task task) override;
    /// Drops the first added child of that name.
    void RemoveChild(const std::string& name, bool intoPool);
};
BOOST_DESCRIBE_STRUCT(GUIGrid, (GridControl), (RemoveChild))

/// Children of different sizes, which are plain copies.
class GUITable : public ItemListControl {
public:
    GUITable() : ItemListControl(GUIType::GUI_TABLE) {}

    Ref<Table> uiTable;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;

    /// Keeps the callback as `onLoadPrefab`, which is called once all are bound.
    Items GUIAddChild(Ref<SceneObject> obj, const List<std::string>& names, ItemsCallback callback);
    Task AsyncInitPrefab(Items gos);
    void ClearActivedChild();
    void TabelRemoveChild(int index) { uiTable->RemoveChild(index); }

private:
    Ref<SceneObject> AddChild(const Ref<SceneObject>& obj, const std::string& name) override;
    bool FillsLabels() const override { return false; }
};
BOOST_DESCRIBE_STRUCT(GUITable, (ItemListControl), (uiTable, GUIAddChild, ClearActivedChild, TabelRemoveChild))

}  // namespace lantern
