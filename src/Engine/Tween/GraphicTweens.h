// Tweens of how things look. Brings in `Tweens.h` too.
#pragma once

#include "Engine/System/Maths/Color.h"
#include "Engine/Tween/Tweens.h"

namespace Fernhollow::Engine {

class CanvasGroup;
class Graphic;
class Image;

Tween TweenColor(Graphic& graphic, const Color& to, float duration);
Tween TweenAlpha(Graphic& graphic, float to, float duration);
Tween TweenAlpha(CanvasGroup& group, float to, float duration);
Tween TweenFill(Image& image, float to, float duration);

}  // namespace Fernhollow::Engine
