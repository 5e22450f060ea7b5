/*
 * Plays the bound particle system when a clip starts or loops back, and stops it when the clip is
 * left. A missing system is skipped.
 */
#include "Core/CustomClips/ParticleSystemClip.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ParticleSystemBehaviour::OnStart(const ClipFrame&, ParticleSystem* particles) {
    if (particles) particles->Play();
}

void ParticleSystemBehaviour::OnStop(const ClipFrame&, ParticleSystem* particles) {
    if (particles) particles->Stop();
}

DESCRIBE(ParticleSystemClip) {}

DESCRIBE(ParticleSystemTrack) {}

}  // namespace Fernhollow
