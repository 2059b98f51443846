/*
 * Builds the entries of a resource archive with which windows can run in tests: sample files read
 * from the source tree, together with small prefabs written here as JSON. `WindowResources`
 * gathers them all by archive path, and the message box layout stands apart for tests that add
 * that window.
 */
#include "support/game/window_resources.h"

#include "platform/device/files.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

// The arguments are numbered because `width` is used twice, for the clip region and for the
// background, which keeps the two equally wide. A "RollingInfo" has its text pivot at the left,
// any other behaviour at the center.
std::string Strip(std::string_view behaviour, int y, int width) {
    return fmt::format(R"({{"layer": 8, "localPosition": [0, {1}, 0],
        "components": [{{"class": "{0}", "spriteName": "white"}},
                       {{"class": "Panel", "depth": 2000, "clipping": "Soft", "clipRegion": [0, 0, {2}, 40]}}],
        "children": [
            {{"name": "back", "components": [{{"class": "SpriteWidget", "width": {2}, "height": 28, "color": "#303050"}}]}},
            {{"name": "text", "components": [{{"class": "Label", "depth": 1, "pivot": "{3}"}}]}}]}})",
                       behaviour, y, width, behaviour == "RollingInfo" ? "Left" : "Center");
}

// The third entry has a `Label` but no `ColorName`, unlike the two before it.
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

// Here "resources.pak" is a folder of sources, not a packed file. Only the files directly in
// `folder` are meant: the iterator does not descend, and it throws if the folder does not exist. A
// key is the folder and the file name, such as "Materials/" and the name.
ArchiveEntries SampleResources(const std::string& folder) {
    ArchiveEntries entries;
    const auto sources = std::filesystem::path(LANTERN_SAMPLE_SOURCES) / "resources.pak" / folder;
    for (const auto& file : std::filesystem::directory_iterator(sources)) {
        entries.emplace(folder + "/" + file.path().filename().string(), ReadFile(file.path()));
    }
    return entries;
}

// Neither `merge` nor `emplace` replaces a key that is already there, so the earlier source wins.
// An entry meant to override another has to be added before it.
ArchiveEntries WindowResources() {
    ArchiveEntries entries = SampleAtlasEntries();
    entries.merge(SampleResources("GUIPrefab"));
    entries.merge(SampleResources("Materials"));
    entries.emplace("FixedPrefabs/FloatingInfo.json", Strip("FloatingInfo", 0, 300));
    entries.emplace("FixedPrefabs/FixFloatingInfo.json", Strip("FloatingInfo", 200, 400));
    entries.emplace("FixedPrefabs/RollingInfo.json", Strip("RollingInfo", 300, 720));
    entries.emplace("FixedPrefabs/GUIAnchor.json", R"({"layer": 8, "components": [{"class": "Anchor"}]})");
    entries.emplace("Font/FontColor.json", labelStyles);
    return entries;
}

}  // namespace lantern
