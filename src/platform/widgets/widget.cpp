/*
 * Works out a widget's rectangle and keeps the quads that it gives to its panel. `Locate` must run
 * before `Update`, because it stores the panel transform and the widget above that `Update` reads.
 * `Update` draws anew only when the shape or the settings have changed. `PlacedQuads` applies
 * place and opacity to a copy of that drawing, so moving or fading a widget needs no new drawing.
 */
#include "platform/widgets/widget.h"

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_system.h"

namespace lantern {

REGISTER_COMPONENT(Widget);

void Widget::OnEnable() {
    WidgetSystem::Instance().Join(*this);
}

void Widget::OnDisable() {
    // There may be no system at this point, and then nobody has to be told.
    if (auto* system = WidgetSystem::Existing()) system->NoteNewStructure();
}

void Widget::SetWidth(int value) {
    size_.x = std::max(value, 0);
}

void Widget::SetHeight(int value) {
    size_.y = std::max(value, 0);
}

void Widget::SetSize(int newWidth, int newHeight) {
    SetWidth(newWidth);
    SetHeight(newHeight);
}

// With a set size of 100 by 100 and a ratio of 2, `BasedOnWidth` gives 100 by 50 and
// `BasedOnHeight` 200 by 100. A ratio of 0 or less cannot be divided by, so it leaves the set
// size.
glm::ivec2 Widget::GivenSize() const {
    const Vec2 size = size_;
    if (aspectRatio <= 0) return size_;
    if (keepAspect == KeepAspect::BasedOnWidth) return {size_.x, RoundToInt(size.x / aspectRatio)};
    if (keepAspect == KeepAspect::BasedOnHeight) return {RoundToInt(size.y * aspectRatio), size_.y};
    return size_;
}

void Widget::SetPivotInPlace(Pivot value) {
    // At a width of 100, going from a share of 0.5 to 0 shifts the object by -50. The rectangle
    // began 50 to the left of the object and now begins at it, so it stays where it was. Scale and
    // rotation carry the shift into the parent's space.
    const Vec3 shift((PivotShare(value) - PivotShare(pivot)) * Size(), 0);
    SceneObject& object = Object();
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * (object.LocalScale() * shift));
    pivot = value;
}

Area Widget::LocalArea() const {
    const Vec2 size = Size();
    return Area{Vec2(0), size}.Moved(-size * PivotShare(pivot));
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    return LocalArea().Corners(Object().LocalToWorld());
}

void Widget::ResizeCollider() {
    const auto collider = Object().Get<BoxCollider>();
    if (!collider) return;
    collider->center = Vec3(LocalArea().At(Vec2(0.5F)), 0);
    collider->size = Vec3(Size(), 0);
}

Ref<Panel> Widget::FindPanel() const {
    return NearestEnabled<Panel>(Object());
}

std::optional<Area> Widget::ShownArea() const {
    // A panel that does not clip is bounded by its layer's camera, so without one the area is
    // unknown.
    if (!panel_ || (!panel_->Clips() && !Camera::ForLayer(panel_->Object().Layer()))) return {};
    std::array<Vec3, 4> corners = panel_->VisibleArea().Corners(panel_->Object().LocalToWorld());
    for (Vec3& corner : corners) corner = Object().PointToLocal(corner);
    // The panel may be turned against this object, so the result is the box around the corners and
    // can be larger than what is shown.
    return Area::Around(corners);
}

void Widget::Locate() {
    panel_ = FindPanel();
    toPanel_ = ToAncestor(Object(), panel_ ? &panel_->Object() : nullptr);
    above_ = NearestEnabled<Widget>(Object().Parent());
    // `WidgetSystem::LayOut` compares this with the current version and locates the widget again
    // when they differ.
    locatedPose_ = Object().PoseVersion();
}

float Widget::InheritedAlpha() const {
    // Alphas multiply up the chain: 0.5 below 0.5 gives 0.25. Each is clamped first, so a value
    // above 1 cannot undo a fade from above.
    return Clamp01(color.a) * (above_ ? above_->InheritedAlpha() : 1);
}

bool Widget::Update(const Panel& panel) {
    const Area area = LocalArea();
    // While resizing is off, an empty value is remembered, so switching it on resizes the collider
    // even if the area is the same as before.
    if (Remember(colliderArea_, resizesCollider ? std::optional(area) : std::nullopt) && resizesCollider) {
        ResizeCollider();
    }
    // Asked on its own line, not behind a short-circuit, because asking also stores the settings;
    // a skipped call would report the same change again later.
    const bool changed = TakeChange();
    const bool redraw = Remember(shape_, Shape{area, Tint(), panel.density_}) || changed;
    if (redraw) drawing_ = Draw(panel.density_);

    const float opacity = panel.Hides(*this) ? 0 : InheritedAlpha() * panel.opacity_;
    const bool moved = Remember(placement_, {toPanel_, opacity, depth});
    // A redraw counts even when it leaves no quads, since the old ones must go; a move counts only
    // if there is something to move.
    return redraw || (moved && !drawing_.quads.empty());
}

std::vector<Quad> Widget::PlacedQuads() const {
    if (placement_.opacity <= 0) return {};
    std::vector<Quad> quads = drawing_.quads;
    for (Quad& quad : quads) {
        for (Corner& corner : quad) {
            corner.position = placement_.toPanel * Vec4(corner.position, 1);
            corner.color.a *= placement_.opacity;
        }
    }
    return quads;
}

}  // namespace lantern
