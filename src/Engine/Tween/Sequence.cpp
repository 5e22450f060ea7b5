/*
 * Passes what a sequence handle is asked on to the `SequenceMotion` behind it. On an empty or
 * killed handle `Steps` gives null, and the calls then change nothing and return the handle, so
 * that a chain of them goes on.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Tween/SequenceMotion.h"

namespace Fernhollow::Engine {

Sequence Sequence::Create() {
    Sequence sequence;
    sequence._motion = New<SequenceMotion>();
    sequence.Play();
    return sequence;
}

Sequence Sequence::Join(const Tween& tween) const {
    return Steps() ? Insert(Steps()->LatestStart(), tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (Steps() && tween.IsAlive()) Steps()->Insert(time, *tween._motion);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (Steps()) Steps()->AppendInterval(seconds);
    return *this;
}

SequenceMotion* Sequence::Steps() const {
    return IsAlive() ? Cast<SequenceMotion>(_motion) : nullptr;
}

}  // namespace Fernhollow::Engine
