/*
 * Packs a small sample game and checks how the packer treats faults in its content. The fixture's
 * constructor writes a source tree that packs without a word in the log, and each case swaps one
 * file of it for a faulty one, runs the packer and puts the old file back. Faults of one group
 * must end the run with an error and leave no package; those of the other must give one warning
 * line and still produce the package. Source and output folders live as long as one test, so the
 * cases of a table share them.
 */
#include "pack/packer.h"

#include "base/text.h"
#include "platform/device/files.h"
#include "platform/engine/render/image.h"
#include "platform/lua/state.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/engine/models.h"

namespace lantern::pack {
namespace {

/// A source to add to the package, and what the packer says of it.
struct Case {
    // Relative to the source folder. It may name a file the fixture has written, which is then
    // replaced, or a new one, which is then added.
    const char* path;
    std::string bytes;
    // A part of the expected message, not all of it, so a case quotes only as much as tells its
    // fault from others.
    const char* named;
};

/// A package that packs clean, to which each case adds one fault.
struct ContentChecks : testing::Test {
    // The files lean on one another: windows and templates name atlases, atlases name pictures,
    // scenes name other documents. Renaming a file or a sprite here can make the tree noisy or
    // change what several cases below expect.
    ContentChecks() {
        source.Write("resources.pak/Icon/Icon.png", Image(2, 2).ToPng());
        source.Write("resources.pak/lamp.json", R"({"name": "lamp"})");
        // Gives the package its lua folder. The cases look for that folder in the output to tell
        // whether anything was written.
        source.Write("lua/main.lua", "local x = 1\nreturn x\n");
        // A module may be shipped as bytecode.
        source.Write("lua64/compiled.lua.bytes",
                     lua::State::Instance().Eval<std::string>("string.dump(function() end)"));
        source.Write("Scene/town.pak/house.json", R"({"name": "house"})");
        // Covers both places a reference is looked up: house.json lies in the same archive, while
        // lamp.json is found only in resources.pak.
        source.Write("Scene/town.pak/town.json", R"({"children": [{"from": "house.json"}, {"from": "lamp.json"}]})");
        source.Write("GUI/DataTable/ConfigLoadingTips.tsv", "id\tcontent\n1\tone\n2\ttwo\n");
        // The client decodes the pictures that atlases and windows name by their content, whatever their names, and
        // takes what an archive lacks from the built-in resources.
        source.Write("GUI/atlas/icons.pak/Icons.PNG", Image(2, 2).ToPng());
        // Cases below count on exactly these sprites: star and +10 are there, while moon, dot and
        // -10 are not.
        source.Write("GUI/atlas/icons.pak/Icons.json", Atlas("Icons.PNG", "star", "+10"));
        source.Write("resources.pak/marks.jpeg", Image(2, 2).ToPng());
        source.Write("GUI/atlas/marks.pak/Marks.json", Atlas("marks.jpeg", "dot"));
        source.Write("Prefabs/bars.pak/sprite.json", Sprite(R"("loadAtlasName": "Icons")"));
        // Names a sprite but no atlas. The atlas Icons comes from sprite.json, so the sprite can
        // be checked only after the two documents are merged.
        source.Write("Prefabs/bars.pak/star.json", R"({"from": "sprite.json", "components": [{"class": "SpriteWidget",
            "loadSpriteName": "star"}]})");
        // An atlas inside the template's own archive. The field "atlas" names such an entry with
        // its extension, while "loadAtlasName" takes a bare name such as Icons.
        source.Write("Prefabs/bars.pak/Marks.json", Atlas("digits.png", "dot"));
        source.Write("Prefabs/bars.pak/digits.png", Image(2, 2).ToPng());
        source.Write("Prefabs/bars.pak/Digits.json", Font("digits.png"));
        // The label is what leads the packer to Digits.json, and so a fault in the font is
        // reported under count.json.
        source.Write("Prefabs/bars.pak/count.json", R"({"components": [{"class": "Label", "font": "Digits.json"}]})");
        source.Write("GUI/data/Bag.json", Bag("Icons", "star"));
        source.Write("GUI/backdrop/sky.pak/Sky.jpeg", Image(2, 2).ToPng());
        // The window's backdrop/sky leads to the archive GUI/backdrop/sky.pak and there to
        // Sky.jpeg, although the two names differ in case.
        source.Write("GUI/data/Sky.json", Window(R"("kind": "GUI_IMAGE", "IMAGE": "backdrop/sky")"));
        // The model's entries are named relative to their archive, so each is placed below
        // Role/flag.pak under its own name.
        for (const auto& [entry, bytes] : FlagModel()) source.Write("Role/flag.pak/" + entry, bytes);
    }
    // Warnings name a control by its path from the window, so a fault in this one reads
    // "Bag/star", whatever sprite it asks for.
    static std::string Bag(std::string_view atlas, std::string_view sprite) {
        return fmt::format(
            R"({{"children": [{{"name": "star", "kind": "GUI_SPRITE", "atlas": "{}", "UISPRITENAME": "{}"}}]}})", atlas,
            sprite);
    }
    // Needs at least one sprite, and all of one type, because the loop runs over a braced list
    // whose type is deduced from them. Atlas("Icons.PNG", "star", "+10") gives a list of two
    // sprites with the same rectangle; the comma goes before every sprite but the first.
    static std::string Atlas(std::string_view texture, auto... sprites) {
        std::string list;
        for (std::string_view sprite : {sprites...}) {
            list += fmt::format(R"({}{{"name": "{}", "rect": [0, 0, 2, 2]}})", list.empty() ? "" : ", ", sprite);
        }
        return fmt::format(R"({{"texture": "{}", "sprites": [{}]}})", texture, list);
    }
    /// The model's document with one value replaced.
    static std::string Flag(std::string_view place, std::string_view value) {
        // The place is a JSON pointer and the value goes in as raw JSON, so "5" becomes the number
        // 5 and a string would need its own quotes. Only the document is returned; the model's
        // other entries stay as the constructor wrote them.
        return FlagModel(fmt::format(R"([{{"op": "replace", "path": "{}", "value": {}}}])", place, value))
            .at("models/flag.gltf");
    }
    /// Writes the case's file, and then puts back what was there.
    template <class Check>
    void WithSource(const Case& change, Check check) {
        // Read before the write, as the old bytes are gone afterwards. No value means the file did
        // not exist, and then it must be removed again, or its fault would show up in the cases
        // that follow.
        const auto before = TryReadFile(source / change.path);
        source.Write(change.path, change.bytes);
        check();
        if (before) {
            source.Write(change.path, *before);
        } else {
            std::filesystem::remove(source / change.path);
        }
    }
    // The fields go in as they stand, after a comma, so a caller passes at least one "key": value
    // pair without braces around it.
    static std::string Sprite(std::string_view fields) {
        return fmt::format(R"({{"components": [{{"class": "SpriteWidget", {}}}]}})", fields);
    }
    static std::string Font(std::string_view picture) {
        return fmt::format(R"({{"texture": "{}", "size": 2, "glyphs": {{"0": {{"rect": [0, 0, 2, 2]}}}}}})", picture);
    }
    /// A window of one control.
    static std::string Window(std::string_view control) {
        // Here too the text follows a comma and must hold at least one pair. The control is always
        // called c, hence "Bag/c" in the warnings when the window is written as Bag.json.
        return fmt::format(R"({{"children": [{{"name": "c", {}}}]}})", control);
    }
    PackReport Run() { return Pack(source.Path(), out.Path()); }

    TempFolder source;
    TempFolder out;
};

