#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

enum class Axis { xAxis, yAxis, zAxis };

namespace TransformExtensions {

void DestroyChilds(SceneObject& parent);

/// The local angle about the axis, from 0 up to 360. The world is flat, so about x and y it is always 0.
float GetAxis(const Transform& transform, Axis axis);
/// Only the z axis can be turned about.
void SetAxis(Transform& transform, Axis axis, float degrees);

}  // namespace TransformExtensions
}  // namespace Fernhollow
