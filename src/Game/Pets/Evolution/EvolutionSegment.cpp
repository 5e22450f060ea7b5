/*
 * Fills a segment's image, either at once or with a tween that runs as long as the segment's
 * animator, whose completion reports the segment as filled.
 */
#include "Game/Pets/Evolution/EvolutionSegment.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Tween/GraphicTweens.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void EvolutionSegment::WhenWoken() {
    _progressAnimator->OnComplete.Add(this, &EvolutionSegment::HandleAnimationComplete);
}

float EvolutionSegment::SetFilled(bool filled, bool smooth, float delay) {
    const bool wasFilled = std::exchange(Filled, filled);
    if (!smooth) {
        // A fill tween that is still running would overwrite the amount set below.
        _filling.Kill();
        _progressAnimator->Stop();
        _filledImage->SetFillAmount(filled ? 1 : 0);
        return 0;
    }
    // A segment that is full already doesn't play again.
    if (wasFilled || !filled) return 0;

    const float duration = PlayAfter(*_progressAnimator, delay);
    _filling = TweenFill(*_filledImage, 1, duration).SetDelay(delay);
    return duration;
}

float EvolutionSegment::PlayAfter(TweenAnimator& animator, float delay) {
    animator.Stop();
    animator.sequence.SetDelay(delay);
    animator.Play();
    return animator.Duration();
}

float PetStateEvolutionProgressBarSegment::SetFilled(bool filled, bool smooth, float delay) {
    const float duration = EvolutionSegment::SetFilled(filled, smooth, delay);
    // The base reports only when its animator completes, so the instant change is reported here.
    if (!smooth) TryInvokeFilled();
    return duration;
}

void PetStateEvolutionProgressBarSegment::TryInvokeFilled() {
    // This also covers the end of an animation: if the segment was emptied meanwhile, nothing is
    // reported.
    if (Filled) OnProgressFilled();
}

DESCRIBE(EvolutionSegment) {
    type.Field("_filledImage", &EvolutionSegment::_filledImage)
        .Field("_progressAnimator", &EvolutionSegment::_progressAnimator);
}

DESCRIBE(PetStateEvolutionProgressBarSegment) {}

}  // namespace Fernhollow
