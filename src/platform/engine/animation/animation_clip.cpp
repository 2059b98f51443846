#include "platform/engine/animation/animation_clip.h"

#include "base/sort.h"

namespace lantern {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

void Straighten(std::vector<Curve::Key>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outSlope = keys[i].inSlope = Slope(keys[i - 1], keys[i]);
}

/// The ends and the turning points stay level, so that the curve eases in and out of them.
void Smoothen(std::vector<Curve::Key>& keys) {
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = Slope(keys[i - 1], keys[i]);
        const float after = Slope(keys[i], keys[i + 1]);
        if (before * after > 0) keys[i].inSlope = keys[i].outSlope = 2 * before * after / (before + after);
    }
}

Curve CurveThrough(const std::vector<ClipKey>& keys, int place, Interpolation interpolation) {
    std::vector<Curve::Key> points;
    for (const ClipKey& key : keys) {
        if (interpolation == Interpolation::Step && !points.empty()) points.push_back({key.time, points.back().value});
        points.push_back({key.time, key.value[place]});
    }
    if (interpolation == Interpolation::Linear) Straighten(points);
    if (interpolation == Interpolation::Smooth) Smoothen(points);
    return Curve(std::move(points));
}

}  // namespace

ClipTrack ClipTrack::Through(TrackAddress address, std::vector<ClipKey> keys, int places, Interpolation interpolation) {
    SortBy(keys, &ClipKey::time);
    ClipTrack track{.address = std::move(address)};
    for (int place = 0; place < places; ++place) track.curves.at(place) = CurveThrough(keys, place, interpolation);
    return track;
}

void AnimationClip::Add(ClipTrack track) {
    for (const Curve& curve : track.curves) {
        if (!curve.Keys().empty()) length = std::max(length, curve.Keys().back().time);
    }
    tracks.push_back(std::move(track));
}

void AnimationClip::Add(ClipEvent event) {
    length = std::max(length, event.time);
    const auto later = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(later, std::move(event));
}

}  // namespace lantern
