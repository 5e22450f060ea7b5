#pragma once

#include "Engine/Tween/Tween.h"

namespace Fernhollow::Engine {

class SequenceMotion;

/// Tweens and callbacks on one time line, played as one tween. Even an empty one completes only in the tween phase.
///
/// A tween must have its delay, loops and time scale before it is added; from then on the sequence plays it. Empty and
/// killed ones are passed over. It is killed with the sequence, unless auto-kill is off: then it is free again.
class Sequence : public Tween {
public:
    /// An empty handle; `Create` makes a sequence.
    Sequence() = default;
    static Sequence Create();

    /// After everything so far.
    Sequence Append(const Tween& tween) const { return Insert(LoopDuration(), tween); }
    /// Together with what was added last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;

    Sequence AppendCallback(auto* owner, auto callback) const {
        return InsertCallback(LoopDuration(), owner, std::move(callback));
    }
    /// Called each time the sequence passes that moment going forwards.
    Sequence InsertCallback(float time, auto* owner, auto callback) const {
        return Insert(time, Tween(Create()).OnComplete(owner, std::move(callback)));
    }

private:
    /// Null once killed.
    SequenceMotion* Steps() const;
};

}  // namespace Fernhollow::Engine
