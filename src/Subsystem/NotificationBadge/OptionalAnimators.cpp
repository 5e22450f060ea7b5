/*
 * Lets callers pass absent animators, which are skipped, and chain a step to the end of an
 * animation.
 */
#include "Subsystem/NotificationBadge/OptionalAnimators.h"

namespace Fernhollow {

void OptionalAnimators::Rebuild(std::initializer_list<TweenAnimator*> animators) {
    for (TweenAnimator* animator : animators) {
        if (animator) animator->RebuildSequence();
    }
}

void OptionalAnimators::Complete(std::initializer_list<TweenAnimator*> animators) {
    for (TweenAnimator* animator : animators) {
        if (animator) animator->sequence.Complete();
    }
}

void OptionalAnimators::Play(TweenAnimator* animator) {
    if (animator) animator->Play();
}

void OptionalAnimators::PlayThen(TweenAnimator* animator, const Object& owner, const std::function<void()>& step) {
    if (!animator || !animator->sequence) return step();
    // The handler takes itself off when it fires, or the next play or completion of the same
    // sequence would take this step again.
    animator->sequence.OnComplete(&owner, [animator, step] {
        animator->sequence.ClearOnComplete();
        step();
    });
    animator->Play();
}

}  // namespace Fernhollow
