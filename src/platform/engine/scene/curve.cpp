/*
 * Evaluates curves made of keys and reads them from JSON. The constructor sorts the keys by time,
 * and evaluation relies on that order for its binary search.
 */
#include "platform/engine/scene/curve.h"

#include "base/json_reader.h"
#include "base/sort.h"

namespace lantern {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    SortBy(keys_, &Key::time);
}

Curve Curve::Linear() {
    return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

Curve Curve::EaseInOut() {
    return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key later than `time`. Of several keys at the same time the last one therefore
    // counts, and `span` below is above zero.
    const auto next =
        std::partition_point(keys_.begin(), keys_.end(), [&](const Key& key) { return key.time <= time; });
    if (next == keys_.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys_.end()) return last.value;

    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rest = 1 - t;
    // A cubic that meets both values with the given slopes. For `Linear` at 0.25 the first part
    // gives 0.15625 and the second 0.25 * 0.75 * (0.75 - 0.25) = 0.09375, together 0.25.
    return std::lerp(last.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (last.outSlope * rest - next->inSlope * t);
}

void FromJson(const Json& json, Curve& curve) {
    const auto items = json.Items();
    const auto hasSlopes = [&](size_t i) { return items[i].Items().size() != 2; };
    std::vector<Curve::Key> keys;
    for (size_t i = 0; i < items.size(); ++i) {
        // The zeros stand in until the next loop. The first key's `inSlope` and the last key's
        // `outSlope` may keep them, as the curve is level there.
        const Vec4 key = hasSlopes(i) ? JsonAs<Vec4>(items[i]) : Vec4(JsonAs<Vec2>(items[i]), 0, 0);
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (!hasSlopes(i - 1)) keys[i - 1].outSlope = Slope(keys[i - 1], keys[i]);
        if (!hasSlopes(i)) keys[i].inSlope = Slope(keys[i - 1], keys[i]);
    }
    curve = Curve(std::move(keys));
}

}  // namespace lantern
