#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/TweenAnimator/Accessors/Accessors.h"
#include "Subsystem/TweenAnimator/Accessors/DataTypes.h"

namespace Fernhollow {

/// Accessors for a scene object's placement; empty for a kind that is not of the asked shape. They must not outlive
/// the target. The world is flat: a position or scale has no z, and a rotation only its z.
namespace TransformHelper {

/// `local` chooses the space of a position or rotation.
Vector3Getter GetTransformVectorGetter(TransformDataType kind, SceneObject& target, bool local);
Vector3Setter GetTransformVectorSetter(TransformDataType kind, SceneObject& target, bool local);
FloatGetter GetTransformFloatGetter(TransformDataType kind, SceneObject& target, bool local);
FloatSetter GetTransformFloatSetter(TransformDataType kind, SceneObject& target, bool local);

Vector2Getter GetRectTransformVector2Getter(RectTransformDataType kind, SceneObject& target);
Vector2Setter GetRectTransformVector2Setter(RectTransformDataType kind, SceneObject& target);
/// These also take the axes of position, rotation and scale.
FloatGetter GetRectTransformFloatGetter(RectTransformDataType kind, SceneObject& target, bool local);
FloatSetter GetRectTransformFloatSetter(RectTransformDataType kind, SceneObject& target, bool local);

}  // namespace TransformHelper

}  // namespace Fernhollow
