/*
 * Loops a burst of objects from an anchor. Each round puts them back on the anchor, waits half the
 * cooldown, awaits the staggered flight to scattered points, and then awaits Gather before the
 * other half. Gather is an empty tween in the base class, while CollectTest uses it to send the
 * same objects on to its target.
 */
#include "Subsystem/FX/Previews/SpawnTest.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Maths/Random.h"
#include "Subsystem/FX/Stagger.h"

namespace Fernhollow {

Routine SpawnTest::Repeat() {
    const auto scatter = [this] {
        // Stagger calls this once for each object that still exists, so each gets a random point
        // of its own within spawnRadius of the anchor.
        return spawnAnchor->Position() + Random::Cosmetic().InsideUnitCircle() * spawnRadius;
    };
    while (true) {
        for (const auto& transform : transforms) transform->SetPosition(spawnAnchor->Position());
        co_await Seconds(cooldown * 0.5f);
        co_await Stagger(spawnAnimationProfile, transforms, spawnDelay, scatter);
        co_await Gather();
        co_await Seconds(cooldown * 0.5f);
    }
}

Tween CollectTest::Gather() {
    // All objects get the target's position as it is when the sequence is built.
    return Stagger(collectAnimationProfile, transforms, collectDelay, [this] { return targetAnchor->Position(); });
}

DESCRIBE(SpawnTest) {
    type.Field("transforms", &SpawnTest::transforms)
        .Field("spawnAnchor", &SpawnTest::spawnAnchor)
        .Field("spawnRadius", &SpawnTest::spawnRadius)
        .Field("spawnDelay", &SpawnTest::spawnDelay)
        .Field("cooldown", &SpawnTest::cooldown)
        .Field("spawnAnimationProfile", &SpawnTest::spawnAnimationProfile);
}

DESCRIBE(CollectTest) {
    type.Field("collectDelay", &CollectTest::collectDelay)
        .Field("targetAnchor", &CollectTest::targetAnchor)
        .Field("collectAnimationProfile", &CollectTest::collectAnimationProfile);
}

}  // namespace Fernhollow
