#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

/// `Left` and `Right` are the sides of the parent's upright centre line.
enum class RectAlignment { None = 0, Fit = 1, Left = 2, Middle = 3, Right = 4 };

/// Ways to place a rectangle in its parent's.
namespace RectUtils {

void FitInParent(SceneObject& rect);
void AlignInParent(SceneObject& rect, RectAlignment alignment);

}  // namespace RectUtils

}  // namespace Fernhollow
