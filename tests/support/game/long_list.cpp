/*
 * Stores one test window, made of a JSON layout and a Lua class. The six items serve longer lists
 * because the grid moves an item from one end to the other and the script renames it from its new
 * neighbour. `OnOpen` defines `LongList.Fill`, so the window must have been opened before a test
 * calls it.
 */
#include "support/game/long_list.h"

#include "base/text.h"

namespace lantern {
namespace {

constexpr const char* layout = R"({
    "script": {"class": "LongList", "binds": {"grid": {"GAMEOBJECT": "view/grid"}, "extent": {"UISPRITE": "view/extent"}}},
    "children": [
        {"name": "touch", "kind": "GUI_DRAGSCROLLVIEW", "BIND2": "view"},
        {"name": "view", "kind": "GUI_SCROLLVIEW", "MOVEMENT": {0}, "children": [
            {"name": "extent", "kind": "GUI_SPRITE", "at": [0, 200], "UISPRITEPIVOT": 1, "SHOW": {1}},
            {"name": "grid", "kind": "GUI_SCROLLGRID", "SHOW1": false}]}]})";

// `Fill` puts the names back to 0 to 5 because the callback counts on from a neighbour's name.
// With a count of 6, the item moved behind "5" becomes "6" and is hidden, as 6 < 6 is false.
constexpr const char* script = R"lua(
    LongList = {}
    function LongList:OnOpen()
        local grid = self.grid:GetComponent("GUIScrollGrid")
        local model = SceneObject.New("model")
        model:AddComponent("Widget")
        grid:GUIAddChild(model, {"0", "1", "2", "3", "4", "5"})
        model:Destroy()

        function LongList.Fill(count)
            self.extent.height = count * 100
            for i = 0, 5 do self.grid:GetChild(i).name = tostring(i) end
            grid:SetGrid(count, function(items, moved, forward)
                local entry = forward == 1 and items[moved - 1].name + 1 or items[moved + 1].name - 1
                items[moved].name = tostring(entry)
                items[moved]:SetActive(entry < count)
            end)
        end
    end)lua";

}  // namespace

void AddLongList(const TestWindows& windows, bool vertical) {
    windows.AddWindow("LongList", FillText(layout, vertical ? 1 : 0, vertical), script);
}

}  // namespace lantern
