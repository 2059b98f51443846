#pragma once

#include <deque>
#include <vector>

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/curve.h"

namespace lantern {

/// A band through some points that faces the camera. Its texture's u, its colour and its width curve all run from 0
/// at the start to 1 at the end. Widths are in world units, whatever the object's scale.
class Ribbon : public Renderer {
public:
    Curve widthCurve{{{0, 1}, {1, 1}}};
    float widthMultiplier = 1;
    Color startColor = Color::white;
    Color endColor = Color::white;

    float StartWidth() const { return widthCurve.Evaluate(0) * widthMultiplier; }
    float EndWidth() const { return widthCurve.Evaluate(1) * widthMultiplier; }
    /// These move an end of the curve; they can do nothing while the multiplier is 0.
    void SetStartWidth(float width) { SetWidthAt(0, width); }
    void SetEndWidth(float width) { SetWidthAt(1, width); }

    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

    static constexpr Property startWidth{&Ribbon::StartWidth, &Ribbon::SetStartWidth};
    static constexpr Property endWidth{&Ribbon::EndWidth, &Ribbon::SetEndWidth};

private:
    /// In world space, from the start to the end.
    virtual std::vector<Vec3> Path() const = 0;
    void SetWidthAt(float end, float width);
    Geometry Band(const std::vector<Vec3>& path, const Camera& camera) const;

    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};
BOOST_DESCRIBE_STRUCT(Ribbon, (Renderer), (widthCurve, widthMultiplier, startColor, endColor, startWidth, endWidth))

class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points{Vec3(0), axisForward};
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;

    int PointCount() const { return static_cast<int>(points.size()); }
    /// New points lie at the origin.
    void SetPointCount(int count);
    /// Throws for an index beyond the count.
    void SetPoint(int index, Vec3 point);

private:
    std::vector<Vec3> Path() const override;
};
BOOST_DESCRIBE_STRUCT(LineRenderer, (Ribbon), (points, worldSpace))

/// Starts at its object and runs back along the way that it came.
class TrailRenderer : public Ribbon {
public:
    /// The seconds of scaled time that a point lives.
    float time = 1;
    /// How far the object must move to leave the next point.
    float pointSpacing = 0.1F;

    void OnLateStep() override;
    void OnDisable() override { Clear(); }
    void Clear() { points_.clear(); }

private:
    struct Point {
        Vec3 position;
        double born;
    };

    std::vector<Vec3> Path() const override;

    /// The newest first. The last may have outlived its time: the trail ends on the way to it.
    std::deque<Point> points_;
};
BOOST_DESCRIBE_STRUCT(TrailRenderer, (Ribbon), (time, pointSpacing))

}  // namespace lantern
