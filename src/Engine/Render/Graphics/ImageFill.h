#pragma once

#include "Engine/Render/Mesh.h"

namespace Fernhollow::Engine {

/// How an image fills up: from a side, or round its centre from twelve o'clock.
enum class FillMethod { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

/// Adds the part of the quad that shows when `amount` of the rectangle is filled.
void AddFilled(Mesh& mesh, Texture* texture, const Quad& quad, const Rect& rect, FillMethod method, float amount);

}  // namespace Fernhollow::Engine
