#pragma once

#include "Engine/Render/Effects/Emitter.h"
#include "Engine/Render/Graphics/WorldGraphic.h"
#include "Engine/System/Maths/Curve.h"
#include "Engine/System/Maths/Gradient.h"

namespace Fernhollow::Engine {

/// Sparks, confetti and smoke, in the world or in the interface. Switching it off stops and clears it.
///
///     ParticleSystem:
///       sprites: [fx/spark]
///       bursts: [[0, 12]]
///       emitter: { shape: Circle, shapeScale: [60, 60], speed: [200, 400], lifetime: [0.4, 0.7], size: [40] }
///       sizeOverLife: { keys: [[0, 1], [1, 0]] }
class ParticleSystem final : public WorldGraphic {
public:
    /// Whether an order also goes to the systems below this one's object.
    enum class Reach { WithChildren, Alone };

    enum class SpriteChoice {
        Random,
        /// The sprites are the frames of an animation.
        OverLife,
        /// The whole seconds that a particle has left are its sprite's index, for particles that are set by hand.
        RemainingLifetime,
    };

    struct Burst {
        float time = 0;
        int count = 0;
    };

    /// Starts emitting from the beginning, or goes on after `Pause`. A system that is still emitting just carries on.
    void Play(Reach reach = Reach::WithChildren);
    /// Stops emitting; the particles live out their time.
    void Stop(Reach reach = Reach::WithChildren);
    void Pause(Reach reach = Reach::WithChildren);
    /// Removes the particles, and leaves the emission as it is.
    void Clear(Reach reach = Reach::WithChildren);
    /// Still emitting, or with particles left.
    bool IsAlive(Reach reach = Reach::WithChildren) const;
    bool IsPlaying() const { return !_isPaused && IsAlive(Reach::Alone); }

    void Emit(int count);
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Replaces the particles, up to `maxParticles`. They stay as they are only while the system is paused.
    void SetParticles(std::span<const Particle> particles);

    /// How long it emits, in seconds.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;
    int maxParticles = 500;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    Emitter emitter;

    /// Particles stay where they were emitted instead of moving with the object.
    bool worldSpace = false;
    /// Downwards, in the object's units a second squared.
    float gravity = 0;
    /// How quickly particles slow down: after a second, e to the minus `drag` of their speed is left.
    float drag = 0;

    std::vector<Ref<Sprite>> sprites;
    SpriteChoice spriteChoice = SpriteChoice::Random;
    Gradient colorOverLife;
    Curve sizeOverLife{{{0, 1}}};
    BlendMode blend = BlendMode::Normal;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateUpdate() override;
    void BuildMesh(Mesh& mesh) override;

    std::vector<ParticleSystem*> Systems(Reach reach);
    void Move(float seconds);
    void EmitFor(float seconds);
    float UnitScale() const;
    const Sprite& SpriteOf(const Particle& particle, float age) const;

    std::vector<Particle> _particles;
    float _time = 0;
    float _particlesOwed = 0;
    bool _isEmitting = false;
    bool _isPaused = false;
};

}  // namespace Fernhollow::Engine
