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

/// Where the camera's view, from its near end to its far end, meets the plane of the object, in the space of the
/// object; nothing at its origin when they do not meet. Seen aslant, a plane shows more of itself far away than near.
Area SeenOnPlane(const Camera& camera, const SceneObject& object) {
    std::array<Vec3, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 viewport(i & 1, i >> 1 & 1, i < 4 ? camera.nearClip : camera.farClip);
        corners[i] = object.PointToLocal(camera.ViewportToWorld(viewport));
    }
    std::optional<Area> seen;
    // Along each edge of the view, the corners differ in one of the three bits of their numbers.
    for (size_t from = 0; from < corners.size(); ++from) {
        for (const size_t bit : {1U, 2U, 4U}) {
            const Vec3 a = corners[from];
            const Vec3 b = corners[from | bit];
            if ((from & bit) != 0 || (a.z > 0) == (b.z > 0)) continue;
            const Vec2 point = Vec2(a) + (Vec2(b) - Vec2(a)) * (a.z / (a.z - b.z));
            seen = seen ? seen->With({point, point}) : Area{point, point};
        }
    }
    return seen.value_or(Area{});
}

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
    return camera ? SeenOnPlane(*camera, Object()) : ClipArea();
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
