#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/TweenAnimator/Accessors/DataTypes.h"
#include "Subsystem/TweenAnimator/AnimationNode.h"

namespace Fernhollow {

enum class TransformAnimatorMode { Values, Anchors };

/// Moves, turns or scales an object. The anchors' places and the object's own value are taken when the sequence is
/// built, not when it is played.
struct TransformAnimator final : AnimatorNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<SceneObject> target;
    TransformDataType type = TransformDataType::Position;
    bool local = false;
    /// Only for a whole vector. Between anchors it is always in world space.
    TransformAnimatorMode mode = TransformAnimatorMode::Values;
    bool startFromSelf = false;
    float floatStartValue = 0;
    float floatEndValue = 0;
    Vec3 vectorStartValue;
    Vec3 vectorEndValue;
    Weak<SceneObject> startAnchor;
    Weak<SceneObject> endAnchor;

private:
    void AppendAxis(const Sequence& sequence);
    void AppendVector(const Sequence& sequence);
};

}  // namespace Fernhollow
