#include "support/game/window_resources.h"

#include "support/widgets/stage.h"

namespace lantern {
namespace {

struct ControlTemplate {
    const char* name;
    const char* components;
    const char* children = "";
};

/// A kind whose class is not written yet is a plain control.
constexpr ControlTemplate controls[] = {
    {"GUIControl", R"({"class": "GUIControl"})"},
    {"GUIForm", R"({"class": "GUIForm"}, {"class": "Panel"})"},
    {"GUIAnchor", R"({"class": "GUIAnchor"}, {"class": "Anchor"})"},
    {"GUIBG", R"({"class": "GUIBG"}, {"class": "Panel"}, {"class": "BoxCollider", "size": [4000, 4000, 0]},
                 {"class": "SpriteWidget", "width": 4000, "height": 4000, "color": "#00000099",
                  "atlas": "atlas.json", "spriteName": "white"})"},
    {"GUIClearChild", R"({"class": "GUIClearChild"})"},
    {"GUIPanel", R"({"class": "GUIPanel"}, {"class": "Panel"})"},
    {"GUIPlan", R"({"class": "GUIPlan"})",
     R"({"name": "bg", "components": [{"class": "SpriteWidget", "type": "Sliced"}]},
        {"name": "plan", "components": [{"class": "SpriteWidget", "pivot": "Left"}]},
        {"name": "label", "components": [{"class": "Label"}]})"},

    {"GUIButton", R"({"class": "GUIControl", "type": "GUI_BUTTON"}, {"class": "BoxCollider", "size": [160, 56, 0]})"},
    {"GUILabel", R"({"class": "GUIControl", "type": "GUI_STATIC"}, {"class": "Label"})"},
    {"GUITittle", R"({"class": "GUIControl", "type": "GUI_TITTLE"})",
     R"({"name": "label", "components": [{"class": "Label"}]})"},
    {"GUIImage", R"({"class": "GUIControl", "type": "GUI_IMAGE"})"},
    {"GUISprite", R"({"class": "GUIControl", "type": "GUI_SPRITE"})"},
    {"GUIScrollView", R"({"class": "GUIControl", "type": "GUI_SCROLLVIEW"})"},
    {"GUIGrid", R"({"class": "GUIControl", "type": "GUI_ASYNCGRID"})"},
    {"GUICheckBox", R"({"class": "GUIControl", "type": "GUI_CHECKBOX"})"},
    {"GUIRadio", R"({"class": "GUIControl", "type": "GUI_RADIO"})"},
    {"GUIRadioGroup", R"({"class": "GUIControl", "type": "GUI_RADIOGROUP"})"},
    {"GUITab", R"({"class": "GUIControl", "type": "GUI_TAB"})"},
    {"GUITabGroup", R"({"class": "GUIControl", "type": "GUI_TABGROUP"})"},
    {"GUIInput", R"({"class": "GUIControl", "type": "GUI_INPUT"})"},
    {"GUI_IconBtn", R"({"class": "GUIControl", "type": "GUI_ICONBTN"})"},
    {"GUISpin", R"({"class": "GUIControl", "type": "GUI_SPIN"})"},
    {"GUITable", R"({"class": "GUIControl", "type": "GUI_TABLE"})"},
    {"GUIDragScrollView", R"({"class": "GUIControl", "type": "GUI_DRAGSCROLLVIEW"})"},
    {"GUIModel", R"({"class": "GUIControl", "type": "GUI_MODEL"})"},
    {"GUIDragDropItem", R"({"class": "GUIControl", "type": "GUI_DRAGDROPITEM"})"},
    {"GUISound", R"({"class": "GUIControl", "type": "GUI_SOUND"})"},
    {"GUIPress", R"({"class": "GUIControl", "type": "GUI_PRESS"})"},
    {"GUIScrollGrid", R"({"class": "GUIControl", "type": "GUI_SCROLLGRID"})"},
    {"GUIUrlLabel", R"({"class": "GUIControl", "type": "GUI_URLLABEL"})"},
};

std::string Strip(std::string_view behaviour, int y, int width) {
    return fmt::format(R"({{"layer": 8, "localPosition": [0, {1}, 0],
        "components": [{{"class": "{0}", "spriteName": "white"}},
                       {{"class": "Panel", "depth": 2000, "clipping": "Soft", "clipRegion": [0, 0, {2}, 40]}}],
        "children": [
            {{"name": "back", "components": [{{"class": "SpriteWidget", "width": {2}, "height": 28, "color": "#303050"}}]}},
            {{"name": "text", "components": [{{"class": "Label", "depth": 1, "pivot": "{3}"}}]}}]}})",
                       behaviour, y, width, behaviour == "RollingInfo" ? "Left" : "Center");
}

constexpr const char* labelStyles = R"({
    "components": [{"class": "FontColorManager", "Labs": [
        {"ColorName": "plain", "Label": "plain"}, {"ColorName": "alarm", "Label": "alarm"}, {"Label": "good"}]}],
    "children": [
        {"name": "plain", "components": [{"class": "Label", "fontSize": 22}]},
        {"name": "alarm", "components": [{"class": "Label", "fontSize": 30, "color": "#FF0000"}]},
        {"name": "good", "components": [{"class": "Label", "fontSize": 22, "color": "#00FF00"}]}]})";

}  // namespace

const char* const messageBoxLayout = R"({"LEVEL": 3, "children": [
    {"name": "gapBtn", "kind": "GUI_BUTTON", "BIND": "/", "size": [1280, 720]},
    {"name": "Tittle", "kind": "GUI_TITTLE", "at": [0, 120]},
    {"name": "showlabel", "kind": "GUI_STATIC"},
    {"name": "tipsLabel", "kind": "GUI_STATIC", "at": [0, -150]},
    {"name": "confirmbtn", "kind": "GUI_BUTTON", "BIND": "/", "UISPRITENAME": "frame"},
    {"name": "cancelbtn", "kind": "GUI_BUTTON", "BIND": "/", "UISPRITENAME": "frame"},
    {"name": "closeBtn", "kind": "GUI_BUTTON", "BIND": "/", "UISPRITENAME": "frame", "at": [300, 120]}]})";

ArchiveEntries WindowResources() {
    ArchiveEntries entries = SampleAtlasEntries();
    for (const auto& [name, components, children] : controls) {
        entries.emplace(fmt::format("GUIPrefab/{}.json", name),
                        fmt::format(R"({{"layer": 8, "components": [{}], "children": [{}]}})", components, children));
    }
    entries.emplace("FixedPrefabs/FloatingInfo.json", Strip("FloatingInfo", 0, 300));
    entries.emplace("FixedPrefabs/FixFloatingInfo.json", Strip("FloatingInfo", 200, 400));
    entries.emplace("FixedPrefabs/RollingInfo.json", Strip("RollingInfo", 300, 720));
    entries.emplace("FixedPrefabs/GUIAnchor.json", R"({"layer": 8, "components": [{"class": "Anchor"}]})");
    entries.emplace("Font/FontColor.json", labelStyles);
    return entries;
}

}  // namespace lantern
