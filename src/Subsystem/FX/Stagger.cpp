/*
 * Builds a single sequence that holds one tween for each object still there. The aim is asked
 * while the sequence is being built, not when a tween starts.
 */
#include "Subsystem/FX/Stagger.h"

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/FX/AnimationProfile.h"

namespace Fernhollow {

Sequence Stagger(const AnimationProfile* profile, const std::vector<Weak<SceneObject>>& objects, float delay,
                 const std::function<Vec2()>& aim, SceneObject* targetTransform) {
    const Sequence sequence = Sequence::Create();
    for (size_t i = 0; profile && i < objects.size(); ++i) {
        if (!objects[i]) continue;
        // The start goes by index, so a missing object leaves a gap: with a delay of 0.1 the third
        // starts at 0.2 even if the second is gone.
        sequence.Insert(static_cast<float>(i) * delay,
                        profile->GetFullTween(objects[i], {.target = aim(), .targetTransform = targetTransform}));
    }
    return sequence;
}

}  // namespace Fernhollow
