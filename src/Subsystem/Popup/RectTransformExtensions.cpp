#include "Subsystem/Popup/RectTransformExtensions.h"

namespace Fernhollow::RectTransformExtensions {

void StrictToScreen(SceneObject& rect, const SceneObject& parent) {
    const Rect inner = rect.WorldRect();
    const Rect outer = parent.WorldRect();
    const Vec2 position = rect.Position();
    // Where the near edges meet and where the far ones do; a rectangle that is too large has them the other way round.
    const Vec2 low = outer.min + (position - inner.min);
    const Vec2 high = outer.max - (inner.max - position);
    rect.SetPosition(glm::clamp(position, glm::min(low, high), glm::max(low, high)));
}

}  // namespace Fernhollow::RectTransformExtensions
