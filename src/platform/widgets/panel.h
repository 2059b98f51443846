#pragma once

#include <vector>

#include "platform/engine/render/drawable.h"
#include "platform/widgets/widget.h"

namespace lantern {

/// `Constrain` cuts nothing, but gives a scroll view its bounds.
enum class Clipping { None = 0, TextureMask = 1, Soft = 3, Constrain = 4 };
BOOST_DESCRIBE_ENUM(Clipping, None, TextureMask, Soft, Constrain)

/// Draws the widgets on its object and below, up to the next panel, on its object's layer. The order on screen is
/// `sortingOrder`, panel depth, widget depth. The clipping and alpha of the panels above it hold too.
class Panel : public Drawable {
public:
    int depth = 0;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    /// Centre x, centre y, width, height.
    Vec4 clipRegion{0, 0, 300, 200};
    /// Moves the region.
    Vec2 clipOffset{};
    /// The width of the strip in which soft clipping fades.
    Vec2 clipSoftness{4};
    std::shared_ptr<Texture> clipMask;
    /// See `IsVisible`.
    bool asyncHide = false;

    void OnEnable() override;
    void OnDisable() override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

    bool Clips() const { return clipping == Clipping::TextureMask || clipping == Clipping::Soft; }
    /// `clipRegion` with the offset.
    Vec4 FinalClipRegion() const { return clipRegion + Vec4(clipOffset, 0, 0); }
    Area ClipArea() const;
    /// The clip area; without any clipping, what the camera sees. In the space of its object.
    Area VisibleArea() const;
    /// The nearest enabled panel above its object.
    Ref<Panel> ParentPanel() const;

    /// False while it or the widget is marked `asyncHide`, and when the widget lies wholly outside the visible area
    /// of a clipping panel from this one up; for a widget that hides off screen, of any panel.
    bool IsVisible(Ref<Widget> widget) const;
    /// Whether no panel from this one up clips a world point away.
    bool Shows(Vec3 worldPoint) const;

    int DrawCallCount() const { return static_cast<int>(drawCalls_.size()); }
    /// Of all its draw calls.
    size_t VertexCount() const;
    /// How often it has built its meshes. Frames in which none of its widgets changes do not count.
    int RebuildCount() const { return rebuildCount_; }

private:
    friend class Widget;
    friend class WidgetSystem;

    struct DrawCall {
        std::shared_ptr<Mesh> mesh;
        Paint paint;
        std::shared_ptr<const Material> material;
    };

    /// Takes this frame's widgets, in the order in which they began to run.
    void Update(const std::vector<Widget*>& widgets);
    bool Hides(Widget& widget) const;
    void Rebuild(std::vector<Widget*> widgets);
    float PixelDensity() const;

    std::vector<Ref<Widget>> drawnWidgets_;
    std::vector<DrawCall> drawCalls_;
    float opacity_ = 1;
    float density_ = 1;
    int rebuildCount_ = 0;
};
BOOST_DESCRIBE_STRUCT(Panel, (Drawable),
                      (depth, alpha, clipping, clipRegion, clipOffset, clipSoftness, clipMask, asyncHide,
                       FinalClipRegion, IsVisible))

/// The layer on which an object is seen and touched: that of its panel, or without one its own.
int ShownLayer(SceneObject& object);

}  // namespace lantern
