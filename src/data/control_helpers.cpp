#include "data/control_helpers.h"

#include "data/session.h"
#include "ui/controls/gui_image.h"
#include "ui/controls/gui_scroll_grid.h"
#include "ui/script/lua_plus_behaviour.h"

namespace lantern::Database {
namespace {

void setItem(const Items& items, int place, int wentToEnd) {
    const auto script = items[0]->Parent()->GetInParents<LuaPlusBehaviour>();
    if (!script) throw Error("no script lies above {}", items[0]->Path());
    const int neighbour = wentToEnd ? place - 1 : place + 1;
    script->GetFunction(Session()->luaFunctionName).Call(items[place], place, wentToEnd, items[neighbour]->name);
}

}  // namespace

void SetImg(const std::string& imgName, SceneObject& obj) {
    if (const auto image = obj.Get<GUIImage>()) image->ChangeTextureValueMake(imgName);
}

void CallScrollGridFunction(SceneObject& obj, int loopCount) {
    const auto grid = obj.Get<Grid>();
    const auto list = obj.Get<GUIScrollGrid>();
    if (!grid || !list) return;
    list->size = {grid->cellWidth, grid->cellHeight, list->size.z};
    list->defaultMaxLine = obj.ChildCount();
    list->SetGrid(loopCount, setItem);
}

}  // namespace lantern::Database
