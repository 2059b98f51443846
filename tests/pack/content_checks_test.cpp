#include "pack/packer.h"

#include "platform/engine/render/image.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"

namespace lantern::pack {
namespace {

/// A package that packs clean, to which each case adds one fault.
struct ContentChecks : testing::Test {
    ContentChecks() {
        source.Write("resources.pak/Icon/Icon.png", Image(2, 2).ToPng());
        source.Write("resources.pak/lamp.json", R"({"name": "lamp"})");
        source.Write("lua/main.lua", "local x = 1\nreturn x\n");
        source.Write("Scene/town.pak/house.json", R"({"name": "house"})");
        source.Write("Scene/town.pak/town.json", R"({"children": [{"from": "house.json"}, {"from": "lamp.json"}]})");
        source.Write("GUI/DataTable/ConfigLoadingTips.tsv", "id\tcontent\n1\tone\n2\ttwo\n");
        source.Write("GUI/atlas/icons.pak/Icons.json", R"({"sprites": [{"name": "star", "rect": [0, 0, 2, 2]}]})");
        source.Write("GUI/data/Bag.json", Bag("Icons", "star"));
    }
    static std::string Bag(std::string_view atlas, std::string_view sprite) {
        return fmt::format(
            R"({{"children": [{{"name": "star", "kind": "GUI_SPRITE", "atlas": "{}", "UISPRITENAME": "{}"}}]}})", atlas,
            sprite);
    }
    PackReport Run() { return Pack(source.Path(), out.Path()); }

    TempFolder source;
    TempFolder out;
};

TEST_F(ContentChecks, ASoundPackagePacksWithoutWarnings) {
    const LogCapture log;
    Run();
    EXPECT_EQ(log.all, "");
}

TEST_F(ContentChecks, WhatCannotLoadIsRefusedNamingTheFileAndLine) {
    struct Case {
        const char* path;
        std::string bytes;
        const char* named;
    };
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
        {"GUI/data/Bag.json", Bag("Icon", "star"), "GUI/data/Bag.json: Bag/star: there is no atlas Icon"},
        {"GUI/data/Bag.json", Bag("Icons", "moon"), "GUI/data/Bag.json: Bag/star: the atlas Icons has no sprite moon"},
        {"Font/fonts.pak/title.ttf", std::string(64, 'x'), "Font/fonts.pak: title.ttf"},
    };
    for (const auto& [path, bytes, named] : cases) {
        source.Write(path, bytes);
        EXPECT_ERROR(Run(), named);
        EXPECT_FALSE(std::filesystem::exists(out / "lua")) << path;
        std::filesystem::remove(source / path);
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
