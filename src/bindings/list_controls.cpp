// The controls that hold, scroll and drag items. A script that calls a task starts it, and gets it back to wait on.

#include "bindings/delegates.h"
#include "platform/lua/binding.h"
#include "ui/controls/gui_drag_drop_item.h"
#include "ui/controls/gui_scroll_grid.h"
#include "ui/controls/gui_scroll_view.h"
#include "ui/controls/item_lists.h"

namespace lantern {

// Binds the controls together with the callback names scripts use with them. Items and callbacks
// go in, and where loading takes time a hosted task comes out.
SCRIPT_BINDINGS(ListControls) {
    using SetItem = GUIScrollGrid::ScrollGridSetItem;
    using Message = GUIScrollGrid::ScrollGridMessage;

    // Registered without a script name, unlike the controls further down. `Host` ties the task to
    // the control it was called on.
    lua::Class<ItemListControl>(state)
        .Field("onLoadPrefab", &ItemListControl::onLoadPrefab)
        .Method("AsyncInitPrefabEx", [](ItemListControl& self, Items gos, ItemCallback callback, int id) {
            return self.Host(self.AsyncInitPrefabEx(gos, std::move(callback), id));
        });
    // `AsyncInitPrefab` has a form for a set of items with a callback and one for a single object
    // with an id.
    lua::Class<GridControl>(state)
        .Method("AsyncInitPrefab",
                [](GridControl& self, Items gos, ItemsCallback callback, int /*id*/) {
                    // This form is static in C++, so the control serves only to host the task. The
                    // id is accepted for the scripts that pass one, but goes unused.
                    return self.Host(GridControl::AsyncInitPrefab(gos, std::move(callback)));
                })
        .Method("AsyncInitPrefab",
                [](GridControl& self, Ref<SceneObject> go, int id) { return self.Host(self.AsyncInitPrefab(go, id)); });
    lua::Class<GUIGrid>(state, "GUIGrid");
    lua::Class<GUITable>(state, "GUITable").Method("AsyncInitPrefab", [](GUITable& self, Items gos) {
        return self.Host(self.AsyncInitPrefab(gos));
    });
    // `SetGrid` may be called with or without the message callback. The two statics return the
    // function they are given, so wrapping a callback or passing it bare comes to the same.
    lua::Class<GUIScrollGrid>(state, "GUIScrollGrid")
        .Method("SetGrid", lua::Taking<int, SetItem>(&GUIScrollGrid::SetGrid))
        .Method("SetGrid", lua::Taking<int, SetItem, Message>(&GUIScrollGrid::SetGrid))
        .Static("ScrollGridSetItem", &Wrapped)
        .Static("ScrollGridMessage", &Wrapped);
    lua::Class<GUIScrollView>(state, "GUIScrollView");
    lua::Class<GUIDragScrollView>(state, "GUIDragScrollView");
    lua::Class<GUIDragDropItem>(state, "GUIDragDropItem");
}

}  // namespace lantern
