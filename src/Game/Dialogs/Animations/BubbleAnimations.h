#pragma once

#include "Subsystem/TweenAnimator/AnimationNode.h"

namespace Fernhollow {

/// Runs a pair of numbers between two values, for whoever listens.
class ChangeVector2Animation final : public AnimationNode {
public:
    float Duration = 0;
    Engine::Curve Curve;
    Vec2 StartValue{0};
    Vec2 EndValue{0};
    Event<Vec2> OnValueChanged;

    Vec2 CurrentValue() const { return _value; }
    void AppendTo(const Sequence& sequence) override;

private:
    Vec2 _value{0};
};

/// Resizes an object after everything that the sequence holds so far, whatever its own `time`.
class ResizeDeltaRectTransformAnimation final : public AnimationNode {
public:
    float Duration = 0;
    Weak<SceneObject> Target;
    /// Without this it starts from the size that the object has then.
    bool ChangeStartValue = false;
    Vec2 StartValue{0};
    Vec2 EndValue{0};

    void AppendTo(const Sequence& sequence) override;
};

}  // namespace Fernhollow
