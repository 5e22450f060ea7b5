#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/TweenAnimator/AnimationNode.h"

namespace Fernhollow {

/// Plays a designer's animation: a list of nodes, each at its own start time, built into one sequence.
class TweenAnimator final : public Component {
public:
    /// Kills the old sequence without completing it, and leaves the new one paused at its start.
    void RebuildSequence();
    /// From the very beginning, also when it is playing.
    void Play();
    /// Pauses at the very beginning, and shows the nodes' start values.
    void Stop();
    void RebuildAndPlay();

    /// With all loops.
    float Duration() const { return sequence.Duration(); }

    /// Not raised after a caller has replaced the sequence's completion callback, until the next rebuild.
    Event<> OnComplete;

    /// -1 repeats without end.
    int loops = 1;
    bool playOnAwake = false;
    /// Rebuild after changing one.
    std::vector<Ref<AnimationNode>> nodes;
    /// Empty until the first build. Callers use it, but never replace it or keep it across a rebuild.
    Sequence sequence;

private:
    void WhenWoken() override;
    void BuildIfNeeded();
};

}  // namespace Fernhollow
