#pragma once

#include "Core/CustomClips/BaseClipBehaviour.h"
#include "Engine/Render/Effects/ParticleSystem.h"

namespace Fernhollow {

class ParticleSystemBehaviour final : public BaseClipBehaviour<ParticleSystem> {
    void OnStart(const ClipFrame&, ParticleSystem* particles) override;
    void OnStop(const ClipFrame&, ParticleSystem* particles) override;
};

/// Has the track's particle system emit for as long as the clip lasts.
class ParticleSystemClip final : public TimelineClip {
public:
    Ref<ClipBehaviour> CreateBehaviour() const override { return New<ParticleSystemBehaviour>(); }
};

/// A track of particle clips, bound to a `ParticleSystem`.
class ParticleSystemTrack final : public TimelineTrack {};

}  // namespace Fernhollow
