/*
 * Declares a component that accompanies an evolution with an effect and a sound. The sound slot,
 * effect and delay are described fields, while Construct supplies the two services.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Audio/SoundSlot.h"

namespace Fernhollow::Engine {
class ParticleSystem;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Pet;
class PetsViewMediator;
class SoundCoreManager;

/// Starts an evolution, with its light and sound.
class EvolutionVfxController final : public Component {
public:
    void Construct(PetsViewMediator& petsViewMediator, SoundCoreManager& soundCoreManager);

    void Evolve(Pet& pet);

private:
    friend Description<EvolutionVfxController>;

    void WhenDestroyed() override { StopEffect(); }

    void StopEffect();

    SoundSlot _soundSlot = SoundSlot::PetEvolution;
    /// Optional.
    Weak<ParticleSystem> _evolutionVfx;
    // In milliseconds, passed to the mediator together with the pet.
    int _evolutionDelayMs = 0;

    Weak<PetsViewMediator> _petsViewMediator;
    Weak<SoundCoreManager> _soundCoreManager;
};

}  // namespace Fernhollow
