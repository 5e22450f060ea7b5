#pragma once

#include <functional>
#include <vector>

#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Math.h"
#include "Engine/Tween/Sequence.h"

namespace Fernhollow {
namespace Engine {
class SceneObject;
}

class AnimationProfile;

/// Plays the profile on one object after another, `delay` apart, each towards the point that `aim` gives for it.
/// Without a profile the sequence is empty; objects that have gone are passed over.
Sequence Stagger(const AnimationProfile* profile, const std::vector<Weak<SceneObject>>& objects, float delay,
                 const std::function<Vec2()>& aim, SceneObject* targetTransform = nullptr);

}  // namespace Fernhollow
