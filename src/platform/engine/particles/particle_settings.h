#pragma once

#include <vector>

#include "base/math.h"
#include "platform/engine/scene/curve.h"

namespace lantern {

/// A number that each particle draws for itself. In JSON it is one number, or `[least, most]`.
struct Spread {
    float least = 0;
    float most = 0;

    float Draw() const;
};
BOOST_DESCRIBE_STRUCT(Spread, (), (least, most))
void FromJson(const Json& json, Spread& spread);

/// A colour from time 0 to 1; white without stops. In JSON it is a list of `[time, colour]`.
struct ColorRamp {
    struct Stop {
        float time;
        Color color;
    };

    /// In order of time.
    std::vector<Stop> stops;

    Color At(float time) const;
};
void FromJson(const Json& json, ColorRamp& ramp);

enum class EmitterShape { Cone, Sphere, Box, Circle };
BOOST_DESCRIBE_ENUM(EmitterShape, Cone, Sphere, Box, Circle)

/// Where particles appear and which way they leave, in their object's space. A cone opens upward from a level disc,
/// a box sends them straight up, and a sphere and a level circle outward.
struct Emitter {
    struct Launch {
        Vec3 position;
        Vec3 direction;
    };

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    /// Between a cone's axis and its side.
    float angle = 25;
    Vec3 boxSize{1};

    Launch Draw() const;
};
BOOST_DESCRIBE_STRUCT(Emitter, (), (shape, radius, angle, boxSize))

struct ParticleBurst {
    /// Into each round.
    float time = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

/// When particles are made. Times are in seconds.
struct Emission {
    float startDelay = 0;
    /// Of one round.
    float duration = 1;
    bool loop = true;
    /// Particles a second.
    float rate = 10;
    std::vector<ParticleBurst> bursts;
    int mostParticles = 1000;

    /// How many fall due from one time since the start up to, but without, another.
    int CountBetween(double from, double to) const;
    bool IsOverAt(double time) const { return !loop && time > startDelay + duration; }
};
BOOST_DESCRIBE_STRUCT(Emission, (), (startDelay, duration, loop, rate, bursts, mostParticles))

/// What becomes of a particle. Lengths are in its object's space, and angles in degrees.
struct ParticleLife {
    Spread lifetime{1, 1};
    Spread speed{1, 1};
    Spread size{1, 1};
    /// The start-size multiplier: it counts for particles made from now on.
    float sizeMultiplier = 1;
    Spread rotation;
    /// A second.
    Spread spin;
    /// The pull toward the world's ground; below 0 particles rise.
    float gravity = 0;
    Color color = Color::white;
    // Factors, over a life that runs from 0 to 1. Without keys they change nothing.
    ColorRamp colorOverLife;
    Curve sizeOverLife;
};
BOOST_DESCRIBE_STRUCT(ParticleLife, (),
                      (lifetime, speed, size, sizeMultiplier, rotation, spin, gravity, color, colorOverLife,
                       sizeOverLife))

}  // namespace lantern
