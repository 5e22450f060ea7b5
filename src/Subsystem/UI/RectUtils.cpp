/*
 * Places a rectangle in its parent by setting its pivot and anchors, and then its offsets or
 * position.
 */
#include "Subsystem/UI/RectUtils.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void RectUtils::FitInParent(SceneObject& rect) {
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetOffsets(Vec2(0), Vec2(0));
}

void RectUtils::AlignInParent(SceneObject& rect, RectAlignment alignment) {
    if (alignment == RectAlignment::None) return;
    if (alignment == RectAlignment::Fit) return FitInParent(rect);

    // The pivot lies on the parent's centre line, so it decides the side: at 1 the right edge
    // touches the line and the rectangle lies to the left, at 0 the reverse, and at 0.5 it is
    // centred.
    const float pivot = alignment == RectAlignment::Left ? 1 : alignment == RectAlignment::Right ? 0 : 0.5f;
    rect.SetPivot({pivot, 0.5f});
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetAnchoredPosition(Vec2(0));
}

DESCRIBE(RectAlignment) {
    type.Value("None", RectAlignment::None)
        .Value("Fit", RectAlignment::Fit)
        .Value("Left", RectAlignment::Left)
        .Value("Middle", RectAlignment::Middle)
        .Value("Right", RectAlignment::Right);
}

}  // namespace Fernhollow
