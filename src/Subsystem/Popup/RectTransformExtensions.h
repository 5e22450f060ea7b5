#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::RectTransformExtensions {

/// Moves the rectangle by the least that puts it inside the parent's. One that is too large is made to cover it.
void StrictToScreen(SceneObject& rect, const SceneObject& parent);

}  // namespace Fernhollow::RectTransformExtensions
