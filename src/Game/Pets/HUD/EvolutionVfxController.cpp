/*
 * Restarts the optional particle effect, plays a sound, and then passes the pet to the mediator
 * with a delay; the evolution itself is left to the mediator.
 */
#include "Game/Pets/HUD/EvolutionVfxController.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Game/Pets/Screen/PetsViewMediator.h"
#include "Subsystem/Audio/SoundCoreManager.h"

namespace Fernhollow {

void EvolutionVfxController::Construct(PetsViewMediator& petsViewMediator, SoundCoreManager& soundCoreManager) {
    _petsViewMediator = petsViewMediator;
    _soundCoreManager = soundCoreManager;
}

void EvolutionVfxController::Evolve(Pet& pet) {
    // A second call may come while the effect is still playing, so it is stopped before it is
    // played again.
    StopEffect();
    // Without an effect, the sound and the evolution still go ahead.
    if (_evolutionVfx) _evolutionVfx->Play();
    _soundCoreManager->TryPlayOne(_soundSlot);
    _petsViewMediator->PetEvolve(pet, _evolutionDelayMs);
}

void EvolutionVfxController::StopEffect() {
    if (_evolutionVfx) _evolutionVfx->Stop();
}

DESCRIBE(EvolutionVfxController) {
    type.Field("_soundSlot", &EvolutionVfxController::_soundSlot)
        .Field("_evolutionVfx", &EvolutionVfxController::_evolutionVfx)
        .Field("_evolutionDelayMs", &EvolutionVfxController::_evolutionDelayMs);
}

}  // namespace Fernhollow
