/*
 * Describes to reflection the fields through which content configures a state's action, and draws
 * the animation of the random kind.
 */
#include "Core/AnimationStateMachine/BaseAnimationStateAction.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

SequenceRef RandomAnimationStateAction::Animation() const {
    return RandomUtils::ChoiceRandom(animations);
}

DESCRIBE(BaseAnimationStateAction) {
    // These strings are the names content refers to, so renaming one cuts it off from content that
    // already uses it.
    type.Field("nextState", &BaseAnimationStateAction::nextState)
        .Field("loopAnimation", &BaseAnimationStateAction::loopAnimation)
        .Field("insertDelay", &BaseAnimationStateAction::insertDelay)
        .Field("inserts", &BaseAnimationStateAction::inserts);
}

DESCRIBE(SingleAnimationStateAction) {
    type.Field("animation", &SingleAnimationStateAction::animation);
}

DESCRIBE(RandomAnimationStateAction) {
    type.Field("animations", &RandomAnimationStateAction::animations);
}

}  // namespace Fernhollow
