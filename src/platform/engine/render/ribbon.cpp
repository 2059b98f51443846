/*
 * Builds a band of quads that faces the camera, anew at each submission. `Submit` asks the
 * subclass for its `Path`, drops repeated points and lets `Band` fill the one mesh that the ribbon
 * keeps. A line's path is its list of points; a trail's comes from positions recorded in
 * `OnLateStep`, cut off where they grow too old.
 */
#include "platform/engine/render/ribbon.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

/// A sharp bend widens the band to keep its sides parallel, but no more than this.
constexpr float widestBend = 2;

/// The way from a point of the path to the band's left edge, for a half width of 1.
Vec3 SideAt(const std::vector<Vec3>& path, size_t index, Vec3 sight) {
    const auto sideOfStretch = [&](size_t from) { return Normalized(glm::cross(sight, path[from + 1] - path[from])); };
    const Vec3 before = sideOfStretch(index > 0 ? index - 1 : index);
    // The last point has no stretch after it and uses the one before twice: of 3 points, index 2
    // takes stretch 1 both times. The path needs two points, or the subtraction wraps.
    const Vec3 after = sideOfStretch(std::min(index, path.size() - 2));
    const Vec3 side = Normalized(before + after);
    // Dividing by the cosine of half the bend keeps the width even: a right angle gives about
    // 1.41, and 120 degrees or more the limit of 2. On a turn straight back the two sides cancel
    // out, and the earlier one serves.
    return side == Vec3(0) ? before : side / std::max(glm::dot(side, before), 1 / widestBend);
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

void Ribbon::SetWidthAt(float end, float width) {
    // A multiplier of 0 cannot be divided by below. Setting the width that is already there must
    // not straighten the curve.
    if (widthMultiplier == 0 || width == widthCurve.Evaluate(end) * widthMultiplier) return;
    auto keys = widthCurve.Keys();
    // Each end needs a key of its own, or moving one would move the other.
    if (keys.size() < 2) keys = {{0, widthCurve.Evaluate(0)}, {1, widthCurve.Evaluate(1)}};
    (end == 0 ? keys.front() : keys.back()).value = width / widthMultiplier;
    // The stretch next to the moved key becomes straight.
    const auto from = end == 0 ? keys.begin() : keys.end() - 2;
    const auto to = from + 1;
    // Two keys at the same time have no slope between them; the division would be by zero.
    if (to->time > from->time) from->outSlope = to->inSlope = (to->value - from->value) / (to->time - from->time);
    widthCurve = Curve(std::move(keys));
}

void Ribbon::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    std::vector<Vec3> path = Path();
    // Points that coincide give no direction for a side. Dropping them also keeps the path's
    // length above zero, by which `Band` divides.
    const auto repeats = std::ranges::unique(path, [](Vec3 a, Vec3 b) { return Normalized(a - b) == Vec3(0); });
    path.erase(repeats.begin(), repeats.end());
    if (path.size() < 2) return;
    mesh_->Set(Band(path, camera));
    SubmitParts({.mesh = mesh_}, items);
}

Geometry Ribbon::Band(const std::vector<Vec3>& path, const Camera& camera) const {
    std::vector<float> reached{0};
    // Shares go by distance, not by index: points at 0, 1 and 4 units get 0, 0.25 and 1.
    for (size_t i = 1; i < path.size(); ++i) reached.push_back(reached.back() + glm::distance(path[i - 1], path[i]));

    const auto edges = [&](size_t i) {
        const float share = reached[i] / reached.back();
        const SceneObject& eye = camera.Object();
        const Vec3 sight = camera.orthographic ? eye.Forward() : Normalized(path[i] - eye.Position());
        const Vec3 side = SideAt(path, i, sight) * (widthCurve.Evaluate(share) * widthMultiplier / 2);
        const Color color = Lerp(startColor, endColor, share);
        return std::pair(Vertex{path[i] + side, {share, 1}, color, -sight},
                         Vertex{path[i] - side, {share, 0}, color, -sight});
    };
    Geometry band;
    auto from = edges(0);
    for (size_t i = 1; i < path.size(); ++i) {
        const auto to = edges(i);
        band.AddQuad(from.second, from.first, to.first, to.second);
        from = to;
    }
    return band;
}

void LineRenderer::SetPointCount(int count) {
    if (count < 0) throw Error("a line cannot have {} points", count);
    points.resize(count, Vec3(0));
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    At(points, index) = point;
}

std::vector<Vec3> LineRenderer::Path() const {
    std::vector<Vec3> path;
    for (const Vec3& point : points) path.push_back(worldSpace ? point : Object().PointToWorld(point));
    return path;
}

// A point is dropped only once the next newer one has died too, so that `Path` has a dead point to
// cut towards. With a `time` of 1 and ages of 0.5, 1.2 and 1.6, only the last goes.
void TrailRenderer::OnLateStep() {
    const Vec3 here = Object().Position();
    if (points_.empty() || glm::distance(points_.front().position, here) >= pointSpacing) {
        points_.push_front({here, Time::Now()});
    }
    while (points_.size() > 1 && points_[points_.size() - 2].born <= Time::Now() - time) points_.pop_back();
}

std::vector<Vec3> TrailRenderer::Path() const {
    const double oldest = Time::Now() - time;
    // The object's present place counts as the newest point, so the trail reaches it even between
    // two recorded points.
    Point newer{Object().Position(), Time::Now()};
    std::vector<Vec3> path{newer.position};
    for (const Point& point : points_) {
        if (point.born < oldest) {
            // A trail whose every point has died is gone, though its object stands a little beyond the last.
            if (path.size() == 1) break;
            // Cuts the stretch where its age equals `time`: with a `time` of 1 and ends aged 0.5
            // and 1.5, the share is 0.5.
            const auto share = static_cast<float>((newer.born - oldest) / (newer.born - point.born));
            path.push_back(Lerp(newer.position, point.position, share));
            break;
        }
        path.push_back(point.position);
        newer = point;
    }
    return path;
}

}  // namespace lantern
