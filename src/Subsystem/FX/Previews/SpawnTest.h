#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/FX/AnimationProfile.h"

namespace Fernhollow {

/// Scatters objects from an anchor over and over, for tuning a burst in a scene of its own.
class SpawnTest : public Component {
public:
    std::vector<Weak<SceneObject>> transforms;
    Weak<SceneObject> spawnAnchor;
    float spawnRadius = 0;
    float spawnDelay = 0;
    float cooldown = 1;
    Ref<AnimationProfile> spawnAnimationProfile;

protected:
    /// What follows each burst.
    virtual Tween Gather() { return {}; }
    Routine Repeat();

private:
    void WhenStarted() override { Repeat(); }
};

/// The same, with the objects flying on to a target after each burst.
class CollectTest : public SpawnTest {
public:
    float collectDelay = 0;
    Weak<SceneObject> targetAnchor;
    Ref<AnimationProfile> collectAnimationProfile;

private:
    Tween Gather() override;
};

}  // namespace Fernhollow
