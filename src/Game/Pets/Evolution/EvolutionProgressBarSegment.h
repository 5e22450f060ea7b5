#pragma once

#include "Game/Pets/Evolution/EvolutionSegment.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A segment that can also hold a charge, which a tap spends.
class EvolutionProgressBarSegment final : public EvolutionSegment {
public:
    /// These two give the length of the animation that they started, or 0.
    float SetCharged(bool charged, bool smooth, float delay);
    float SetUsed(bool smooth = false, float delay = 0);

    bool Charged = false;
    Event<EvolutionProgressBarSegment&> OnClick;

private:
    friend Description<EvolutionProgressBarSegment>;

    void WhenWoken() override;

    void ShowMarks(bool used, bool charged, bool uncharged);

    Weak<SceneObject> _usedInteraction;
    Weak<SceneObject> _chargedInteraction;
    Weak<SceneObject> _unchargedInteraction;
    Weak<Button> _interactionButton;
    Weak<Button> _progressButton;
    Weak<TweenAnimator> _interactionAnimator;
    Weak<TweenAnimator> _fillInteractionAnimator;
    bool _used = false;
};

}  // namespace Fernhollow
