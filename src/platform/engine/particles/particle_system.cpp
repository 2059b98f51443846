/*
 * Keeps a list of particles and each frame moves, adds and removes them, then turns the survivors
 * into camera-facing squares in a mesh of its own. OnAnimate ages the particles, lets Emit add new
 * ones while the system is started, and drops the dead; Submit reads what is left. Positions and
 * velocities lie in one space, chosen by `worldSpace`, and Pull, NewParticle and Submit must agree
 * on it. Changing that switch while particles live would reinterpret their stored positions.
 */
#include "platform/engine/particles/particle_system.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

void Advance(ParticleSystem::Particle& particle, Vec3 pull, float seconds) {
    // Half of the pull makes the step exact for a steady acceleration, so one long step ends where
    // several short ones would. From rest with a pull of -10, one second gives a position of -5
    // and a velocity of -10.
    particle.position += (particle.velocity + pull * seconds / 2.0F) * seconds;
    particle.velocity += pull * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void AddSquare(Geometry& geometry, Vec3 center, Quat facing, float size, Color color) {
    const auto corner = [&](Vec2 uv) { return Vertex{center + facing * Vec3((uv - 0.5F) * size, 0), uv, color}; };
    geometry.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

std::vector<Ref<ParticleSystem>> ParticleSystem::Reached(Children children) {
    if (children == Children::Included) return Object().GetAllInChildren<ParticleSystem>();
    return {this};
}

void ParticleSystem::Play(Children children) {
    for (const auto& system : Reached(children)) {
        // The exchange yields the old value, so the clock returns to 0 only if the system was
        // stopped.
        if (!std::exchange(system->started_, true)) system->time_ = 0;
    }
}

void ParticleSystem::Stop(Children children) {
    for (const auto& system : Reached(children)) system->started_ = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playAutomatically) Play(Children::Excluded);
}

void ParticleSystem::OnDisable() {
    started_ = false;
    particles_.clear();
}

void ParticleSystem::OnAnimate() {
    const Vec3 pull = Pull();
    for (Particle& particle : particles_) Advance(particle, pull, Time::Delta());
    // Emission follows the movement because Emit advances newborns itself; the other order would
    // move them twice.
    if (started_) Emit(Time::Delta());
    // The negated test also drops a lifetime that is not a number, and one of 0, so Submit never
    // divides by either.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::Emit(float seconds) {
    // Room can be negative if the limit was lowered below the living count; the loop then makes
    // nothing.
    const int room = mostParticles - static_cast<int>(particles_.size());
    const int count = emitting ? std::min(CountBetween(time_, time_ + seconds), room) : 0;
    const Vec3 pull = Pull();
    for (int i = 0; i < count; ++i) {
        // Births are spread over the frame, or a fast stream would come out in clumps.
        const float age = seconds * (1 - static_cast<float>(i + 1) / static_cast<float>(count));
        // Four births in 0.1 seconds get the ages 0.075, 0.05, 0.025 and 0.
        Advance(particles_.emplace_back(NewParticle()), pull, age);
    }
    // The clock runs on while `emitting` is off, so switching it on again does not replay what was
    // missed.
    time_ += seconds;
    started_ = !IsOverAt(time_);
}

float ParticleSystem::Scale() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

Vec3 ParticleSystem::Pull() const {
    const Vec3 pull = -axisUp * gravity;
    // In the object's space only the rotation is undone, since drawing through LocalToWorld
    // applies the scale later.
    return worldSpace ? pull * Scale() : glm::conjugate(Object().Rotation()) * pull;
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Launch launch = Emitter::Draw();
    const Mat4 toSpace = worldSpace ? Object().LocalToWorld() : Mat4(1);
    // The fourth component of 1 lets the matrix move the position; 0 lets it only turn and scale
    // the velocity.
    return {.position = toSpace * Vec4(launch.position, 1),
            .velocity = toSpace * Vec4(launch.direction * speed.Draw(), 0),
            .size = size.Draw() * sizeMultiplier,
            .rotation = rotation.Draw(),
            .spin = spin.Draw(),
            .lifetime = lifetime.Draw()};
}

void ParticleSystem::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    if (particles_.empty()) return;
    const Mat4 toWorld = worldSpace ? Mat4(1) : Object().LocalToWorld();
    const Quat view = camera.Object().Rotation();
    const float scale = Scale();
    Geometry squares;
    squares.vertices.reserve(particles_.size() * 4);
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float growth = sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(life);
        // The particle's own roll applies first, about the forward axis, and the camera's rotation
        // then turns the square to the view.
        AddSquare(squares, toWorld * Vec4(particle.position, 1), view * AngleAxis(particle.rotation, axisForward),
                  particle.size * growth * scale, Color::FromVec4(color.ToVec4() * colorOverLife.At(life).ToVec4()));
    }
    mesh_->Set(std::move(squares));
    SubmitParts({.mesh = mesh_}, items);
}

}  // namespace lantern
