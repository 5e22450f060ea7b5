/*
 * Emits, moves and ages particles frame by frame, and turns each into a sprite when the mesh is
 * built. LateUpdate drives it: Move handles the particles that exist, then EmitFor advances the
 * emission clock and calls Emit. Play, Stop and Pause set the flags that LateUpdate reads, and
 * Play may also rewind the clock. Particles are kept in world or object space according to
 * worldSpace, on which Emit, Move and BuildMesh have to agree.
 */
#include "Engine/Render/Effects/ParticleSystem.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Random.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {
namespace {

// Keeps a cycle longer than zero; a looping system with a duration of 0 would otherwise never use
// up the frame's time in EmitFor.
constexpr float ShortestDuration = 0.01f;

bool AnyAliveBelow(const SceneObject& object) {
    return std::ranges::any_of(object.Children(), [](const SceneObject* child) {
        const auto* system = child->GetComponent<ParticleSystem>();
        // IsAlive goes on searching below a child that has a system, so only a child without one
        // needs the recursion.
        return system ? system->IsAlive() : AnyAliveBelow(*child);
    });
}

}  // namespace

void ParticleSystem::Play(Reach reach) {
    for (ParticleSystem* system : Systems(reach)) {
        // A paused system that still has particles merely thaws: if its emission had already
        // ended, it is not started again.
        const bool resumes = std::exchange(system->_isPaused, false) && !system->_particles.empty();
        if (resumes || system->_isEmitting) continue;
        system->_isEmitting = true;
        system->_time = system->_particlesOwed = 0;
    }
}

void ParticleSystem::Stop(Reach reach) {
    // The pause is lifted too, because LateUpdate does nothing while paused and the remaining
    // particles would never run out.
    for (ParticleSystem* system : Systems(reach)) system->_isEmitting = system->_isPaused = false;
}

void ParticleSystem::Pause(Reach reach) {
    for (ParticleSystem* system : Systems(reach)) system->_isPaused = true;
}

void ParticleSystem::Clear(Reach reach) {
    for (ParticleSystem* system : Systems(reach)) system->SetParticles({});
}

bool ParticleSystem::IsAlive(Reach reach) const {
    if (IsActiveAndEnabled() && (_isEmitting || !_particles.empty())) return true;
    return reach == Reach::WithChildren && AnyAliveBelow(GetObject());
}

void ParticleSystem::Emit(int count) {
    // What exceeds the room is dropped, not postponed: with 495 of 500 alive, a burst of 12 adds
    // 5. The room is negative after maxParticles was lowered below the number alive, hence the
    // check that follows.
    count = std::min(count, maxParticles - CountOf(_particles));
    if (count <= 0) return;
    const Affine placement = worldSpace ? GetObject().LocalToWorld() : Affine();
    const float scale = UnitScale();
    for (int i = 0; i < count; ++i) {
        Particle& particle = _particles.emplace_back(emitter.Spawn());
        particle.position = placement.Point(particle.position);
        particle.velocity = placement.Vector(particle.velocity);
        // A width is a plain number that the placement cannot transform, so it takes the object's
        // scale separately.
        particle.startSize *= scale;
        particle.spriteIndex = Random::Cosmetic().Range(0, CountOf(sprites));
    }
    SetMeshDirty();
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // The clamp keeps the end inside the span, even for a negative maxParticles. The span must not
    // view this system's own particles, as a vector cannot be assigned from its own elements.
    _particles.assign(particles.begin(),
                      particles.begin() + std::clamp<ptrdiff_t>(maxParticles, 0, std::ssize(particles)));
    SetMeshDirty();
}

void ParticleSystem::WhenEnabled() {
    // Alone, so that each system below follows its own playOnEnable.
    if (playOnEnable) Play(Reach::Alone);
}

void ParticleSystem::WhenDisabled() {
    _isEmitting = false;
    _particles.clear();
    SetMeshDirty();
}

void ParticleSystem::LateUpdate() {
    if (_isPaused) return;
    // Moving comes before emitting, so that new particles are not aged in the frame of their
    // birth.
    if (!_particles.empty()) Move(Time::Delta());
    if (_isEmitting) EmitFor(Time::Delta());
}

