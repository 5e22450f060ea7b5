#pragma once

#include "Core/AnimationStateMachine/IStateAction.h"

namespace Fernhollow {

/// A state's action as content gives it. The two kinds differ in where the animation comes from.
class BaseAnimationStateAction : public IStateAction {
public:
    StateId nextState;
    bool loopAnimation = false;
    std::optional<PointRange<float>> insertDelay;
    std::vector<SequenceRef> inserts;

    StateId NextState() const override { return nextState; }
    bool LoopAnimation() const override { return loopAnimation; }
    const std::vector<SequenceRef>& Inserts() const override { return inserts; }
    std::optional<PointRange<float>> InsertDelay() const override { return insertDelay; }
};

class SingleAnimationStateAction final : public BaseAnimationStateAction {
public:
    SequenceRef animation;

    SequenceRef Animation() const override { return animation; }
};

class RandomAnimationStateAction final : public BaseAnimationStateAction {
public:
    std::vector<SequenceRef> animations;

    /// Drawn anew on every call.
    SequenceRef Animation() const override;
};

}  // namespace Fernhollow
