#include "platform/widgets/panel.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/widget_system.h"

namespace lantern {

REGISTER_COMPONENT(Panel);

namespace {

/// A corner that lies on the edge is inside, however it was rounded.
constexpr Vec2 edgeTolerance{0.01F};

}  // namespace

void Panel::OnEnable() {
    Drawable::OnEnable();
    WidgetSystem::Instance().Join(*this);
}

void Panel::OnDisable() {
    if (auto* system = WidgetSystem::Existing()) system->NoteNewStructure();
}

Area Panel::ClipArea() const {
    const Vec4 region = FinalClipRegion();
    return Area{region, region}.Grown(glm::abs(Vec2(region.z, region.w)) / 2.0F);
}

Area Panel::VisibleArea() const {
    const Ref<Camera> camera = clipping == Clipping::None ? Camera::ForLayer(Object().Layer()) : nullptr;
    if (!camera) return ClipArea();
    const float distance = camera->WorldToViewport(Object().Position()).z;
    std::array<Vec3, 4> corners = unitArea.Corners();
    for (Vec3& corner : corners) corner = Object().PointToLocal(camera->ViewportToWorld({Vec2(corner), distance}));
    return Area::Around(corners);
}

Ref<Panel> Panel::ParentPanel() const {
    return NearestEnabled<Panel>(Object().Parent());
}

bool Panel::IsVisible(Ref<Widget> widget) const {
    if (asyncHide || widget->asyncHide) return false;
    for (const Panel* panel = this; panel; panel = panel->ParentPanel().Get()) {
        if (!panel->Clips() && !widget->hideOffScreen) continue;
        const Area visible = panel->VisibleArea().Grown(edgeTolerance);
        std::array<Vec3, 4> corners = widget->WorldCorners();
        for (Vec3& corner : corners) corner = panel->Object().PointToLocal(corner);
        if (!visible.Overlaps(Area::Around(corners))) return false;
    }
    return true;
}

bool Panel::Shows(Vec3 worldPoint) const {
    if (Clips() && !ClipArea().Contains(Object().PointToLocal(worldPoint))) return false;
    const Ref<Panel> parent = ParentPanel();
    return !parent || parent->Shows(worldPoint);
}

// Clipping cuts away what lies outside, so scrolling need not change which widgets are drawn.
bool Panel::Hides(Widget& widget) const {
    if (widget.hideOffScreen) return !IsVisible(widget);
    return Clips() && (asyncHide || widget.asyncHide);
}

int ShownLayer(SceneObject& object) {
    const Ref<Panel> panel = NearestEnabled<Panel>(object);
    return (panel ? panel->Object() : object).Layer();
}

}  // namespace lantern