TEST_F(ContentChecks, ASoundPackagePacksWithoutWarnings) {
    // The capture begins after the constructor has written the tree, so what it holds comes from
    // the run alone.
    const LogCapture log;
    Run();
    EXPECT_EQ(log.all, "");
}

TEST_F(ContentChecks, WhatCannotLoadIsRefusedNamingTheFileAndLine) {
    const Case cases[] = {
        {"lua/broken.lua", "local x = 1\nif x then\n", "lua/broken.lua:3:"},
        {"Scene/town.pak/town.json", R"({"children": [{"from": "house.json"}, {"from": "houses.json"}]})",
         "Scene/town.pak: town.json: /children/1/from: neither the archive nor the built-in resources hold "
         "houses.json"},
        {"Scene/town.pak/town.json", R"({"from": "absent.json#part"})", "town.json: /from"},
        {"GUI/pictures.pak/cut.png", Image(2, 2).ToPng().substr(0, 40),
         "GUI/pictures.pak/cut.png: the image is damaged"},
        {"GUI/pictures.pak/photo.jpg", "\xFF\xD8 not a picture", "GUI/pictures.pak/photo.jpg"},
        {"Role/hero.pak/hero.glb", "glTF and nothing more", "Role/hero.pak: hero.glb"},
        {"Sound/hits.pak/hit.wav", "RIFF\x10\0\0\0WAVEfmt ", "Sound/hits.pak: hit.wav: the sound cannot be decoded"},
        {"Font/fonts.pak/title.ttf", std::string(64, 'x'), "Font/fonts.pak: title.ttf"},
        // A model is read as it is drawn.
        {"Role/flag.pak/models/flag.gltf", Flag("/accessors/0/count", "5"),
         "Role/flag.pak: models/flag.gltf: accessor 0 overruns its view"},
        {"Role/flag.pak/models/flag.gltf", Flag("/accessors/0/count", "3"),
         "Role/flag.pak: models/flag.gltf: index 3 is outside a list of 3"},
        // Modules are read from "NAME.lua", "NAME.lua.txt" and "NAME.lua.bytes".
        {"lua64/broken.lua.txt", "if x then\n", "lua64/broken.lua.txt:2:"},
        {"lua64/broken.lua.bytes", "if x then\n", "lua64/broken.lua.bytes:2:"},
        {"GUI/atlas/icons.pak/Icons.PNG", "not a picture",
         "GUI/atlas/icons.pak: Icons.json: /texture: GUI/atlas/icons.pak: Icons.PNG: not a PNG or JPEG"},
        {"GUI/atlas/marks.pak/Marks.json", Atlas("marks.jpg", "dot"),
         "GUI/atlas/marks.pak: Marks.json: /texture: GUI/atlas/marks.pak: marks.jpg: there is no such entry"},
        {"GUI/backdrop/sky.pak/Sky.jpeg", "not a picture",
         "GUI/data/Sky.json: GUI/backdrop/sky.pak: Sky.jpeg: not a PNG or JPEG"},
        {"Scene/town.pak/town.json", R"({"children": [{"from": "town.json"}]})",
         "Scene/town.pak: town.json: /children/0/from: town.json is made from itself"},
        {"Scene/town.pak/house.json", R"({"from": "town.json"})",
         "Scene/town.pak: town.json: /children/0/from: house.json is made from itself"},
        // A template that holds its atlas holds an entry.
        {"Prefabs/bars.pak/moon.json", Sprite(R"("atlas": "Moons.json")"),
         "moon.json: /components/0/atlas: neither the archive nor the built-in resources hold Moons.json"},
        // A bitmap font is read with its picture when a label names it.
        {"Prefabs/bars.pak/Digits.json", Font("digit.png"),
         "count.json: /components/0/font: Prefabs/bars.pak: Digits.json: /texture: Prefabs/bars.pak: digit.png: there "
         "is "
         "no such entry"},
    };
    for (const Case& change : cases) {
        WithSource(change, [&] {
            EXPECT_ERROR(Run(), change.named);
            // The sound lua/main.lua must not arrive either: one refused file holds back the whole
            // package. This works only while no run in this test succeeds, since the output folder
            // is shared by the cases.
            EXPECT_FALSE(std::filesystem::exists(out / "lua")) << change.path;
        });
    }
}

TEST_F(ContentChecks, APictureThatTheClientWouldLeaveBlankIsWarnedOfOnceNamingTheFile) {
    // In the GUI_PLAN case star is found in Icons, but the second sprite key goes with
    // UIATLASNAME1, and Marks holds only dot. The GUI_SPIN case names +10, which Icons has, and is
    // still warned of, because the control needs the matching -10 as well. In the template with a
    // child, glow takes its atlas through star.json from sprite.json, and its own moon replaces
    // the inherited star.
    const Case cases[] = {
        {"GUI/data/Bag.json", Window(R"("kind": "GUI_IMAGE", "IMAGE": "backdrop/moon")"),
         "GUI/data/Bag.json: there is no picture backdrop/moon"},
        {"GUI/data/Bag.json", Bag("Icon", "star"), "GUI/data/Bag.json: Bag/star: there is no atlas Icon"},
        {"GUI/data/Bag.json", Bag("Icons", "moon"), "GUI/data/Bag.json: Bag/star: the atlas Icons has no sprite moon"},
        // Each sprite key of a control is drawn from its own atlas key.
        {"GUI/data/Bag.json", Window(R"("kind": "GUI_PLAN", "atlas": "Icons", "UISPRITENAME": "star",
            "UIATLASNAME1": "Marks", "UISPRITENAME1": "star")"),
         "GUI/data/Bag.json: Bag/c: the atlas Marks has no sprite star"},
        {"GUI/data/Bag.json", Window(R"("kind": "GUI_TAB", "atlas": "Icons", "UISPRITENAME": "star",
            "UISPRITENAME1": "+10", "UIATLASNAME2": "Marks", "UISPRITENAME4": "dot", "UISPRITENAME2": "dot",
            "UISPRITENAME3": "")"),
         "GUI/data/Bag.json: Bag/c: the atlas Icons has no sprite dot"},
        {"GUI/data/Bag.json", Window(R"("kind": "GUI_RADIO", "atlas": "Icons", "UISPRITENAME1": "dot")"),
         "GUI/data/Bag.json: Bag/c: the atlas Icons has no sprite dot"},
        {"GUI/data/Bag.json", Window(R"("kind": "GUI_SPIN", "atlas": "Icons", "UISPRITENAME2": "+10")"),
         "GUI/data/Bag.json: Bag/c: the atlas Icons has no sprite -10"},
        // Templates name their sprites for whoever copies them to bind, or hold their atlas.
        {"Prefabs/bars.pak/moon.json", Sprite(R"("loadAtlasName": "Moons", "loadSpriteName": "moon")"),
         "Prefabs/bars.pak: moon.json: /components/0/loadAtlasName: there is no atlas Moons"},
        {"Prefabs/bars.pak/moon.json", R"({"from": "sprite.json", "children": [{"name": "glow", "from": "star.json",
            "components": [{"class": "SpriteWidget", "loadSpriteName": "moon"}]}]})",
         "Prefabs/bars.pak: moon.json: /children/0/components/0/loadSpriteName: the atlas Icons has no sprite moon"},
        {"Prefabs/bars.pak/moon.json", Sprite(R"("loadAtlasName": "Marks", "spriteName": "moon")"),
         "moon.json: /components/0/spriteName: the atlas Marks has no sprite moon"},
        {"Prefabs/bars.pak/moon.json", Sprite(R"("atlas": "Marks.json", "spriteName": "moon")"),
         "moon.json: /components/0/spriteName: the atlas Marks.json has no sprite moon"},
    };
    for (const Case& change : cases) {
        WithSource(change, [&] {
            // A new capture for each case, so that warnings of earlier cases are not counted.
            const LogCapture log;
            Run();
            const auto lines = Split(log.all, '\n');
            // Counts the matching lines instead of searching the whole log, so a fault that is
            // reported twice fails the test just like one that is not reported.
            EXPECT_EQ(std::ranges::count_if(lines, [&](const auto& line) { return Contains(line, change.named); }), 1)
                << log.all;
            // A warning must not stop the package, in contrast to the faults of the test before.
            EXPECT_TRUE(std::filesystem::exists(out / "lua")) << change.path;
        });
    }
}

TEST_F(ContentChecks, ARepeatedTableKeyIsWarnedOfWithBothLines) {
    source.Write("GUI/DataTable/ConfigLoadingTips.tsv", "id\tcontent\n1\tone\n# a note\n1\tagain\n");
    const LogCapture log;
    Run();
    EXPECT_THAT(log.all,
                testing::HasSubstr("GUI/DataTable/ConfigLoadingTips.tsv:4: the key 1 was given on line 2 too"));
}

}  // namespace
}  // namespace lantern::pack
