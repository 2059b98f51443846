/*
 * Turns window sources written as JSON into layouts and checks what is filled in, what is refused
 * and how shared parts are merged. The first test takes the long way, packing a source folder and
 * reading the compiled window back, so it also covers the stored form. The others hand parsed JSON
 * straight to ReadLayoutSource and need no files.
 */
#include "pack/layout_source.h"

#include "pack/packer.h"
#include "platform/engine/render/image.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"

namespace lantern::pack {
namespace {

using testing::ElementsAre;

// The window gets its name from the first argument. "W.json" is only what the parser and the error
// messages call the text, which is why the faults below quote it.
WindowLayout FromSource(const std::string& json) {
    return ReadLayoutSource("W", Json::Parse(json, "W.json"));
}

TEST(LayoutSource, IsPackedWithItsDefaultsFilledIn) {
    const TempFolder source;
    const TempFolder out;
    // No picture faces/1 is written anywhere. That earns only a warning, so the window is packed
    // all the same.
    source.Write("GUI/data/Gift.json", R"({
        "LEVEL": 2, "record": "RECORD_SUB", "preloads": [{"type": "SOUND", "name": "ding"}],
        "script": {"class": "Gift", "binds": {"n": 3, "share": 0.5, "title": {"UILABEL": "box/title"}}},
        "children": [{"name": "box", "at": [100, 0], "angle": [0, 0, 90], "atlas": "Gifts", "children": [
            {"name": "ok", "kind": "GUI_BUTTON", "at": [10, 0], "size": [80, 30], "CALL": "OnOk"},
            {"name": "photo", "kind": "GUI_IMAGE", "IMAGE": "faces/1", "size": [64, 32], "VECTOR3_2": [2, 2]},
            {"name": "star", "kind": "GUI_SPRITE"}]}]})");
    source.Write("GUI/atlas/gifts.pak/Gifts.json", R"({"texture": "Gifts.png", "sprites": []})");
    source.Write("GUI/atlas/gifts.pak/Gifts.png", Image(1, 1).ToPng());
    Pack(source.Path(), out.Path());
    // The source Gift.json comes out under another name, with a prefix and the extension of the
    // packed form.
    const WindowLayout layout = ReadLayout(out.Read("GUI/data/VX_Gift.bytes"));

    EXPECT_EQ(layout.root.name, "Gift");
    EXPECT_EQ(layout.root.Get(Keys::LEVEL), 2);
    // The preloads written in the source come first; the atlas and the picture that controls name
    // are added after them.
    EXPECT_THAT(layout.preloads,
                ElementsAre(GUILoadInfo{GUIResType::SOUND, "ding"}, GUILoadInfo{GUIResType::ATLAS, "Gifts"},
                            GUILoadInfo{GUIResType::IMAGE, "faces/1"}));
    const auto ofType = [](LuaValType type) { return testing::Field(&BindValue::type, type); };
    // The type follows from the JSON value: 3 is an INT and 0.5 a FLOAT, while an object with a
    // single key takes its type from that key.
    EXPECT_THAT(layout.root.script.value().luaParams,
                ElementsAre(ofType(LuaValType::INT), ofType(LuaValType::FLOAT), ofType(LuaValType::UILABEL)));

