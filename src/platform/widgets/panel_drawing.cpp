/*
 * Builds the meshes of a panel and offers them for drawing. Update refreshes the widgets and calls
 * Rebuild only when their list or one of them has changed; Rebuild sorts them, batches their quads
 * and fills drawCalls_, from which Submit makes draw items. Submit reads the panel's transform,
 * depth and clipping anew each time, so they are not part of the stored draw calls.
 */
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "base/log.h"
#include "base/sort.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/widgets/batches.h"
#include "platform/widgets/panel.h"

namespace lantern {
namespace {

constexpr float leastDensity = 0.5F;
constexpr float mostDensity = 4;

std::shared_ptr<const Material> MaterialOf(const Paint& paint) {
    if (paint.material && !paint.texture) return paint.material;
    // A texture is set on a clone, to keep it out of the paint's own material. The paint's shader
    // counts only when it brings no material.
    const auto material = paint.material ? paint.material->Clone() : Material::Create(ShaderName::widget);
    if (paint.shader && !paint.material) material->SetShader(paint.shader);
    material->SetTexture(mainTexture, paint.texture);
    return material;
}

/// Equal depths go by the order of the tree, so that hiding and showing a widget does not bring it to the front.
void SortBackToFront(std::vector<Widget*>& widgets, SceneObject& root) {
    std::unordered_map<const SceneObject*, size_t> places;
    // The size is read before the insertion, so the objects get 0, 1, 2 and so on.
    for (const auto& object : root.Tree()) places.emplace(object.Get(), places.size());
    SortBy(widgets, [&](const Widget* widget) {
        const auto place = places.find(&widget->Object());
        return std::pair(widget->depth, place == places.end() ? 0 : place->second);
    });
}

// The inverse takes world points to a space where the clip area runs from -1 to 1 in x and y. For
// a width of 300, half is 150, so the right edge lands on 1 and a softness of 4 becomes about
// 0.027.
ClipRegion RegionOf(const Panel& panel) {
    const Area area = panel.ClipArea();
    // The lower limit keeps an empty area from making the matrix singular and the softness a
    // division by zero.
    const Vec2 half = glm::max(area.Size() / 2.0F, Vec2(0.001F));
    Mat4 toWorld = glm::translate(panel.Object().LocalToWorld(), Vec3(area.At(Vec2(0.5F)), 0));
    toWorld = glm::scale(toWorld, Vec3(half, 1));
    // Flat things are often scaled to nothing along z, which must not spoil the inverse.
    toWorld[2] = Vec4(panel.Object().Forward(), 0);
    if (panel.clipping == Clipping::TextureMask) return {glm::inverse(toWorld), Vec2(0), panel.clipMask};
    return {glm::inverse(toWorld), glm::max(panel.clipSoftness, Vec2(0)) / half};
}

}  // namespace

void Panel::Update(const std::vector<Widget*>& widgets) {
    // Density and opacity come before the loop, because each widget's Update is given this panel
    // and may read them.
    density_ = PixelDensity();
    opacity_ = 1;
    // Each alpha is clamped by itself, so a value above 1 cannot make up for a faint parent. Two
    // panels at 0.5 give 0.25.
    for (const Panel* panel = this; panel; panel = panel->ParentPanel().Get()) opacity_ *= Clamp01(panel->alpha);

    bool changed = !std::ranges::equal(drawnWidgets_, widgets, {}, &Ref<Widget>::Get);
    for (Widget* widget : widgets) {
        try {
            // Unlike `||`, this calls Update even when `changed` is already true, so no widget is
            // skipped.
            changed |= widget->Update(*this);
        } catch (const std::exception& error) {
            LogError("{} cannot be drawn: {}", widget->Object().Path(), error.what());
            // One failing widget is switched off, and the loop goes on with the others.
            widget->SetEnabled(false);
        }
    }
    if (changed) Rebuild(widgets);
}

void Panel::Rebuild(std::vector<Widget*> widgets) {
    ++rebuildCount_;
    // Stored before sorting, because Update compares this list with the unsorted one it receives.
    // In sorted order the two could differ in every frame and force a rebuild each time.
    drawnWidgets_.assign(widgets.begin(), widgets.end());
    SortBackToFront(widgets, Object());
    std::vector<Batch> batches;
    for (const Widget* widget : widgets) AddInFront(batches, widget->drawing_.paint, widget->PlacedQuads());

    // Resizing instead of clearing lets the remaining draw calls keep their mesh objects, which
    // are then filled anew.
    drawCalls_.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        DrawCall& call = drawCalls_[i];
        if (!call.mesh) call.mesh = std::make_shared<Mesh>();
        call.mesh->Set(std::move(batches[i].geometry));
        call.paint = std::move(batches[i].paint);
        call.material = MaterialOf(call.paint);
    }
}

size_t Panel::VertexCount() const {
    size_t count = 0;
    for (const DrawCall& call : drawCalls_) count += call.mesh->Data().vertices.size();
    return count;
}

float Panel::PixelDensity() const {
    const Ref<Camera> camera = Camera::ForLayer(Object().Layer());
    if (!camera || !camera->orthographic || camera->orthographicSize <= 0) return 1;
    // Pixels per world unit, as the orthographic size is half the height of the view: 1080 pixels
    // at a size of 270 give 1080 / 540 = 2.
    return std::clamp(camera->PixelSize().y / (2 * camera->orthographicSize), leastDensity, mostDensity);
}

void Panel::Submit(const Camera& /*camera*/, std::vector<DrawItem>& items) {
    DrawItem item{.localToWorld = Object().LocalToWorld(), .queue = RenderQueue::transparent, .rank = depth};
    for (const Panel* panel = this; panel; panel = panel->ParentPanel().Get()) {
        // The clip regions of this panel and of those above it are collected once and go with each
        // of its draw items.
        if (panel->Clips()) item.clips.push_back(RegionOf(*panel));
    }
    for (const DrawCall& call : drawCalls_) {
        item.mesh = call.mesh;
        // A widget's own material may have been written to since the last rebuild.
        item.material = call.paint.material ? MaterialOf(call.paint) : call.material;
        // A copy is added, so the next pass can reuse `item` with another mesh and material.
        items.push_back(item);
    }
}

}  // namespace lantern
