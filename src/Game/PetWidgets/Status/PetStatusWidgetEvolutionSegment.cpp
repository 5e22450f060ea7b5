/*
 * Switches one segment between empty and filled, either at once or by playing its fill animation.
 */
#include "Game/PetWidgets/Status/PetStatusWidgetEvolutionSegment.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

float PetStatusWidgetEvolutionSegment::SetFilled(bool filled, bool smooth, float delay) {
    const bool wasFilled = std::exchange(Filled, filled);
    // An animation that is still running would overwrite the fill amount, so it is stopped first.
    if (!smooth) {
        _progressAnimator->Stop();
        _filledImage->SetFillAmount(filled ? 1 : 0);
        return 0;
    }
    // Only a change from empty to filled is animated, so repeated calls do not restart it. Filled
    // has been updated by now in either case.
    if (wasFilled || !filled) return 0;

    _progressAnimator->sequence.SetDelay(delay);
    _progressAnimator->Play();
    return _progressAnimator->Duration();
}

DESCRIBE(PetStatusWidgetEvolutionSegment) {
    type.Field("_filledImage", &PetStatusWidgetEvolutionSegment::_filledImage)
        .Field("_progressAnimator", &PetStatusWidgetEvolutionSegment::_progressAnimator);
}

}  // namespace Fernhollow
