/*
 * Two animation nodes that add a tween between two-number values to a sequence, one publishing
 * each value through an event and the other resizing a scene object.
 */
#include "Game/Dialogs/Animations/BubbleAnimations.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace Fernhollow {

void ChangeVector2Animation::AppendTo(const Sequence& sequence) {
    // The callback captures this node, so the node must outlive the tween. The value is stored
    // before the event is raised, so listeners that read CurrentValue() see the new one.
    const Tween tween = TweenValue(*this, StartValue, EndValue, Duration, [this](Vec2 value) {
        _value = value;
        OnValueChanged(value);
    });
    // A curve without keys leaves the tween its default easing.
    sequence.Insert(time, Curve.keys.empty() ? tween : tween.SetEase(Curve));
}

void ResizeDeltaRectTransformAnimation::AppendTo(const Sequence& sequence) {
    // Resolved when the sequence is built, so assigning another Target later doesn't affect a
    // tween already made.
    SceneObject& target = *Target;
    const auto resize = [&target](Vec2 size) { target.SetSizeDelta(size); };
    sequence.Append(ChangeStartValue ? TweenValue(target, StartValue, EndValue, Duration, resize)
                                     : TweenSizeDelta(target, EndValue, Duration));
}

DESCRIBE(ChangeVector2Animation) {
    using Self = ChangeVector2Animation;
    type.Field("Duration", &Self::Duration)
        .Field("Curve", &Self::Curve)
        .Field("StartValue", &Self::StartValue)
        .Field("EndValue", &Self::EndValue);
}

DESCRIBE(ResizeDeltaRectTransformAnimation) {
    using Self = ResizeDeltaRectTransformAnimation;
    type.Field("Duration", &Self::Duration)
        .Field("Target", &Self::Target)
        .Field("ChangeStartValue", &Self::ChangeStartValue)
        .Field("StartValue", &Self::StartValue)
        .Field("EndValue", &Self::EndValue);
}

}  // namespace Fernhollow
