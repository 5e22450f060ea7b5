/*
 * Builds a looping scale punch over a label's characters once, then restarts it each time the
 * component is enabled.
 */
#include "Game/Dialogs/Animations/BubblePreviewTextAnimator.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"

namespace Fernhollow {

namespace {

constexpr float Growth = 1.1f;
constexpr float PunchSeconds = 0.3f;
constexpr float PauseSeconds = 0.15f;

}  // namespace

void BubblePreviewTextAnimator::WhenEnabled() {
    if (!_sequence) BuildSequence();
    _sequence.Restart();
}

void BubblePreviewTextAnimator::BuildSequence() {
    const auto punch = [label = Text.Get(), count = Text->CharacterCount()](float progress) {
        // Scales around 1: a punch of 0 leaves a character at normal size, and 0.5 gives 1 + 1.1 *
        // 0.5 = 1.55.
        for (int i = 0; i < count; ++i) label->SetCharacterScale(i, 1 + Growth * Punch(progress, 1, 0));
    };
    // One loop lasts 0.15 + 0.3 = 0.45 seconds, pause first.
    _sequence = Sequence::Create().Insert(PauseSeconds, TweenValue(*Text, 0.0f, 1.0f, PunchSeconds, punch));
    _sequence.SetLoops(Tween::Endless).SetTarget(*this);
}

DESCRIBE(BubblePreviewTextAnimator) {
    type.Field("Text", &BubblePreviewTextAnimator::Text);
}

}  // namespace Fernhollow
