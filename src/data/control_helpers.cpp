/*
 * Links scene objects to the controls that scripts drive. `CallScrollGridFunction` copies the
 * grid's measurements into the recycling list and hands it `setItem`, which the list calls back to
 * have a script refill an item.
 */
#include "data/control_helpers.h"

#include "data/session.h"
#include "ui/controls/gui_image.h"
#include "ui/controls/gui_scroll_grid.h"
#include "ui/script/lua_plus_behaviour.h"

namespace lantern::Database {

// Cases 0 and 1 read a neighbour, so they need at least two items in `t`; the default case needs
// one.
void setItem(const Items& t, int indexCount, int IsShowDownUp) {
    enum Moved { toFront, toEnd };
    const auto script = t[0]->Parent()->GetInParents<LuaPlusBehaviour>();
    if (!script) throw Error("no script lies above {}", t[0]->Path());
    const auto refill = script->GetFunction(Session()->luaFunctionName);
    const int last = t.Count() - 1;
    switch (IsShowDownUp) {
        case toFront: return refill.Call(t[0], indexCount, IsShowDownUp, t[1]->name);
        case toEnd: return refill.Call(t[last], indexCount, IsShowDownUp, t[last - 1]->name);
        default: return refill.Call(t[0], indexCount, IsShowDownUp, std::string());
    }
}

void SetImg(const std::string& imgName, SceneObject& obj) {
    if (const auto image = obj.Get<GUIImage>()) image->ChangeTextureValueMake(imgName);
}

void CallScrollGridFunction(SceneObject& obj, int loopCount) {
    const auto grid = obj.Get<Grid>();
    const auto list = obj.Get<GUIScrollGrid>();
    if (!grid || !list) return;
    // The grid supplies only a width and a height, so the list keeps its own depth.
    list->size = {grid->cellWidth, grid->cellHeight, list->size.z};
    // The children are counted at this moment, so they must exist before the call.
    list->defaultMaxLine = obj.ChildCount();
    list->SetGrid(loopCount, setItem);
}

}  // namespace lantern::Database
