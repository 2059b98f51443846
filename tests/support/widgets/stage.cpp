/*
 * Sets up a small scene for widget tests. The constructor loads the atlas and creates the camera
 * and the panel; `AddBox` and `AddLabel` then hang widgets under that panel, or under a parent
 * that the caller names.
 */
#include "support/widgets/stage.h"

#include "platform/engine/render/screen.h"
#include "platform/widgets/virtual_screen.h"

namespace lantern {

ArchiveEntries SampleAtlasEntries() {
    Image picture(32, 32, Color::white);
    // Red from 16 to 32 with blue from 20 to 28 on top leaves 4 pixels of red on each side, the
    // border that "frame" declares.
    picture.Paste(16, 0, Image(16, 16, {1, 0, 0, 1}));
    picture.Paste(20, 4, Image(8, 8, {0, 0, 1, 1}));
    return {{"atlas.png", picture.ToPng()}, {"atlas.json", R"({"texture": "atlas.png", "sprites": [
        {"name": "white", "rect": [0, 0, 16, 16]},
        {"name": "frame", "rect": [16, 0, 16, 16], "border": [4, 4, 4, 4]},
        {"name": "run_4", "rect": [0, 16, 16, 16]}, {"name": "run_0", "rect": [0, 16, 16, 16]},
        {"name": "run_1", "rect": [0, 16, 16, 16]}, {"name": "run_2", "rect": [0, 16, 16, 16]},
        {"name": "run_3", "rect": [0, 16, 16, 16]}]})"}};
}

Stage::Stage(int width, int height, float pixelsPerUnit)
    : atlas(MakeArchive(SampleAtlasEntries())->Load<Atlas>("atlas.json")) {
    Screen::SetSize(width, height);
    camera = SceneObject::Create("camera")->Add<Camera>();
    camera->Object().SetPosition({0, 0, -100});
    camera->clearMode = ClearMode::Color;
    const auto screen = camera->Object().Add<VirtualScreen>();
    // Pixels become units: 400 pixels at 2 per unit make a side of 200.
    screen->longSide = static_cast<float>(width) / pixelsPerUnit;
    screen->wideShortSide = static_cast<float>(height) / pixelsPerUnit;
    screen->OnFrame();
    panel = SceneObject::Create("panel")->Add<Panel>();
}

Ref<SpriteWidget> Stage::AddBox(Vec2 position, glm::ivec2 size, Color color, Ref<SceneObject> parent) const {
    const auto sprite = Add<SpriteWidget>(position, parent);
    sprite->SetAtlas(atlas);
    sprite->SetSize(size.x, size.y);
    sprite->color = color;
    sprite->Object().Add<BoxCollider>();
    // Comes last, once the size is set and the collider exists.
    sprite->ResizeCollider();
    return sprite;
}

Ref<Label> Stage::AddLabel(std::string text, Vec2 position, Ref<SceneObject> parent) const {
    const auto label = Add<Label>(position, parent);
    label->text = std::move(text);
    return label;
}

}  // namespace lantern
