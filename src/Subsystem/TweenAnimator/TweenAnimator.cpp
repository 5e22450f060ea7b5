/*
 * Gathers the animator's nodes into one paused sequence, built on waking or at the first Play or
 * Stop, and then restarts or rewinds that same sequence.
 */
#include "Subsystem/TweenAnimator/TweenAnimator.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void TweenAnimator::RebuildSequence() {
    sequence.ClearOnComplete().Kill();
    sequence = Sequence::Create();
    // Without auto-kill a finished sequence stays usable, so a later Play can restart it and Stop
    // can rewind it.
    sequence.SetAutoKill(false).SetTarget(*this).Pause();
    for (const auto& node : nodes) node->AppendTo(sequence);
    sequence.SetLoops(loops).OnComplete(this, [this] { OnComplete(); });
}

void TweenAnimator::Play() {
    BuildIfNeeded();
    sequence.Restart();
}

void TweenAnimator::Stop() {
    BuildIfNeeded();
    sequence.Rewind();
}

void TweenAnimator::RebuildAndPlay() {
    RebuildSequence();
    Play();
}

void TweenAnimator::WhenWoken() {
    RebuildSequence();
    if (playOnAwake) Play();
}

void TweenAnimator::BuildIfNeeded() {
    if (!sequence) RebuildSequence();
}

DESCRIBE(TweenAnimator) {
    type.Field("loops", &TweenAnimator::loops)
        .Field("playOnAwake", &TweenAnimator::playOnAwake)
        .Field("nodes", &TweenAnimator::nodes);
}

}  // namespace Fernhollow
