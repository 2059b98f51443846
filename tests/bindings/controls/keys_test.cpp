/*
 * Loads each kind of control from a layout node with altered values, saves it again and compares
 * the two sets key by key. The values start from what the layout reader gives for a bare control
 * of that kind; Vary changes them so that a key which is dropped, or mixed up with a neighbour, no
 * longer matches by luck.
 */
#include "base/text.h"
#include "bindings/controls/control_test.h"
#include "pack/layout_source.h"

namespace lantern {
namespace {

using LayoutKeys = ControlTest;

/// A value other than the key's usual one, and other than its neighbours'.
void Vary(int key, KeyValue& value) {
    // Derived from the key, so that neighbours differ: key 7 gives the float 9 and the pair (9,
    // 10), key 8 gives 10 and (10, 11).
    const auto number = static_cast<float>(key + 2);
    const std::string name = KeyName(key);
    if (auto* whole = std::get_if<int>(&value)) {
        // Depths take the key itself and types take 2. Other whole numbers alternate between 1 and
        // 2, so key 7 gives 2 and key 8 gives 1. RADIOCOUNT and pivots keep their usual value.
        if (Contains(name, "DEPTH"))
            *whole = key;
        else if (name != "RADIOCOUNT" && !Contains(name, "PIVOT"))
            *whole = Contains(name, "TYPE") ? 2 : 1 + key % 2;
    }
    if (auto* flag = std::get_if<bool>(&value)) *flag = true;
    if (auto* real = std::get_if<float>(&value)) *real = number;
    if (auto* pair = std::get_if<Vec2>(&value); pair && name != "MOVE4") *pair = {number, number + 1};
    if (auto* triple = std::get_if<Vec3>(&value)) *triple = {number, number + 1, number + 2};
    // Only red carries the key, scaled down to a colour's range: key 62 gives 64 / 128 = 0.5.
    if (auto* color = std::get_if<Color>(&value)) *color = {number / 128, 0, 1, 1};
    if (name.starts_with("UISPRITENAME")) value = name;
}

// A key that is read into one part and written from another, or forgotten on either way, shows here.
TEST_F(LayoutKeys, EveryControlSavesWhatItLoaded) {
    // Serves both as the list of kinds to test and as the keys each may lose. A kind that is
    // absent here is not tested, and an empty list means that every key must come back.
    const std::map<std::string, std::vector<std::string>> notKept{{"GUI_STATIC", {}},
                                                                  {"GUI_URLLABEL", {}},
                                                                  {"GUI_TITTLE", {}},
                                                                  {"GUI_INPUT", {}},
                                                                  {"GUI_SPRITE", {}},
                                                                  {"GUI_BUTTON", {"SOUND"}},
                                                                  {"GUI_ICONBTN", {"SOUND"}},
                                                                  {"GUI_PRESS", {"SOUND"}},
                                                                  {"GUI_CHECKBOX", {}},
                                                                  {"GUI_RADIO", {}},
                                                                  {"GUI_RADIOGROUP", {}},
                                                                  {"GUI_TAB", {"SOUND", "TEXT"}},
                                                                  {"GUI_TABGROUP", {}},
                                                                  {"GUI_SPIN", {}},
                                                                  {"GUI_ASYNCGRID", {}},
                                                                  {"GUI_TABLE", {}},
                                                                  {"GUI_SCROLLGRID", {}},
                                                                  {"GUI_SCROLLVIEW", {"MOVE2"}},
                                                                  {"GUI_DRAGSCROLLVIEW", {"BIND2"}},
                                                                  {"GUI_DRAGDROPITEM", {}},
                                                                  {"GUI_MODEL", {"VECTOR3_2"}}};
    Show(R"({"name": "loadsTheAtlas", "kind": "GUI_SPRITE"})");
    SceneObject& root = *windows.Find("W");
    for (const auto& [kind, exceptions] : notKept) {
        const std::string source = R"({"children": [{"name": "it", "kind": ")" + kind + R"("}]})";
        const CtrlInfo usual = pack::ReadLayoutSource("W", Json::Parse(source, kind)).root.childs.front();
        CtrlInfo node{.name = "it", .type = usual.type};
        // Works on copies, so the usual values stay as read while the node collects the altered
        // ones.
        for (auto [key, value] : usual.values) {
            Vary(key, value);
            node.PutValue(key, value);
        }
        const auto control = gui.GetFromPool(node.type)->Require<GUIControl>();
        control->Object().SetParent(root);
        control->OnLoad(node, root);
        const CtrlInfo saved = control->OnSave(root, {});
        for (const auto& [key, value] : node.values) {
            if (std::ranges::count(exceptions, KeyName(key))) continue;
            // Contains comes first so that the value is only asked for when the key was saved. A
            // mismatch does not stop the loop, so one run reports every lost key with its kind.
            EXPECT_TRUE(saved.values.Contains(key) && saved.ValueOf(key) == value) << kind << " " << KeyName(key);
        }
    }
}

}  // namespace

}  // namespace lantern
