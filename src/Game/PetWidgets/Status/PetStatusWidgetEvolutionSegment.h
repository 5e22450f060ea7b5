#pragma once

#include "Architecture/Pooling/PoolableBehaviour.h"

namespace Fernhollow::Engine {
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class TweenAnimator;

/// One evolution point of the status widget's bar.
class PetStatusWidgetEvolutionSegment final : public PoolableBehaviour<PetStatusWidgetEvolutionSegment> {
public:
    void Reinitialize() { SetFilled(false, false); }
    /// Gives the length of the animation that it started, or 0. A smooth change never empties the picture.
    float SetFilled(bool filled, bool smooth, float delay = 0);

    bool Filled = false;

private:
    friend Description<PetStatusWidgetEvolutionSegment>;

    Weak<Image> _filledImage;
    Weak<TweenAnimator> _progressAnimator;
};

}  // namespace Fernhollow
