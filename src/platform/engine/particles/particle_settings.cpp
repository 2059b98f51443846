/*
 * Draws the random start of particles, reads ranges and colour ramps from JSON, and counts the
 * particles that fall due between two times. The count depends on nothing but the settings and the
 * two times, so adjoining intervals neither skip nor repeat a particle unless the limit cuts in.
 */
#include "platform/engine/particles/particle_settings.h"

#include "base/checked.h"
#include "base/json_reader.h"
#include "base/sort.h"
#include "platform/engine/scene/random.h"

namespace lantern {
namespace {

Vec3 LevelDirection() {
    return AngleAxis(Random::Real(0, 360), axisUp) * axisForward;
}

/// Evenly over the directions within `degrees` of straight up, leaning toward `level`.
Vec3 DirectionWithin(float degrees, Vec3 level) {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even
    // directions: 180 degrees draws from -1 to 1, the whole sphere. `level` must be a level unit
    // vector.
    const float height = Random::Real(std::cos(glm::radians(degrees)), 1);
    return axisUp * height + level * std::sqrt(std::max(0.0F, 1 - height * height));
}

}  // namespace

float Spread::Draw() const {
    return Random::Real(least, most);
}

void FromJson(const Json& json, Spread& spread) {
    const Vec2 bounds = json.IsNumber() ? Vec2(JsonAs<float>(json)) : JsonAs<Vec2>(json);
    spread = {bounds.x, bounds.y};
}

Color ColorRamp::At(float time) const {
    if (stops.empty()) return Color::white;
    // The first stop later than `time`. The stop before it is not later, so the two times differ
    // and the division is never by zero.
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return next->color;
    const Stop& last = *(next - 1);
    return next == stops.end() ? last.color
                               : Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

void FromJson(const Json& json, ColorRamp& ramp) {
    ramp.stops.clear();
    for (const Json& stop : json.Items()) {
        const auto pair = stop.Items();
        if (pair.size() != 2) stop.Fail("expected [time, colour]");
        ramp.stops.push_back({JsonAs<float>(pair[0]), JsonAs<Color>(pair[1])});
    }
    // `At` searches by halves and relies on this order.
    SortBy(ramp.stops, &ColorRamp::Stop::time);
}

Emitter::Launch Emitter::Draw() const {
    const Vec3 outward = LevelDirection();
    switch (shape) {
        case EmitterShape::Sphere: {
            const Vec3 direction = DirectionWithin(180, outward);
            // The cube root spreads points evenly through the volume: a draw of 0.125 gives half
            // the radius, which encloses an eighth of the sphere. The cone's disc uses the square
            // root likewise.
            return {direction * radius * std::cbrt(Random::Real(0, 1)), direction};
        }
        case EmitterShape::Box:
            return {boxSize * Vec3{Random::Real(-1, 1), Random::Real(-1, 1), Random::Real(-1, 1)} / 2.0F, axisUp};
        case EmitterShape::Circle: return {outward * radius, outward};
        default: return {outward * radius * std::sqrt(Random::Real(0, 1)), DirectionWithin(angle, outward)};
    }
}

int Emission::CountBetween(double from, double to) const {
    // Subtracting whole counts since the start loses no fractions: at rate 10, 0.25 s gives 2 and
    // 0.35 s gives 3, so one is due.
    const auto countBefore = [this](double sinceStart) {
        const double time = std::max(sinceStart - startDelay, 0.0);
        const bool repeats = loop && duration > 0;
        double count = std::floor(rate * (loop ? time : std::min<double>(time, duration)));
        for (const ParticleBurst& burst : bursts) {
            // A burst exactly at `to` waits for the next interval. With rounds of 1 s, a burst at
            // 0.2 has come twice by 1.5, as 1.3 rounds up to 2.
            if (time > burst.time) count += burst.count * (repeats ? std::ceil((time - burst.time) / duration) : 1);
        }
        return count;
    };
    // Clamped before the conversion to int; a negative limit counts as 0, which keeps the bounds
    // in order.
    return Truncate(std::clamp<double>(countBefore(to) - countBefore(from), 0, std::max(mostParticles, 0)));
}

}  // namespace lantern
