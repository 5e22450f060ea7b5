#pragma once

#include "Engine/Tween/Tweens.h"

namespace Fernhollow {

/// One step of a `TweenAnimator`.
class AnimationNode : public virtual Object {
public:
    virtual void AppendTo(const Sequence& sequence) = 0;

    /// Seconds from the start of the sequence, wherever the node stands in the list.
    float time = 0;

protected:
    /// Has the value written each time the sequence passes `time`. Without a setter nothing is added.
    template <class T>
    void InsertValue(const Sequence& sequence, const Object& target, std::function<void(T)> setter, const T& value) {
        if (setter) sequence.InsertCallback(time, &target, [setter, value] { setter(value); });
    }
};

/// A step that lasts: it carries something from a start value to an end value.
class AnimatorNode : public AnimationNode {
public:
    float duration = 0;
    /// Shapes the progress; the curve, if it has keys, is then read at that.
    Ease ease = Ease::Linear;
    Curve curve;

protected:
    /// The values are not clamped, so an ease or curve may overshoot. Without a setter nothing is added.
    template <class T>
    void InsertTween(const Sequence& sequence, const Object& target, std::function<void(T)> setter, const T& start,
                     const T& end) {
        if (!setter) return;
        const Tween tween = TweenValue<T>(target, start, end, duration, std::move(setter)).SetEase(ease);
        sequence.Insert(time, curve.keys.empty() ? tween : tween.SetEase(curve));
    }
};

}  // namespace Fernhollow
