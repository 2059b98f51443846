/*
 * Gives rendering tests a small fixed screen, a camera and helpers that put coloured shapes before
 * it. A test adds shapes, draws a frame and passes the picture to Seen to read the colour at a
 * world point. The camera is made by a member initialiser, so the constructor of a derived fixture
 * can already move it.
 */
#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/shapes.h"
#include "support/base/errors.h"
#include "support/engine/archives.h"
#include "support/engine/frames.h"
#include "support/engine/pixels.h"

namespace lantern {

/// A black screen of 80 by 80 pixels that shows x and y from -4 to 4, seen from z = -10.
struct Stage : testing::Test {
    static constexpr int side = 80;
    static constexpr Color red{1, 0, 0};
    static constexpr Color green{0, 1, 0};
    static constexpr Color blue{0, 0, 1};

    Ref<Camera> camera = AddCamera();

    Stage() { Screen::SetSize(side, side); }

    static Ref<Camera> AddCamera() {
        const auto added = SceneObject::Create("camera")->Add<Camera>();
        added->Object().SetPosition({0, 0, -10});
        added->orthographic = true;
        // This is half the height of the view: 8 units on 80 pixels make 10 pixels per unit.
        added->orthographicSize = 4;
        return added;
    }

    static std::shared_ptr<Material> Paint(Color color, std::string_view shader = ShaderName::unlit) {
        auto material = Material::Create(shader);
        material->SetColor(mainColor, color);
        return material;
    }

    static Ref<MeshRenderer> Add(std::string_view shape, std::shared_ptr<Material> material, Vec3 position = {},
                                 float size = 2) {
        const auto renderer = SceneObject::Create(std::string(shape))->Add<MeshRenderer>();
        // Each renderer gets a mesh of its own, so a test may overwrite it without changing what
        // others draw.
        renderer->mesh = std::make_shared<Mesh>(Required(ShapeNamed(shape), shape));
        renderer->SetSharedMaterial(std::move(material));
        renderer->Object().SetPosition(position);
        renderer->Object().SetLocalScale(Vec3(size));
        return renderer;
    }

    /// The pixel at a world point.
    Color Seen(const Image& picture, Vec3 point = {}) const {
        const Vec3 pixel = camera->WorldToScreen(point);
        // Screen y counts from the bottom but image rows count from the top. The world origin is
        // at screen (40, 40), which is row 80 - 1 - 40 = 39.
        return picture.At(static_cast<int>(pixel.x), picture.Height() - 1 - static_cast<int>(pixel.y));
    }
};

}  // namespace lantern
