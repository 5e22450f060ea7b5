#pragma once

#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Subsystem/TweenAnimator/Accessors/DataTypes.h"
#include "Subsystem/TweenAnimator/AnimationNode.h"

namespace Fernhollow {

/// Drives any part of a placement, with the pair of values that has the shape of `type`.
struct RectTransformAnimator final : AnimatorNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<SceneObject> target;
    bool local = false;
    RectTransformDataType type = RectTransformDataType::Position;
    float floatStartValue = 0;
    float floatEndValue = 0;
    Vec2 vector2StartValue;
    Vec2 vector2EndValue;
    Vec3 vector3StartValue;
    Vec3 vector3EndValue;
};

/// Moves an object between two others, following them when they move.
struct RectTransformTargetAnchorAnimator final : AnimatorNode {
    void AppendTo(const Sequence& sequence) override;

    Weak<SceneObject> target;
    bool moveX = false;
    bool moveY = false;
    Weak<SceneObject> startAnchor;
    Weak<SceneObject> endAnchor;
};

struct AnchoredPositionAnimation final : AnimatorNode {
    void AppendTo(const Sequence& sequence) override;

    Vec2 StartValue;
    Vec2 EndValue;
    Weak<SceneObject> Target;
};

/// Fills or empties a bar.
struct SlicedFilledImageAnimation final : AnimatorNode {
    void AppendTo(const Sequence& sequence) override;

    float StartValue = 0;
    float EndValue = 0;
    Weak<Engine::Image> Image;
};

}  // namespace Fernhollow
