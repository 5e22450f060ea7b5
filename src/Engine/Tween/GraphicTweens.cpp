/*
 * Binds the getter and setter of a colour, opacity or fill amount to `TweenProperty`, passing the
 * end value and the duration through unchanged, so that the functions differ only in the object
 * and the property they name.
 */
#include "Engine/Tween/GraphicTweens.h"

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphics/Image.h"

namespace Fernhollow::Engine {

Tween TweenColor(Graphic& graphic, const Color& to, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween TweenAlpha(Graphic& graphic, float to, float duration) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween TweenAlpha(CanvasGroup& group, float to, float duration) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween TweenFill(Image& image, float to, float duration) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

}  // namespace Fernhollow::Engine
