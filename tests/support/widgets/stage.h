#pragma once

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "support/engine/archives.h"
#include "support/engine/hands.h"

namespace lantern {

/// An interface camera over black, with a panel at the origin. A unit is `pixelsPerUnit` screen pixels.
struct Stage {
    explicit Stage(int width = 400, int height = 300, float pixelsPerUnit = 1);

    /// A new object with a `T`, under the panel by default.
    template <class T>
    Ref<T> Add(Vec2 position = {}, Ref<SceneObject> parent = {}) const {
        const auto object = SceneObject::Create("part", parent ? parent.Get() : &panel->Object());
        object->SetLocalPosition({position, 0});
        return object->template Add<T>();
    }
    /// A plain sprite with a collider of its size.
    Ref<SpriteWidget> AddBox(Vec2 position, glm::ivec2 size, Color color = Color::white,
                             Ref<SceneObject> parent = {}) const;
    Ref<Label> AddLabel(std::string text, Vec2 position = {}, Ref<SceneObject> parent = {}) const;
    /// Where a world point is on the screen.
    Vec2 OnScreen(Vec2 point) const { return glm::round(camera->WorldToScreen({point, 0})); }

    Ref<Camera> camera;
    Ref<Panel> panel;
    std::shared_ptr<Atlas> atlas;
};

/// "atlas.json" and its picture. The sprites are 16 pixels square: "white"; "frame", blue with a red border of 4; and
/// "run_0" to "run_4".
ArchiveEntries SampleAtlasEntries();

}  // namespace lantern
