#pragma once

#include <optional>

#include "platform/engine/scene/component.h"
#include "platform/widgets/quad.h"

namespace lantern {

class Panel;

enum class KeepAspect { Free, BasedOnWidth, BasedOnHeight };
BOOST_DESCRIBE_ENUM(KeepAspect, Free, BasedOnWidth, BasedOnHeight)

/// A rectangle of the interface. The nearest panel above it draws it; by itself it shows nothing, and gives a size
/// and a depth to a collider. Set its fields freely: changes are noticed when the frame is laid out.
class Widget : public Component {
public:
    /// Higher is in front, within its panel.
    int depth = 0;
    /// Its alpha also fades the widgets below its object.
    Color color = Color::white;
    /// The point that lies at the object's position. Storing it shifts the rectangle: see `SetPivotInPlace`.
    Pivot pivot = Pivot::Center;
    KeepAspect keepAspect = KeepAspect::Free;
    /// Width by height, where the aspect is kept.
    float aspectRatio = 1;
    /// Set while its picture loads: see `Panel::IsVisible`.
    bool asyncHide = false;
    bool hideOffScreen = false;
    /// The box collider on its object follows its rectangle.
    bool resizesCollider = false;

    void OnEnable() override;
    void OnDisable() override;

    int Width() const { return PixelSize().x; }
    int Height() const { return PixelSize().y; }
    Vec2 Size() const { return PixelSize(); }
    /// Never below 0.
    void SetWidth(int value);
    void SetHeight(int value);
    void SetSize(int newWidth, int newHeight);
    /// Takes the size of its picture or text.
    virtual void MakePixelPerfect() {}

    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// Moves the object so that the rectangle keeps its place on screen.
    void SetPivotInPlace(Pivot value);

    /// In the space of its object.
    Area LocalArea() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    void ResizeCollider();

    /// The nearest running panel on its object or above; false when there is none.
    Ref<Panel> FindPanel() const;

    static constexpr Property width{&Widget::Width, &Widget::SetWidth};
    static constexpr Property height{&Widget::Height, &Widget::SetHeight};
    static constexpr Property alpha{&Widget::Alpha, &Widget::SetAlpha};

protected:
    /// The size that was set, with the aspect kept.
    glm::ivec2 GivenSize() const;
    virtual glm::ivec2 PixelSize() const { return GivenSize(); }
    /// Whether settings of the subclass have changed since it was last asked.
    virtual bool TakeChange() { return false; }
    /// `color` without its alpha, which is applied later.
    Vec4 Tint() const { return {color.r, color.g, color.b, 1}; }
    /// What its panel shows, in the space of its object; none when that is not known.
    std::optional<Area> ShownArea() const;
    /// `density` is the number of screen pixels to a unit.
    virtual Drawing Draw(float /*density*/) { return {}; }

    /// For `TakeChange`: brings the remembered settings up to date, and answers whether they were not.
    template <class Settings>
    static bool Remember(Settings& remembered, const std::type_identity_t<Settings>& current) {
        if (remembered == current) return false;
        remembered = current;
        return true;
    }

private:
    friend class Panel;
    friend class WidgetSystem;

    struct Shape {
        Area area;
        Vec4 tint;
        float density;
        bool operator==(const Shape&) const = default;
    };

    /// How its drawing goes into its panel.
    struct Placement {
        Mat4 toPanel{1};
        float opacity = 0;
        int depth = 0;
        bool operator==(const Placement&) const = default;
    };

    /// Finds its panel, its place in it and the widget above it.
    void Locate();
    /// Answers whether the panel must draw it anew.
    bool Update(const Panel& panel);
    float InheritedAlpha() const;
    /// Its drawing as it lies in its panel.
    std::vector<Quad> PlacedQuads() const;

    glm::ivec2 size_{100, 100};
    Ref<Panel> panel_;
    Ref<Widget> above_;
    Mat4 toPanel_{1};
    std::optional<uint32_t> locatedPose_;
    std::optional<Shape> shape_;
    std::optional<Area> colliderArea_;
    Placement placement_;
    Drawing drawing_;
};
BOOST_DESCRIBE_STRUCT(Widget, (Component),
                      (depth, color, pivot, keepAspect, aspectRatio, asyncHide, hideOffScreen, resizesCollider, width,
                       height, alpha, SetSize, MakePixelPerfect, SetPivotInPlace, ResizeCollider))

}  // namespace lantern