    const CtrlInfo& button = layout.root.childs.at(0).childs.at(0);
    // Positions are given relative to the parent but stored relative to the window. The box stands
    // at (100, 0) and is turned by 90 degrees about z, so the button's (10, 0) becomes (0, 10) and
    // ends at (100, 10). The turn is computed in floats, hence a distance and not equality.
    EXPECT_LT(glm::distance(button.pos, Vec3(100, 10, 0)), 0.001F);
    EXPECT_EQ(button.Get(Keys::BIND), "/");
    EXPECT_EQ(button.Get(Keys::BOXSIZE), Vec3(80, 30, 0));
    EXPECT_EQ(button.Get(Keys::UILABELDEPTH), button.Get(Keys::UISPRITEDEPTH) + 1);
    const CtrlInfo& photo = layout.root.childs.at(0).childs.at(1);
    EXPECT_EQ(photo.size, Vec2(64, 32));
    // Two numbers were given for a vector of three. The third becomes 1 here, whereas the box size
    // made from the button's "size" gets 0.
    EXPECT_EQ(photo.Get(Keys::VECTOR3_2), Vec3(2, 2, 1));
    // Defaults belong to a kind: the button was given a BIND without asking, the image is not.
    EXPECT_FALSE(photo.Has(Keys::BIND));
}

// Walks the table of defaults itself, so a kind or key added there is tested without a change
// here.
TEST(LayoutSource, WritesEveryKeyOfEveryKind) {
    for (const auto& [kind, keys] : LayoutDefaults().Members()) {
        const CtrlInfo node = FromSource(R"({"children": [{"name": "n", "kind": ")" + kind + "\"}]}").root.childs.at(0);
        for (const auto& [key, usual] : keys.Members()) {
            // "size" is exempt because it is kept in a member of the control and not among its
            // values. A key name that KeyNamed does not know turns into -1, which is expected to
            // be missing from the values and so fails the test with its name.
            EXPECT_TRUE(key == "size" || node.values.Contains(KeyNamed(key).value_or(-1))) << kind << " " << key;
        }
    }
}

TEST(LayoutSource, NamesItsFaults) {
    // The last case differs from a valid bind by its type name alone: UILABEL is accepted in the
    // first test, LABEL is not.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "a", "kind": "GUI_BUTTON", "GRIDWIDTH": 3}]})",
         "GRIDWIDTH: a GUI_BUTTON has no such key"},
        {R"({"children": [{"name": "a", "kind": "GUI_TOPTAB"}]})", "no control of the kind GUI_TOPTAB"},
        {R"({"children": [{"kind": "GUI_BUTTON"}]})", "name"},
        {R"({"LEVEL": "high"})", "W.json: /LEVEL"},
        {R"({"name": "Other"})", "named after its file"},
        {R"({"script": {"class": "W", "binds": {"a": {"LABEL": "a"}}}})", "expected one type"},
    };
    for (const auto& faulty : cases) EXPECT_ERROR(FromSource(faulty.first), faulty.second);
}

TEST(LayoutSource, StartsNodesFromSharedParts) {
    // "gold" builds on "button", so it tests a chain of two. "loop" starts from itself, and "nest"
    // holds a child that starts from "nest"; either would unfold without end if it were not
    // refused.
    const Json parts = Json::Parse(R"({
        "button": {"kind": "GUI_BUTTON", "UISPRITENAME": "red", "INDEX": 1, "children": [{"name": "glow"}]},
        "gold": {"from": "button", "UISPRITENAME": "gold"},
        "loop": {"from": "loop"},
        "nest": {"children": [{"name": "inner", "from": "nest"}]}})",
                                   "parts.json");
    const auto read = [&](const std::string& part) {
        const auto source =
            R"({"children": [{"name": "ok", "INDEX": 2, "children": [{"name": "mark"}], "from": ")" + part + R"("}]})";
        return ReadLayoutSource("W", Json::Parse(source, "W.json"), parts).root.childs.at(0);
    };
    const CtrlInfo button = read("gold");
    // The nearer value wins at each step: gold replaces the button's red, and the node's own INDEX
    // 2 replaces the part's 1.
    EXPECT_EQ(button.Get(Keys::UISPRITENAME), "gold");
    EXPECT_EQ(button.Get(Keys::INDEX), 2);
    // Children are joined and not replaced, those of the part before those of the node.
    EXPECT_THAT(button.childs,
                ElementsAre(testing::Field(&CtrlInfo::name, "glow"), testing::Field(&CtrlInfo::name, "mark")));
    for (const char* unsound : {"missing", "loop", "nest"}) {
        const auto source = fmt::format(R"({{"children": [{{"name": "a", "from": "{}"}}]}})", unsound);
        EXPECT_THROW(ReadLayoutSource("W", Json::Parse(source, "W.json"), parts), Error) << unsound;
    }
}

}  // namespace
}  // namespace lantern::pack
