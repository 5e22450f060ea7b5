/*
 * Switches a segment's marks between uncharged, charged and used, with an animation on request.
 * SetCharged and SetUsed first record the new state, then show the marks and start or stop their
 * own animator. Taps on either of the two buttons leave as one event that carries the segment.
 */
#include "Game/Pets/Evolution/EvolutionProgressBarSegment.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void EvolutionProgressBarSegment::WhenWoken() {
    EvolutionSegment::WhenWoken();
    for (Button* button : {_interactionButton, _progressButton}) button->OnClick.Add(this, [this] { OnClick(*this); });
}

float EvolutionProgressBarSegment::SetCharged(bool charged, bool smooth, float delay) {
    const bool gained = !std::exchange(Charged, charged) && charged;
    // Only the step from uncharged to charged is animated; any other smooth call leaves the marks
    // alone.
    if (smooth && !gained) return 0;
    ShowMarks(charged, charged, !charged);
    if (smooth) return PlayAfter(*_fillInteractionAnimator, delay);
    _fillInteractionAnimator->Stop();
    return 0;
}

float EvolutionProgressBarSegment::SetUsed(bool smooth, float delay) {
    // Nothing here clears _used, so a repeated smooth call doesn't replay the animation, while one
    // that isn't smooth sets the marks again.
    if (std::exchange(_used, true) && smooth) return 0;
    ShowMarks(true, false, false);
    if (smooth) return PlayAfter(*_interactionAnimator, delay);
    _interactionAnimator->Stop();
    return 0;
}

// The marks don't exclude each other: a charged segment shows the used mark along with the charged
// one.
void EvolutionProgressBarSegment::ShowMarks(bool used, bool charged, bool uncharged) {
    _usedInteraction->SetActive(used);
    _chargedInteraction->SetActive(charged);
    _unchargedInteraction->SetActive(uncharged);
}

DESCRIBE(EvolutionProgressBarSegment) {
    using Segment = EvolutionProgressBarSegment;
    type.Field("_usedInteraction", &Segment::_usedInteraction)
        .Field("_chargedInteraction", &Segment::_chargedInteraction)
        .Field("_unchargedInteraction", &Segment::_unchargedInteraction)
        .Field("_interactionButton", &Segment::_interactionButton)
        .Field("_progressButton", &Segment::_progressButton)
        .Field("_interactionAnimator", &Segment::_interactionAnimator)
        .Field("_fillInteractionAnimator", &Segment::_fillInteractionAnimator);
}

}  // namespace Fernhollow
