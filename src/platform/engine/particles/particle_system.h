#pragma once

#include "platform/engine/particles/particle_settings.h"
#include "platform/engine/render/renderer.h"

namespace lantern {

/// Whether an operation also goes to the particle systems below this one.
enum class Children { Included, Excluded };

/// Emits, moves and draws squares that face the camera, in scaled time. It is its own renderer. When it stops running
/// its particles vanish.
class ParticleSystem : public Renderer, public Emission, public Emitter, public ParticleLife {
public:
    struct Particle {
        // In the world's space or the object's, as `worldSpace` says.
        Vec3 position;
        Vec3 velocity;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    /// Plays each time it begins to run.
    bool playAutomatically = true;
    /// The emission switch: off, it plays on without making particles.
    bool emitting = true;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;

    /// Begins to emit, from the start; a system that is emitting goes on undisturbed.
    void Play(Children children);
    void Play() { Play(Children::Included); }
    /// Ends the emission. The particles live out their lives.
    void Stop(Children children);
    void Stop() { Stop(Children::Included); }
    /// Until its last particle has died.
    bool IsPlaying() const { return started_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    std::vector<Ref<ParticleSystem>> Reached(Children children);
    float Scale() const;
    /// The acceleration, in the particles' space.
    Vec3 Pull() const;
    Particle NewParticle() const;
    void Emit(float seconds);

    bool started_ = false;
    double time_ = 0;
    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};
BOOST_DESCRIBE_STRUCT(ParticleSystem, (Renderer, Emission, Emitter, ParticleLife),
                      (playAutomatically, emitting, worldSpace, (void())Play, (void())Stop))

}  // namespace lantern
