#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Fernhollow::Engine {
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class TweenAnimator;

/// The base of a bar's segments, each of which stands for one evolution point.
class EvolutionSegment : public Component {
public:
    /// Gives the length of the animation that it started, or 0. Only filling up is ever animated.
    virtual float SetFilled(bool filled, bool smooth, float delay);

    bool Filled = false;
    Event<> OnProgressFilled;

protected:
    void WhenWoken() override;
    virtual void HandleAnimationComplete() { OnProgressFilled(); }

    /// Gives the animation's length.
    static float PlayAfter(TweenAnimator& animator, float delay);

private:
    friend Description<EvolutionSegment>;

    Weak<Image> _filledImage;
    Weak<TweenAnimator> _progressAnimator;
    Tween _filling;
};

/// A plain segment. It reports being filled also when that is not animated.
class PetStateEvolutionProgressBarSegment final : public EvolutionSegment {
public:
    float SetFilled(bool filled, bool smooth, float delay) override;
    void TryInvokeFilled();

private:
    void HandleAnimationComplete() override { TryInvokeFilled(); }
};

}  // namespace Fernhollow