std::vector<ParticleSystem*> ParticleSystem::Systems(Reach reach) {
    if (reach == Reach::Alone) return {this};
    return GetObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Move(float seconds) {
    const float fall = gravity * UnitScale() * seconds;
    // An exponential gives the same slowing at any frame rate: two half steps multiply to the same
    // factor as one whole step.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity - Vec2(0, fall)) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    SetMeshDirty();
}

void ParticleSystem::EmitFor(float seconds) {
    const float cycle = std::max(duration, ShortestDuration);
    while (_isEmitting && seconds > 0) {
        // Each pass covers the part of the frame that fits in the current cycle. With a looping
        // duration of 1, _time 0.9 and 0.3 seconds to go, the first pass runs from 0.9 to 1 and
        // the second from 0 to 0.2.
        const float end = std::min(_time + seconds, cycle);
        for (const Burst& burst : bursts) {
            // The start counts and the end does not, so a burst on the border of two frames fires
            // once. One at or after the cycle's end never fires.
            if (burst.time >= _time && burst.time < end) Emit(burst.count);
        }
        // Fractions carry over: a rate of 10 at 0.016 seconds a frame owes 0.16 each time, and
        // emits one particle on the seventh frame.
        _particlesOwed += rate * (end - _time);
        Emit(FloorToInt(_particlesOwed));
        _particlesOwed -= std::floor(_particlesOwed);

        // Needs the old _time, so it precedes the next line. The result is what is left after the
        // cycle's end, or zero or less when the frame ended first, which ends the loop.
        seconds = _time + seconds - cycle;
        _time = end < cycle ? end : 0;
        _isEmitting = end < cycle || loop;
    }
}

float ParticleSystem::UnitScale() const {
    // Only the x scale counts, and without its sign, so that a mirrored object does not turn sizes
    // or gravity round.
    return worldSpace ? std::abs(GetObject().WorldScale().x) : 1;
}

const Sprite& ParticleSystem::SpriteOf(const Particle& particle, float age) const {
    int index = particle.spriteIndex;
    if (spriteChoice == SpriteChoice::OverLife) index = FloorToInt(age * CountOf(sprites));
    if (spriteChoice == SpriteChoice::RemainingLifetime) index = FloorToInt(particle.remainingLifetime);
    // Needs at least one sprite, which BuildMesh checks. With 4 sprites, age 0.6 gives index 2,
    // while age 1 gives 4 and is cut to 3.
    return *sprites[std::clamp(index, 0, CountOf(sprites) - 1)];
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
    mesh.blend = blend;
    mesh.inWorldSpace = worldSpace;
    if (sprites.empty()) return;
    for (const Particle& particle : _particles) {
        // Runs from 0 at birth to 1 at the end: 0.5 seconds left of 2 is 0.75.
        const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
        const Sprite& sprite = SpriteOf(particle, age);
        // The length is the scale from sprite units to the wanted width, such as 0.5 for a size of
        // 40 and a sprite 80 wide. The second axis is this one turned by 90 degrees, which keeps
        // the sprite's proportions.
        const Vec2 right =
            Rotated({particle.startSize * sizeOverLife.Evaluate(age) / sprite.size.x, 0}, particle.rotation);
        mesh.AddSprite(sprite, sprite.LocalRect(), particle.startColor * colorOverLife.Evaluate(age),
                       {right, {-right.y, right.x}, particle.position});
    }
}

DESCRIBE(ParticleSystem::SpriteChoice) {
    using Choice = ParticleSystem::SpriteChoice;
    type.Value("Random", Choice::Random)
        .Value("OverLife", Choice::OverLife)
        .Value("RemainingLifetime", Choice::RemainingLifetime);
}

DESCRIBE(ParticleSystem::Burst) {
    type.Field("time", &ParticleSystem::Burst::time).Field("count", &ParticleSystem::Burst::count);
}

DESCRIBE(ParticleSystem) {
    using Self = ParticleSystem;
    type.Field("duration", &Self::duration)
        .Field("loop", &Self::loop)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("maxParticles", &Self::maxParticles)
        .Field("rate", &Self::rate)
        .Field("bursts", &Self::bursts)
        .Field("emitter", &Self::emitter)
        .Field("worldSpace", &Self::worldSpace)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("sprites", &Self::sprites)
        .Field("spriteChoice", &Self::spriteChoice)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("blend", &Self::blend);
}

}  // namespace Fernhollow::Engine
